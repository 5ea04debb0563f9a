// A draw from the step prize box: one ticket per draw a prize has left, and what is stored once the
// draw has been shown.
#include "collections/StepDraws.h"
#include "EventsFixture.h"
#include "collections/StepPrizeBoxes.h"

using namespace mb;
using namespace mb::test;

namespace {

// The fixture's box: step 1 holds prize 1 (two tickets) and the proceed prize 2 (one ticket).
constexpr int Season = 30;

// Every test starts on step 1 of a fresh step prize season, with no draw counted yet.
class StepDrawsTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        StartSeason(Season, StepPrizeBoxes::StepPrizeSeason);
    }
    static StepPrizeBoxes& Box() { return StepPrizeBoxes::Instance(); }
};

TEST_F(StepDrawsTest, EachPrizeHoldsATicketPerDrawItHasLeft) {
    StepDraw draw = StepDraws::Draw();
    // One entry per ticket, each holding the index of its prize: two draws left for prize 1, one
    // for prize 2.
    EXPECT_EQ(draw.tickets, (std::vector<int>{1, 1, 2}));
    ASSERT_EQ(draw.candidates.size(), 2u);
    int first = 0;
    // Drawing stores nothing, so the odds stay the same through all 3000 draws; Mark is what uses
    // a ticket up.
    for (int i = 0; i < 3000; ++i)
        first += StepDraws::Draw().drawn->index == 1;
    // About 2000 hits are expected, with a spread near 26. The bounds of 200 either way leave
    // chance failures out of reach.
    EXPECT_GT(first, 1800) << "two tickets of three";
    EXPECT_LT(first, 2200);

    StepDraws::Mark(*StepDraws::SlotRow(1));
    EXPECT_EQ(StepDraws::Draw().tickets, (std::vector<int>{1, 2}));
    StepDraws::Mark(*StepDraws::SlotRow(1));
    draw = StepDraws::Draw();
    EXPECT_EQ(draw.tickets, (std::vector<int>{2})) << "the last prize left";
    ASSERT_NE(draw.drawn, nullptr);
    EXPECT_EQ(draw.drawn->index, 2);
    StepDraws::Mark(*draw.drawn);
    EXPECT_EQ(StepDraws::Draw().drawn, nullptr) << "a drawn-out step has nothing to draw";
    EXPECT_TRUE(Box().MustChangeNextStep());
}

TEST_F(StepDrawsTest, AShownDrawCountsThePrizeAndTheRound) {
    StepDraws::Mark(*StepDraws::SlotRow(2));
    EXPECT_EQ(Box().StepGachaRewardCount(2), 1);
    EXPECT_EQ(Box().GetStepGachaRound(), 1);
    // Drawing the proceed prize opens the way to the next step while prize 1 still has draws left.
    // Having to change, as in the test above, comes with an empty step.
    EXPECT_TRUE(Box().CanChangeNextStep());
    ExpectSlotMatchesMemory();

    Box().ResetGachaBoard();
    EXPECT_EQ(StepDraws::SlotRow(3)->name, "step2_3") << "the next step's prizes";
    EXPECT_EQ(StepDraws::SlotRow(4), nullptr);
}

TEST_F(StepDrawsTest, TheStepsOwnPrizesComeOnePerStepInSheetOrder) {
    std::vector<std::string> names;
    for (const auto* row : StepDraws::ProceedRows(Season))
        names.push_back(row->name);
    EXPECT_EQ(names, (std::vector<std::string>{"step1_2", "step2_1"}));
}

} // namespace
