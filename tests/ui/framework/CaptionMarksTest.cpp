#include "engine/widgets/WidgetFixture.h"
#include "ui/framework/CaptionClearOfMarks.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/hud/StageCounters.h"

#include <algorithm>

using namespace mb;
using namespace mb::test;

namespace {

// One tab of a bar: its face, its caption as wide as the face, and a mark: the red dot where its
// rule puts it (up and right of the middle by 30% of the face), or a lock at the left.
struct MarkedTab {
    Label* caption;
    GameObject* mark;
};

class CaptionMarksTest : public WidgetTest {
protected:
    static MarkedTab MakeTab(GameObject* bar, float width, const std::string& text, bool lock);
};

MarkedTab CaptionMarksTest::MakeTab(GameObject* bar, float width, const std::string& text, bool lock) {
    constexpr float FaceHeight = 92, DotSide = 42, LockSide = 48, LockX = -80;
    GameObject* tab = GameObject::Create("tab", bar);
    tab->AddComponent<Button>();
    AddSprite(GameObject::Create("bg", tab), "tab_off", {width, FaceHeight}, 0);
    GameObject* txt = GameObject::Create("txt", tab);
    txt->SetLocalPosition({0, 4, 0});
    Label* caption = AddLabel(txt, text, {width, 70}, 38);
    GameObject* mark = GameObject::Create(lock ? CaptionClearOfMarks::LockName : StageCounters::DotName, tab);
    const float side = lock ? LockSide : DotSide;
    mark->SetLocalPosition(
        lock ? Vec3{LockX, 0, 0}
             : Vec3{StageCounters::DotSpotShare * width, StageCounters::DotSpotShare * FaceHeight, 0});
    AddSprite(mark, "dot", {side, side}, 2)->type = SpriteType::Simple;
    return {caption, mark};
}

// The caption's letters as drawn, from its first to its last.
std::pair<float, float> Reach(Label& caption) {
    float low = 1e9f, high = -1e9f;
    for (const Rect& glyph : caption.GlyphBoxes()) {
        low = std::min(low, glyph.x);
        high = std::max(high, glyph.xMax());
    }
    return {low, high};
}

} // namespace

// A caption keeps its letters out from under its tab's dot or lock, moving aside only as far as it
// must, shrinking where the room left is narrower than its text, and standing where it stood
// before once the mark goes; a short caption the mark does not reach stays put.
TEST_F(CaptionMarksTest, ATabsCaptionKeepsClearOfItsDotAndLock) {
    struct Case {
        float width;
        const char* text;
        bool lock, moves, shrinks;
    } const cases[] = {
        {214, "Kitchen", false, true, false},     {214, "Special", false, true, false},
        {214, "Cat", false, false, false},        {139, "Limited offers", false, true, true},
        {246, "Sweet drinks", true, true, false},
    };
    GameObject* screen = Object("screen");
    screen->AddComponent<Panel>();
    GameObject* bar = Object("tabs", screen);
    std::vector<MarkedTab> tabs;
    for (const Case& c : cases)
        tabs.push_back(MakeTab(bar, c.width, c.text, c.lock));
    bar->AddComponent<UI_Tabs>();
    Frames(2);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Label& caption = *tabs[i].caption;
        const Rect mark = tabs[i].mark->GetComponent<Sprite>()->WorldBounds();
        const auto [low, high] = Reach(caption);
        if (c.lock)
            EXPECT_GE(low, mark.xMax()) << c.text << ": right of the lock";
        else
            EXPECT_LE(high, mark.x) << c.text << ": left of the dot";
        EXPECT_EQ(caption.gameObject().localPosition().x != 0, c.moves) << c.text;
        if (c.shrinks || !c.moves) EXPECT_EQ(caption.FinalFontSize() < caption.fontSize, c.shrinks) << c.text;
        EXPECT_GE(low, caption.gameObject().parent()->TransformPoint({-c.width / 2, 0, 0}).x)
            << c.text << ": on its tab";
    }
    for (const MarkedTab& tab : tabs)
        tab.mark->SetActive(false);
    Frames(2);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(tabs[i].caption->gameObject().localPosition().x, 0) << cases[i].text << ": back in place";
        EXPECT_EQ(tabs[i].caption->width, cases[i].width) << cases[i].text;
    }
    EXPECT_EQ(Faults::Count(), 0u) << (Faults::Count() ? Faults::Describe(Faults::Entries()[0]) : "");
}
