// The forest's creatures: where a kitten's outing goes next, and the butterfly's reward.
#include "cats/CatsFixture.h"
#include "economy/Currencies.h"
#include "economy/WorkTypes.h"
#include "engine/particles/ParticleSystem.h"
#include "stage/WorkRegistry.h"
#include "stage/living/Butterfly.h"
#include "stage/living/KittyPlay.h"

namespace mb {
namespace {

class LivingTest : public CatsFixture {
protected:
    std::shared_ptr<Work> Add(int index, bool placed, bool stored = false) {
        auto work = std::make_shared<Work>();
        work->_data = std::make_shared<WorkData>();
        work->_data->_assetIndex = index;
        work->_data->_id = int(WorkRegistry::Instance().works.size());
        work->_data->_isStored = stored ? 1 : 0;
        if (placed) work->_place = Ref<GameObject>(GameObject::Create("place"));
        WorkRegistry::Instance().works.push_back(work);
        return work;
    }
    void TearDown() override {
        WorkRegistry::Instance().works.clear();
        CatsFixture::TearDown();
    }
};

TEST_F(LivingTest, AnOutingVisitsOnlyOtherPlacedWorksAndNeverTheLastOneTwice) {
    auto house = Add(402, true);
    auto stored = Add(1, true, true);
    auto unplaced = Add(2, false);
    auto pot = Add(0, true);
    auto board = Add(3, true);
    for (int draw = 0; draw < 40; ++draw) {
        std::shared_ptr<Work> next = KittyPlay::NextVisit(*house, pot->_data->_id);
        EXPECT_EQ(next, board);
    }
    int seenPot = 0;
    for (int draw = 0; draw < 40; ++draw) {
        std::shared_ptr<Work> next = KittyPlay::NextVisit(*house, -1);
        ASSERT_TRUE(next == pot || next == board);
        seenPot += next == pot;
        EXPECT_NE(next, stored);
        EXPECT_NE(next, unplaced);
    }
    EXPECT_GT(seenPot, 0);
    EXPECT_LT(seenPot, 40);
}

// With only one other work, the visit after it finds nothing: the kitten goes home instead of
// drawing from an empty list.
TEST_F(LivingTest, WithNoOtherWorkLeftTheOutingEnds) {
    auto house = Add(402, true);
    EXPECT_EQ(KittyPlay::NextVisit(*house, -1), nullptr);
    auto pot = Add(0, true);
    EXPECT_EQ(KittyPlay::NextVisit(*house, -1), pot);
    EXPECT_EQ(KittyPlay::NextVisit(*house, pot->_data->_id), nullptr);
}

// A butterfly placed by hand, or after the trip shop went, has no timer to restart: it still pays,
// 10 or 20 travel points, and is done.
TEST_F(LivingTest, TheButterflyPaysWithoutTheTripShop) {
    Currencies& money = Currencies::Instance();
    for (bool doubled : {false, true}) {
        Butterfly* butterfly = GameObject::Create("butterfly")->AddComponent<Butterfly>();
        butterfly->Init();
        const int before = money.GetTravelPoint();
        butterfly->AfterReward(doubled);
        EXPECT_EQ(money.GetTravelPoint() - before,
                  doubled ? Butterfly::DoubledReward : Butterfly::NormalReward);
        EXPECT_FALSE(butterfly->canEvent);
    }
}

} // namespace
} // namespace mb
