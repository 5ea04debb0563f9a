#include "ui/framework/UIWrapContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace mb;

namespace {

// A vertical list window of 600 x 800 with a handful of row objects, filled the way screens fill
// theirs: a row beyond the data is hidden, any other shows its data index.
class WrapTest : public ::testing::Test {
protected:
    static constexpr int Slots = 12;

    void SetUp() override {
        Engine::Reset();
        Faults::Clear();
        GameObject* list = GameObject::Create("list");
        panel = list->AddComponent<Panel>();
        panel->clipping = PanelClipping::Rect;
        panel->clipSize = {600, 800};
        scroll = list->AddComponent<ScrollView>();
        GameObject* grid = GameObject::Create("grid", list);
        wrap = grid->AddComponent<UIWrapContent>();
        for (int i = 0; i < Slots; ++i)
            GameObject::Create("row" + std::to_string(i), grid);
        wrap->InitScroll();
        wrap->onInitializeItem = [this](GameObject& row, int, int realIndex) {
            bool inData = realIndex >= 0 && realIndex < count;
            row.SetActive(inData);
            if (inData) shown[&row] = realIndex;
        };
    }
    void TearDown() override {
        Engine::Reset();
        EXPECT_EQ(Faults::Count(), 0u);
    }
    void Fill(int rows, int start = 0) {
        count = rows;
        shown.clear();
        wrap->SetMaxIndex(rows);
        wrap->StartScroll(false, start, false);
    }
    // The data indexes of the shown rows that lie inside the window.
    std::set<int> Visible() const {
        std::set<int> out;
        Vec2 corners[4];
        panel->WorldCorners(corners);
        for (const auto& row : wrap->Rows()) {
            if (!row->activeInHierarchy()) continue;
            float y = row->TransformPoint({0, 0, 0}).y;
            if (y >= corners[0].y && y <= corners[1].y) out.insert(shown.at(row.Get()));
        }
        return out;
    }

    Panel* panel = nullptr;
    ScrollView* scroll = nullptr;
    UIWrapContent* wrap = nullptr;
    int count = 0;
    std::map<const GameObject*, int> shown;
};

} // namespace

TEST_F(WrapTest, TenThousandRowsScrollToTheEndWithAHandfulOfRows) {
    Fill(10000);
    EXPECT_EQ(*Visible().begin(), 0);
    // Drag the content up a third of a row span at a time, as a long fling would.
    // Far enough that the last row reaches the bottom of the 800-unit window.
    for (int moved = 0; moved < (10000 - 8) * 100; moved += 200)
        scroll->MoveRelative({0, 200});
    std::set<int> visible = Visible();
    ASSERT_FALSE(visible.empty());
    EXPECT_EQ(*visible.rbegin(), 9999);
    EXPECT_GE(*visible.begin(), 9990);
    EXPECT_EQ(int(wrap->gameObject().Children().size()), Slots);
    // Every shown row holds a different data row.
    std::set<int> distinct;
    for (const auto& row : wrap->Rows())
        if (row->activeSelf()) EXPECT_TRUE(distinct.insert(shown.at(row.Get())).second);
}

TEST_F(WrapTest, AShortListFitsAndCannotBeDragged) {
    Fill(3);
    for (int i = 0; i < Slots; ++i)
        EXPECT_EQ(wrap->Rows()[size_t(i)]->activeSelf(), i < 3) << i;
    EXPECT_FALSE(scroll->enabled());
    EXPECT_EQ(Visible(), (std::set<int>{0, 1, 2}));
    // Once long enough to drag, a list that shrinks while open stays draggable.
    Fill(40);
    EXPECT_TRUE(scroll->enabled());
    Fill(3);
    EXPECT_TRUE(scroll->enabled());
}

TEST_F(WrapTest, AStartNearTheEndLaysRowsPastTheData) {
    Fill(20, 15);
    // Slot i shows data row 15 + i; rows 20 and up are hidden by the screen.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(shown.at(wrap->Rows()[size_t(i)].Get()), 15 + i);
    // The others are hidden, or already wrapped round to the rows above the window.
    for (int i = 5; i < Slots; ++i)
        if (wrap->Rows()[size_t(i)]->activeSelf())
            EXPECT_LT(shown.at(wrap->Rows()[size_t(i)].Get()), 15) << i;
}

// A list started at the top has row 0 flush with the window's top. Started further down, it moves
// half a row more: the start row's top lies half a row below the window's, and the row before it
// is half in view above.
TEST_F(WrapTest, AStartFurtherDownLeavesTheRowBeforeItHalfInView) {
    Vec2 corners[4];
    panel->WorldCorners(corners);
    const float top = corners[1].y, half = float(wrap->itemSize) / 2;
    struct Case {
        int start;
        float startTop; // the start row's top edge below the window's
    };
    for (Case c : {Case{0, 0}, Case{1, half}, Case{10, half}}) {
        Fill(40, c.start);
        std::map<int, float> centres;
        for (const auto& row : wrap->Rows())
            if (row->activeSelf()) centres[shown.at(row.Get())] = row->TransformPoint({0, 0, 0}).y;
        ASSERT_TRUE(centres.count(c.start)) << c.start;
        EXPECT_FLOAT_EQ(top - (centres[c.start] + half), c.startTop) << c.start;
        if (c.start > 0) {
            ASSERT_TRUE(centres.count(c.start - 1)) << c.start;
            EXPECT_FLOAT_EQ(centres[c.start - 1], top) << c.start;
        }
    }
}

TEST_F(WrapTest, ContinuingRefreshesInPlace) {
    Fill(50);
    for (int i = 0; i < 10; ++i)
        scroll->MoveRelative({0, 100});
    Vec3 at = scroll->gameObject().localPosition();
    std::set<int> before = Visible();
    shown.clear();
    wrap->StartScroll(true, 0, false);
    EXPECT_EQ(scroll->gameObject().localPosition(), at);
    EXPECT_EQ(Visible(), before);
}
