/*
 * Window events enter through Feed and wait in a queue until BeginFrame, which clears what lasts
 * one frame and then applies them in order. Apply can refuse an event, and then it and everything
 * behind it stay queued for the next frame, so order is kept. The getters only read the resulting
 * state, which is one static object shared by all callers.
 */
#include "engine/widgets/Input.h"

#include "engine/core/Engine.h"
#include "engine/device/Window.h"

#include <algorithm>
#include <deque>
#include <set>

namespace mb {
namespace {

constexpr int ButtonCount = 3;
// A wheel step opens or closes the synthetic pinch by this many pixels per finger.
constexpr float PinchPixelsPerStep = 24;
constexpr float PinchHalfSpan = 120;

// The held buttons, keys, mouse position and composition carry over between frames; down, up,
// wheel, text and anyDown are cleared by each BeginFrame.
struct State {
    std::deque<WindowEvent> queue;
    Vec2 mouse{0};
    bool held[ButtonCount] = {};
    bool down[ButtonCount] = {};
    bool up[ButtonCount] = {};
    float wheel = 0;
    std::vector<Touch> touches;
    std::set<int> keys, keysDown, keysUp;
    std::string text;
    std::string composition;
    bool anyDown = false;
};

State& S() {
    static State state;
    return state;
}

const bool hooks = [] {
    Window::Events().Add([](const WindowEvent& e) { Input::Feed(e); });
    Engine::OnReset([] { Input::Reset(); });
    return true;
}();

// Buttons past the third fold onto the last: 5 becomes 4 and is clamped to 2.
int ButtonIndex(int sdlButton) {
    // The window numbers buttons from 1 (left); the game from 0.
    return std::clamp(sdlButton - 1, 0, ButtonCount - 1);
}

// Ended touches stay listed until the next BeginFrame, so they are skipped in case the same finger
// id comes down again meanwhile. The pointer holds only until the list changes.
Touch* FindTouch(long long finger) {
    for (Touch& t : S().touches)
        if (t.fingerId == finger && t.phase != Touch::Phase::Ended && t.phase != Touch::Phase::Canceled)
            return &t;
    return nullptr;
}

// Applies one event; false when it must wait for the next frame (a release of a press that came
// down in this very frame).
bool Apply(const WindowEvent& e) {
    State& s = S();
    using K = WindowEvent::Kind;
    switch (e.kind) {
    case K::PointerDown: {
        int b = ButtonIndex(e.button);
        s.mouse = {e.x, e.y};
        s.held[b] = s.down[b] = true;
        s.anyDown = true;
        break;
    }
    case K::PointerUp: {
        int b = ButtonIndex(e.button);
        // Refuses before touching any state, because the same event is applied again next frame,
        // once BeginFrame has cleared down.
        if (s.down[b]) return false;
        s.mouse = {e.x, e.y};
        s.held[b] = false;
        s.up[b] = true;
        break;
    }
    case K::PointerMove:
        s.mouse = {e.x, e.y};
        break;
    case K::Wheel:
        s.wheel += e.wheel;
        break;
    case K::KeyDown:
        // Tested before the insert below, so that a repeat from a key already held is not reported
        // as a new press.
        if (!s.keys.count(e.key)) s.keysDown.insert(e.key);
        s.keys.insert(e.key);
        s.anyDown = true;
        break;
    case K::KeyUp:
        if (s.keysDown.count(e.key)) return false;
        s.keys.erase(e.key);
        s.keysUp.insert(e.key);
        break;
    case K::TextInput:
        s.text += e.text;
        // Committed text replaces what was being composed.
        s.composition.clear();
        break;
    case K::TextEditing:
        s.composition = e.text;
        break;
    case K::TouchDown:
        s.touches.push_back({e.finger, {e.x, e.y}, {0, 0}, Touch::Phase::Began});
        s.anyDown = true;
        break;
    case K::TouchMove:
        if (Touch* t = FindTouch(e.finger)) {
            // Several moves in one frame add up to one delta.
            t->deltaPosition += Vec2(e.x, e.y) - t->position;
            t->position = {e.x, e.y};
            // A finger that lands and moves in the same frame stays Began, or pollers would miss
            // its start.
            if (t->phase != Touch::Phase::Began) t->phase = Touch::Phase::Moved;
        }
        break;
    case K::TouchUp:
        if (Touch* t = FindTouch(e.finger)) {
            if (t->phase == Touch::Phase::Began) return false;
            t->deltaPosition += Vec2(e.x, e.y) - t->position;
            t->position = {e.x, e.y};
            t->phase = Touch::Phase::Ended;
        }
        break;
    default:
        break;
    }
    return true;
}

} // namespace

void Input::Feed(const WindowEvent& event) {
    S().queue.push_back(event);
}

void Input::BeginFrame() {
    State& s = S();
    for (int b = 0; b < ButtonCount; ++b)
        s.down[b] = s.up[b] = false;
    s.wheel = 0;
    s.keysDown.clear();
    s.keysUp.clear();
    s.text.clear();
    s.anyDown = false;
    // This clean-up must come before the queue is applied: it turns Began into Stationary, which
    // lets a TouchUp held back last frame through.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == Touch::Phase::Ended || t.phase == Touch::Phase::Canceled || t.fingerId < 0;
    });
    for (Touch& t : s.touches) {
        t.phase = Touch::Phase::Stationary;
        t.deltaPosition = {0, 0};
    }
    while (!s.queue.empty()) {
        // The refused event is left at the front, not popped.
        if (!Apply(s.queue.front())) break;
        s.queue.pop_front();
    }
}

// An amount of 1 puts the fingers 144 pixels either side of the pointer with deltas of 24, as if
// they had been 120 away; -1 brings them in to 96. Call it after BeginFrame, which removes
// negative ids.
void Input::AddWheelPinch(float amount) {
    State& s = S();
    float step = amount * PinchPixelsPerStep;
    // Synthetic fingers have negative ids and live for this frame only.
    s.touches.push_back({-1, s.mouse - Vec2(PinchHalfSpan + step, 0), {-step, 0}, Touch::Phase::Moved});
    s.touches.push_back({-2, s.mouse + Vec2(PinchHalfSpan + step, 0), {step, 0}, Touch::Phase::Moved});
}

void Input::Reset() {
    // Queued events and held buttons go too, so a press from before the reset does not linger.
    S() = State{};
}

Vec2 Input::mousePosition() {
    return S().mouse;
}
bool Input::GetMouseButton(int button) {
    return button >= 0 && button < ButtonCount && S().held[button];
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < ButtonCount && S().down[button];
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < ButtonCount && S().up[button];
}
float Input::mouseScrollDelta() {
    return S().wheel;
}
int Input::touchCount() {
    return int(S().touches.size());
}
Touch Input::GetTouch(int index) {
    const auto& touches = S().touches;
    // An index out of range gives a default Touch.
    return index >= 0 && index < int(touches.size()) ? touches[size_t(index)] : Touch{};
}
bool Input::GetKey(int key) {
    return S().keys.count(key) > 0;
}
bool Input::GetKeyDown(int key) {
    return S().keysDown.count(key) > 0;
}
bool Input::GetKeyUp(int key) {
    return S().keysUp.count(key) > 0;
}
// The wheel's synthetic fingers have negative ids and do not count as held.
bool Input::anyKey() {
    const State& s = S();
    return !s.keys.empty() || s.held[0] || s.held[1] || s.held[2] ||
           std::any_of(s.touches.begin(), s.touches.end(), [](const Touch& t) { return t.fingerId >= 0; });
}
bool Input::anyKeyDown() {
    return S().anyDown;
}
const std::string& Input::inputString() {
    return S().text;
}

const std::string& Input::compositionString() {
    return S().composition;
}

} // namespace mb
