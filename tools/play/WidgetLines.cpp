// The driver's lines that act on widgets through real input events: tap, taps, hold, drag, zoom, back,
// type and tree; the `text:` target; and the test of what is visible, which leaves out widgets that
// are hidden, clear, clipped away or covered.
#include "PlayDriver.h"
#include "PlayTiming.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/Window.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "engine/widgets/WidgetTree.h"

#include <cstdio>

namespace mb {
namespace {

// Turns script words into window events and lets the game react to them as it would to a player.
// Each handler checks its arguments first. Those that press a target then have PressPoint turn it
// into a screen pixel and refuse it when something else would take the press. Events go out
// through Deliver, and the driver's clock advances between them, so order and spacing matter. A
// handler that fails returns false with the reason in error, and a handler that sends a press also
// sends its release.
constexpr int LeftButton = 1; // as the window numbers it
// A drag lasts ten steps in all: one after the press, eight moves and one after the release.
constexpr int DragSteps = 8;

void Deliver(WindowEvent event) {
    Window::Events().Invoke(event);
}

// The position is in screen pixels, so callers convert canvas points with CanvasToScreen first.
void Pointer(WindowEvent::Kind kind, Vec2 pixels) {
    WindowEvent e;
    e.kind = kind;
    e.x = pixels.x;
    e.y = pixels.y;
    e.button = LeftButton;
    Deliver(e);
}

void Step(PlayDriver& driver) {
    driver.Advance(PlayDriver::Step);
}

// Strips one outer pair of quotes and leaves inner ones. The size check keeps a lone quote mark
// from counting as both ends, and keeps front() off an empty string.
std::string Unquote(std::string text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

// The touchable a target is pressed through: its own, or the one of what holds it.
Touchable* TouchableOf(GameObject& object) {
    // The walk starts at the object itself and passes over disabled touchables, so a label inside
    // a button resolves to the button's own.
    for (GameObject* at = &object; at; at = at->parent())
        if (auto* t = at->GetComponent<Touchable>(); t && t->enabled()) return t;
    return nullptr;
}

// The point a target is pressed at, checked against the hit test: a covered or locked target
// is not pressed.
// A target `at:X,Y` is a point of the canvas (units from its centre) over the world: no widget that
// takes presses may cover it.
bool PressCanvasPoint(const std::string& target, Vec2 point, Vec2& pixels, std::string& error) {
    // TopmostAt only names the culprit for the message and may find nothing. The decision rests on
    // HitTest alone.
    if (WidgetTree::HitTest(point)) {
        GameObject* top = WidgetTree::TopmostAt(point);
        error = target + " is covered by " + (top ? top->Path() : std::string("a widget"));
        return false;
    }
    pixels = Canvas::CanvasToScreen(point);
    return true;
}

bool PressWorldPoint(const std::string& target, Vec2& pixels, std::string& error) {
    Vec2 point;
    const size_t comma = target.find(',');
    // The caller has already matched "at:", so the comma sits at index 3 or later. For at:10,-20
    // it is at 5: substr(3, 2) gives 10 and the rest gives -20.
    if (comma == std::string::npos || !PlayDriver::ReadNumber(target.substr(3, comma - 3), point.x) ||
        !PlayDriver::ReadNumber(target.substr(comma + 1), point.y)) {
        error = target + " is no point: at:X,Y";
        return false;
    }
    return PressCanvasPoint(target, point, pixels, error);
}

// Tries the target as a canvas point, then as a registered point kind such as work:N, and last as
// an object. Sets pixels only when it returns true.
bool PressPoint(PlayDriver& driver, const std::string& target, Vec2& pixels, std::string& error) {
    driver.UseScreenSize();
    if (target.rfind("at:", 0) == 0) return PressWorldPoint(target, pixels, error);
    std::optional<Vec2> named;
    // True means the kind of target was recognised, even if no point came of it. An empty named is
    // then a failure whose reason the finder has left in error.
    if (PlayTargets::FindPoint(target, named, error)) {
        if (!named) return false;
        return PressCanvasPoint(target, *named, pixels, error);
    }
    GameObject* object = PlayTargets::Find(target);
    if (!object) {
        error = target + " is not visible";
        return false;
    }
    Vec2 centre;
    if (!WidgetTree::CenterOf(*object, centre)) {
        error = target + " is not a widget";
        return false;
    }
    Touchable* wanted = TouchableOf(*object);
    if (!wanted) {
        error = target + " takes no presses";
        return false;
    }
    // Compares touchables, not objects: pressing a button's label passes because both sides lead
    // to the button's touchable.
    Touchable* hit = WidgetTree::HitTest(centre);
    if (hit != wanted) {
        GameObject* top = WidgetTree::TopmostAt(centre);
        error = target + (top ? " is covered by " + top->Path() : " takes no presses (locked)");
        return false;
    }
    pixels = Canvas::CanvasToScreen(centre);
    return true;
}

bool Tap(PlayDriver& driver, const PlayLine& line, std::string& error) {
    if (line.args.size() != 1) {
        error = "tap takes one target";
        return false;
    }
    Vec2 at;
    if (!PressPoint(driver, line.args[0], at, error)) return false;
    Pointer(WindowEvent::Kind::PointerMove, at);
    Pointer(WindowEvent::Kind::PointerDown, at);
    // The step between press and release keeps them from reaching the game at the same moment. The
    // one after the release lets the game respond before the next script line.
    Step(driver);
    Pointer(WindowEvent::Kind::PointerUp, at);
    Step(driver);
    return true;
}

// Taps a target again and again while it can be pressed, at most N times: for what goes away after
// a number of taps the game draws at random. Fails when it cannot be pressed at first, or still can
// after N taps.
bool Taps(PlayDriver& driver, const PlayLine& line, std::string& error) {
    float most = 0;
    if (line.args.size() != 2 || !PlayDriver::ReadNumber(line.args[1], most) || most < 1) {
        error = "taps takes a target and a number of taps";
        return false;
    }
    const PlayLine once{line.number, line.text, "tap", {line.args[0]}};
    if (!Tap(driver, once, error)) return false;
    // Counts from 1 because the first tap is already done. With N = 3, the loop taps at most twice
    // more, and the check after it decides whether the target outlasted all three.
    for (int taps = 1; taps < int(most); ++taps) {
        Vec2 at;
        std::string gone;
        // The refusal goes into a throwaway string, since a target that can no longer be pressed
        // means success here.
        if (!PressPoint(driver, line.args[0], at, gone)) return true;
        if (!Tap(driver, once, error)) return false;
    }
    Vec2 at;
    std::string gone;
    if (!PressPoint(driver, line.args[0], at, gone)) return true;
    error = line.args[0] + " can still be pressed after " + line.args[1] + " taps";
    return false;
}

bool Hold(PlayDriver& driver, const PlayLine& line, std::string& error) {
    float seconds = 0;
    if (line.args.size() != 2 || !PlayDriver::ReadNumber(line.args[1], seconds) || seconds < 0) {
        error = "hold takes a target and a number of seconds";
        return false;
    }
    Vec2 at;
    if (!PressPoint(driver, line.args[0], at, error)) return false;
    Pointer(WindowEvent::Kind::PointerMove, at);
    Pointer(WindowEvent::Kind::PointerDown, at);
    // Holds for at least one step, so hold with 0 seconds still separates press from release.
    driver.Advance(std::max<double>(seconds, PlayDriver::Step));
    Pointer(WindowEvent::Kind::PointerUp, at);
    Step(driver);
    return true;
}

// DX and DY are canvas units, as screens are laid out.
bool Drag(PlayDriver& driver, const PlayLine& line, std::string& error) {
    Vec2 by;
    if (line.args.size() != 3 || !PlayDriver::ReadNumber(line.args[1], by.x) ||
        !PlayDriver::ReadNumber(line.args[2], by.y)) {
        error = "drag takes a target and two distances";
        return false;
    }
    Vec2 at;
    if (!PressPoint(driver, line.args[0], at, error)) return false;
    // Canvas units become pixels, split over the moves: 80 units at 1.5 pixels per unit are 120
    // pixels, or 15 a move.
    Vec2 step = by * Canvas::PixelsPerUnit() / float(DragSteps);
    Pointer(WindowEvent::Kind::PointerMove, at);
    Pointer(WindowEvent::Kind::PointerDown, at);
    Step(driver);
    for (int i = 1; i <= DragSteps; ++i) {
        // Each position is worked out from the start point, so rounding doesn't build up and the
        // last move lands where the release happens. Only the start was checked for cover.
        Pointer(WindowEvent::Kind::PointerMove, at + step * float(i));
        Step(driver);
    }
    Pointer(WindowEvent::Kind::PointerUp, at + step * float(DragSteps));
    Step(driver);
    return true;
}

bool Zoom(PlayDriver& driver, const PlayLine& line, std::string& error) {
    float steps = 0;
    if (line.args.size() != 1 || !PlayDriver::ReadNumber(line.args[0], steps)) {
        error = "zoom takes a number of wheel steps";
        return false;
    }
    driver.UseScreenSize();
    // The wheel event below is given no position, so the pointer is moved to the middle of the
    // canvas beforehand.
    Pointer(WindowEvent::Kind::PointerMove, Canvas::CanvasToScreen({0, 0}));
    WindowEvent e;
    e.kind = WindowEvent::Kind::Wheel;
    e.wheel = steps;
    Deliver(e);
    Step(driver);
    return true;
}

bool Back(PlayDriver& driver, const PlayLine& line, std::string& error) {
    if (!line.args.empty()) {
        error = "back takes nothing";
        return false;
    }
    WindowEvent e;
    e.kind = WindowEvent::Kind::KeyDown;
    e.key = Input::BackKey;
    Deliver(e);
    Step(driver);
    // Reuses the same event, so the release carries the same key as the press.
    e.kind = WindowEvent::Kind::KeyUp;
    Deliver(e);
    Step(driver);
    return true;
}

bool Type(PlayDriver& driver, const PlayLine& line, std::string& error) {
    if (line.args.empty()) {
        error = "type takes a text";
        return false;
    }
    // Text goes to the selected object, so a script has to select a field before this line, for
    // instance by tapping it.
    if (!PointerEvents::Selected()) {
        error = "nothing is selected to type into";
        return false;
    }
    std::string text;
    // Joins the arguments with single spaces, each without its own quotes: "Mia" and Lou become
    // Mia Lou.
    for (size_t i = 0; i < line.args.size(); ++i)
        text += (i ? " " : "") + Unquote(line.args[i]);
    WindowEvent e;
    e.kind = WindowEvent::Kind::TextInput;
    e.text = text;
    Deliver(e);
    Step(driver);
    return true;
}

void PrintTree(const GameObject& object) {
    // An inactive object ends its whole branch, whereas an active one that isn't shown is only
    // left out itself and its children are still visited.
    if (!object.activeInHierarchy()) return;
    if (object.GetComponent<Widget>() || object.GetComponent<Touchable>()) {
        if (WidgetTree::IsShown(object)) {
            std::string what;
            Rect r;
            if (auto* w = object.GetComponent<Widget>()) r = w->WorldBounds();
            // An object with both a label and a sprite is listed by its text.
            if (auto* label = object.GetComponent<Label>())
                what = "text \"" + label->text + "\"";
            else if (auto* sprite = object.GetComponent<Sprite>())
                what = "sprite " + sprite->atlas + "/" + sprite->sprite;
            std::printf("%s [%.0f %.0f %.0f %.0f] %s\n", object.Path().c_str(), r.x, r.y, r.width, r.height,
                        what.c_str());
        }
    }
    for (const auto& child : object.Children())
        PrintTree(*child);
}

bool Tree(PlayDriver& driver, const PlayLine& line, std::string& error) {
    if (!line.args.empty()) {
        error = "tree takes nothing";
        return false;
    }
    driver.UseScreenSize();
    for (GameObject* root : AllSceneRoots())
        PrintTree(*root);
    // Output to a pipe is held in a buffer, so without the flush the tree could appear after later
    // messages on stderr.
    std::fflush(stdout);
    return true;
}

// text:"Build": a visible label whose text holds the words.
GameObject* FindText(const std::string& target) {
    // The match is case-sensitive and may fall anywhere in a label's text. Hidden matches are
    // passed over, so the first visible one in scene order wins.
    std::string wanted = Unquote(target);
    for (GameObject* root : AllSceneRoots())
        for (Label* label : root->GetComponentsInChildren<Label>())
            if (label->text.find(wanted) != std::string::npos && PlayTargets::IsVisible(label->gameObject()))
                return &label->gameObject();
    return nullptr;
}

// The static object below runs this constructor during start-up, before main reads a script. The
// visibility rule it sets is the same IsShown test that PrintTree applies.
struct Registration {
    Registration() {
        PlayDriver::Register("tap", Tap);
        PlayDriver::Register("taps", Taps);
        PlayDriver::Register("hold", Hold);
        PlayDriver::Register("drag", Drag);
        PlayDriver::Register("zoom", Zoom);
        PlayDriver::Register("back", Back);
        PlayDriver::Register("type", Type);
        PlayDriver::Register("tree", Tree);
        PlayTargets::Register("text:", FindText);
        PlayTargets::SetVisibility([](const GameObject& object) { return WidgetTree::IsShown(object); });
    }
} registration;

} // namespace
} // namespace mb
