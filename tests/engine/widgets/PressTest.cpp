/*
 * Sends pointer and wheel events to the window and checks who answers them: a button, a widget
 * lying over it, the polled Input state or a scroll view that takes over the drag. Events take
 * effect when a frame runs, so the checks come after Frames(). The scroll tests share one list
 * whose rows all count into the same counter, so a stray click on any row shows up.
 */
#include "WidgetFixture.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UiCamera.h"
#include "engine/widgets/WidgetTree.h"

using namespace mb;
using namespace mb::test;

namespace {

struct Counter {
    int clicks = 0;
    int presses = 0;
};

// Both handlers keep a reference to the counter, so it must be alive whenever the button can be
// pressed.
Button* CountingButton(GameObject* o, Counter& counter) {
    auto* b = o->AddComponent<Button>();
    b->onClick.Add([&counter] { ++counter.clicks; });
    // The handler hears the press (true) and the release (false); only the press is counted, so
    // one tap adds one press and one click.
    b->onPress.Add([&counter](bool down) { counter.presses += down ? 1 : 0; });
    return b;
}

} // namespace

TEST_F(WidgetTest, CoveredOrLockedButtonIsNotPressed) {
    Counter counter;
    GameObject* screen = Object("screen");
    screen->AddComponent<Panel>();
    GameObject* bt = Object("bt_buy", screen);
    AddSprite(bt, "button_blue", {300, 104});
    CountingButton(bt, counter);
    Frames();
    Tap({0, 0});
    EXPECT_EQ(counter.clicks, 1);

    // A popup's frame over the button catches the press; nothing under it hears it.
    GameObject* popup = Object("popup");
    popup->AddComponent<Panel>()->depth = 10;
    // The raycast flag is what lets a plain sprite catch presses; the panel's depth of 10 puts it
    // above the button's panel.
    AddSprite(Object("frame", popup), "panel", {600, 600})->raycast = true;
    Frames();
    Tap({0, 0});
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(counter.presses, 1);
    EXPECT_FALSE(WidgetTree::IsShown(*bt));

    // Without the popup, but with the widgets' layer locked, the polled input still answers.
    GameObject::DestroyImmediate(popup);
    // The mask stops events from reaching widgets, so the click count stays put while Input still
    // reports the button held. It is set on the main camera and has to be restored before the next
    // tap can click.
    UiCamera::Main().eventMask = UiCamera::NoLayer;
    Send(WindowEvent::Kind::PointerDown, {0, 0});
    Frames();
    EXPECT_TRUE(Input::GetMouseButton(Input::LeftButton));
    Send(WindowEvent::Kind::PointerUp, {0, 0});
    Frames();
    EXPECT_EQ(counter.clicks, 1);
    UiCamera::Main().eventMask = UiCamera::AllLayers;
    Tap({0, 0});
    EXPECT_EQ(counter.clicks, 2);
    // A release away from the button is no click.
    Send(WindowEvent::Kind::PointerDown, {0, 0});
    Frames();
    // The button is 104 high, so its top edge is at 52 and this release lands well outside it.
    Send(WindowEvent::Kind::PointerUp, {0, 400});
    Frames();
    EXPECT_EQ(counter.clicks, 2);
}

TEST_F(WidgetTest, WidgetsAfterAModelOfManyNodesAreShown) {
    // A card with a cat of many nodes on it, then a name plate and its text drawn over the card.
    GameObject* screen = Object("screen");
    screen->AddComponent<Panel>();
    GameObject* cat = Object("cat", screen, {0, 200});
    for (int i = 0; i < 30; ++i)
        Object("bone" + std::to_string(i), cat)->AddComponent<MeshRenderer>();
    cat->SetLayerRecursively(Canvas::UiLayer);
    // The card spans y from -400 to 400 and catches presses, so it would hide the plate and name
    // at -300 if they were not drawn after it. The cat's thirty renderers between them must not
    // upset that order.
    AddSprite(Object("card", screen), "panel", {500, 800})->raycast = true;
    GameObject* plate = Object("plate", screen, {0, -300});
    AddSprite(plate, "button_blue", {300, 80});
    GameObject* name = Object("name", screen, {0, -300});
    AddLabel(name, "Mochi", {280, 60}, 32, 0);
    Frames();
    EXPECT_TRUE(WidgetTree::IsShown(*plate));
    EXPECT_TRUE(WidgetTree::IsShown(*name));
    // A frame drawn above the card still hides them.
    AddSprite(Object("cover", screen), "panel", {500, 800}, 1)->raycast = true;
    Frames();
    EXPECT_FALSE(WidgetTree::IsShown(*plate));
    EXPECT_FALSE(WidgetTree::IsShown(*name));
}

// Both events arrive before any frame has run. The release is held back by one frame: the first
// frame reports the press, the second the release, the third neither.
TEST_F(WidgetTest, PressShorterThanAFrameIsSeenForOneFrame) {
    Send(WindowEvent::Kind::PointerDown, {10, 10});
    Send(WindowEvent::Kind::PointerUp, {10, 10});
    Frames();
    EXPECT_TRUE(Input::GetMouseButtonDown(Input::LeftButton));
    EXPECT_TRUE(Input::GetMouseButton(Input::LeftButton));
    EXPECT_TRUE(Input::anyKeyDown());
    Frames();
    EXPECT_TRUE(Input::GetMouseButtonUp(Input::LeftButton));
    EXPECT_FALSE(Input::GetMouseButton(Input::LeftButton));
    Frames();
    EXPECT_FALSE(Input::GetMouseButtonUp(Input::LeftButton));
}

TEST_F(WidgetTest, ClickListsMayChangeWhileTheyRun) {
    GameObject* o = Object("bt");
    AddSprite(o, "button_green", {200, 104});
    auto* b = o->AddComponent<Button>();
    std::vector<std::string> order;
    // Declared ahead of the first handler, which captures it by reference and so reads the id
    // given to it further down.
    Callbacks<>::Id second = 0;
    b->onClick.Add([&] {
        order.push_back("first");
        EXPECT_EQ(Button::current(), b);
        b->onClick.Remove(second);
        b->onClick.Add([&] { order.push_back("added"); });
    });
    second = b->onClick.Add([&] { order.push_back("second"); });
    Frames();
    Tap({0, 0});
    // The running list is a copy: the removed handler still runs this time, the added one next time.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    // The first handler runs again here: removing the id a second time does nothing, and it adds
    // another "added" that must not run during this tap.
    Tap({0, 0});
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "first", "added"}));
    Button::ClearCurrent();
    EXPECT_EQ(Button::current(), nullptr);
}

class ScrollTest : public WidgetTest {
protected:
    static constexpr int Rows = 12;
    static constexpr float RowHeight = 130;

    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* window = Object("list");
        auto* panel = window->AddComponent<Panel>();
        panel->clipping = PanelClipping::Rect;
        panel->clipSize = {600, 520};
        scroll = window->AddComponent<ScrollView>();
        for (int i = 0; i < Rows; ++i) {
            // The window shows y from -260 to 260. Rows 0 to 3, centred at 200, 70, -60 and -190,
            // fill it; row 4 at -320 has its top edge exactly at the window's bottom, so it starts
            // out hidden.
            GameObject* row = Object("row" + std::to_string(i), window, {0, 200 - float(i) * RowHeight});
            AddSprite(row, "row", {560, 120});
            CountingButton(row, counter);
        }
        Frames(2);
    }
    // The list scrolls by moving its own object, so the local y is the distance scrolled; dragging
    // up makes it grow.
    float Offset() const { return scroll->transform().localPosition().y; }

    ScrollView* scroll = nullptr;
    Counter counter;
};

TEST_F(ScrollTest, DragOnARowScrollsAndDoesNotClick) {
    Tap({0, 200});
    EXPECT_EQ(counter.clicks, 1);
    Drag({0, 200}, {0, 300});
    EXPECT_EQ(counter.clicks, 1) << "the drag clicked the row it started on";
    EXPECT_GT(Offset(), 250);
    // It glides on, then comes to rest inside its bounds.
    float released = Offset();
    Frames(60);
    EXPECT_GE(Offset(), released);
    // A zero correction means that no part of the list lies beyond its bounds.
    EXPECT_EQ(scroll->ConstrainOffset(), Vec2(0));
    // Dragged past the start, it springs back to it.
    scroll->ResetPosition();
    Drag({0, 0}, {0, -400});
    Frames(60);
    EXPECT_NEAR(Offset(), 0, 1);
    // The rows scrolled out of the window are not shown, and the hidden part takes no press.
    GameObject* last = scroll->transform().Find("row11");
    EXPECT_FALSE(WidgetTree::IsShown(*last));
    // Row 6 sits at 200 - 6 * 130 = -580 and reaches down to -640, so this tap would click it if
    // the window did not clip presses as well as drawing.
    Tap({0, -600});
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(ScrollTest, WheelScrollsTheListAndPinchesElsewhere) {
    WindowEvent wheel;
    wheel.kind = WindowEvent::Kind::Wheel;
    wheel.wheel = -2;
    // The wheel event carries no position here, so the pointer's last place decides what it
    // scrolls.
    Send(WindowEvent::Kind::PointerMove, {0, 0});
    Window::Events().Invoke(wheel);
    Frames();
    EXPECT_GT(Offset(), 100);
    EXPECT_EQ(Input::touchCount(), 0);
    // Over nothing, the wheel is a pinch of two touches that move apart.
    Send(WindowEvent::Kind::PointerMove, {0, 800});
    wheel.wheel = 1;
    Window::Events().Invoke(wheel);
    Frames();
    // GetTouch is called for both touches next, so the test stops here if they are not there.
    ASSERT_EQ(Input::touchCount(), 2);
    Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    // Taking each touch's movement off its position gives where it was before, so the two
    // distances show the touches parting.
    float before = math::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    EXPECT_GT(math::Distance(a.position, b.position), before);
    // A wheel notch makes a pinch of one frame; the touches are gone in the next.
    Frames();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(ScrollTest, NestedListsShareDragsByAxis) {
    GameObject* inner = Object("strip", &scroll->transform(), {0, 200});
    auto* panel = inner->AddComponent<Panel>();
    panel->clipping = PanelClipping::Rect;
    panel->clipSize = {560, 120};
    panel->depth = 1;
    auto* strip = inner->AddComponent<ScrollView>();
    strip->movement = ScrollMovement::Horizontal;
    // Six cells 200 apart run from -290 to 890, wider than the 560 window, so the strip has room
    // to scroll.
    for (int i = 0; i < 6; ++i)
        AddSprite(Object("cell" + std::to_string(i), inner, {-200 + float(i) * 200, 0}), "box", {180, 110});
    Frames();
    Drag({0, 200}, {-300, 0});
    EXPECT_LT(inner->localPosition().x, -250);
    EXPECT_NEAR(Offset(), 0, 1);
    // This starts on the strip too, but the strip moves only sideways, so the vertical drag goes
    // to the list around it.
    Drag({0, 200}, {0, 300});
    EXPECT_GT(Offset(), 250);
}
