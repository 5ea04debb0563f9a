/*
 * Resets the engine around each widget test and gives the test helpers that build objects, inject
 * pointer events and step frames. The Add helpers hang a sprite or label on an object, Send turns
 * a canvas point into a window event, and Tap and Drag put frames between those events so the
 * engine runs while the pointer is down. Frames steps without drawing, and Picture draws. Engine,
 * fault list and screen size are global, so tests share them and each one starts by resetting
 * them.
 */
#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/device/Window.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace mb::test {

// A fresh engine on the game's own content, with a canvas of the driver's size, and the means
// to press, drag and draw as a player and a screenshot would.
class WidgetTest : public ::testing::Test {
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    void SetUp() override {
        Engine::Reset();
        Faults::Clear();
        Graphics::SetScreenSize(Width, Height);
        Canvas::SetScreen(Width, Height);
    }
    // The faults are dropped here without being checked, so a test that cares about them has to
    // look at Faults::Count before it ends.
    void TearDown() override {
        Engine::Reset();
        Faults::Clear();
    }

    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i)
            Engine::Frame(1.0 / 30.0, false);
    }

    static GameObject* Object(const std::string& name, GameObject* parent = nullptr, Vec2 at = {0, 0}) {
        GameObject* o = GameObject::Create(name, parent);
        o->SetLocalPosition({at.x, at.y, 0});
        return o;
    }
    static Sprite* AddSprite(GameObject* o, const std::string& sprite, Vec2 size, int depth = 0) {
        auto* s = o->AddComponent<Sprite>();
        s->sprite = sprite;
        s->type = SpriteType::Sliced;
        s->SetSize(size.x, size.y);
        s->depth = depth;
        return s;
    }
    static Label* AddLabel(GameObject* o, const std::string& text, Vec2 size, float fontSize = 32,
                           int depth = 1) {
        auto* l = o->AddComponent<Label>();
        l->text = text;
        l->SetSize(size.x, size.y);
        l->fontSize = fontSize;
        l->depth = depth;
        return l;
    }

    static void Send(WindowEvent::Kind kind, Vec2 canvasPoint) {
        WindowEvent e;
        e.kind = kind;
        Vec2 px = Canvas::CanvasToScreen(canvasPoint);
        e.x = px.x;
        e.y = px.y;
        e.button = 1;
        Window::Events().Invoke(e);
    }
    static void Tap(Vec2 point) {
        Send(WindowEvent::Kind::PointerMove, point);
        Send(WindowEvent::Kind::PointerDown, point);
        Frames();
        Send(WindowEvent::Kind::PointerUp, point);
        Frames();
    }
    // Each step moves an equal share of the way and gets its own frame. With by = {80, 0} and 8
    // steps the pointer goes to 10, 20 and so on up to 80, and the whole drag takes 10 frames. The
    // last move already lands on the release point; with no steps the pointer would jump there on
    // release.
    static void Drag(Vec2 from, Vec2 by, int steps = 8) {
        Send(WindowEvent::Kind::PointerMove, from);
        Send(WindowEvent::Kind::PointerDown, from);
        Frames();
        for (int i = 1; i <= steps; ++i) {
            Send(WindowEvent::Kind::PointerMove, from + by * (float(i) / float(steps)));
            Frames();
        }
        Send(WindowEvent::Kind::PointerUp, from + by);
        Frames();
    }

    // Draws a frame and saves it beside the test program, for looking at.
    static void Picture(const std::string& name) {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        std::string error;
        ASSERT_TRUE(Graphics::EnsureContext(error)) << error;
        // A delta of zero draws the current state without moving game time on.
        Engine::Frame(0.0, true);
        ASSERT_TRUE(Graphics::SaveFrame(name, error)) << error;
    }
};

} // namespace mb::test
