/*
 * Builds two labels that differ only in text length and steps the engine so that FlowText can act
 * on them. The short one must keep its parent, while the long one is looked up again through the
 * hierarchy, since it now hangs two levels below a LabelFlow panel. Position, movement and text
 * are then checked on that panel's first copy.
 */
#include "ui/framework/LabelFlow.h"
#include "engine/widgets/WidgetFixture.h"

using namespace mb;
using namespace mb::test;

namespace {

Label* FlowingLabel(GameObject* parent, const std::string& text) {
    GameObject* object = GameObject::Create("caption", parent);
    object->SetLocalPosition({20, 40, 0});
    Label* label = object->AddComponent<Label>();
    label->text = text;
    label->SetSize(200, 50);
    label->fontSize = 32;
    object->AddComponent<FlowText>();
    return label;
}

} // namespace

// A line that fits stays as it is; one too long runs as a marquee inside the label's rectangle,
// the copy one gap ahead, and a new text shows on both.
TEST_F(WidgetTest, ALongLineRunsAsAMarqueeAndAShortOneStays) {
    GameObject* screen = Object("screen");
    screen->AddComponent<Panel>();
    Label* shortLine = FlowingLabel(screen, "Soup");
    Label* longLine =
        FlowingLabel(screen, "The soup pot simmers carrots into a warm and golden soup all day long");
    Frames(2);
    EXPECT_EQ(shortLine->gameObject().parent(), screen);
    // Had the long label stayed directly under the parentless screen, this would give null and the
    // assert would end the test before any dereference.
    GameObject* panel = longLine->gameObject().parent() ? longLine->gameObject().parent()->parent() : nullptr;
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->GetName(), LabelFlow::PanelName);
    auto* flow = panel->GetComponent<LabelFlow>();
    ASSERT_TRUE(flow);
    // The panel's origin is the label's left edge: centre 20 less half the width of 200 gives x
    // -80.
    EXPECT_EQ(panel->localPosition(), Vec3(20 - 100, 40, 0));
    GameObject* leader = flow->Text[0].TryGet();
    ASSERT_TRUE(leader);
    float start = leader->localPosition().x;
    Frames(30);
    EXPECT_LT(leader->localPosition().x, start - 20);
    Label* leading = leader->GetComponent<Label>();
    EXPECT_GT(longLine->gameObject().localPosition().x, leading->printedSize().x);

    longLine->SetText("Another line that is far too long to fit in two hundred units");
    Frames(2);
    EXPECT_EQ(leading->Text(), longLine->Text());
    EXPECT_EQ(Faults::Count(), 0u) << (Faults::Count() ? Faults::Describe(Faults::Entries()[0]) : "");
}
