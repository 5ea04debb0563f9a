/*
 * Runs the frame: the draw phase calls DrawFrame, which makes sure of a GL context, runs the
 * registered passes in order into one offscreen target and copies that to the window if one is
 * visible. One shared state holds the passes, target, sizes and draw counts. It also holds a
 * generation number, raised as contexts come and go, by which holders of GL names can tell whether
 * theirs still belong to the current context.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/Stats.h"
#include "engine/device/Window.h"
#include "engine/render/FrameSteps.h"
#include "engine/render/Png.h"
#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace mb {
namespace {

struct NamedPass {
    int order;
    std::string name;
    Graphics::Pass run;
    bool fills = false;
};

struct State {
    std::vector<NamedPass> passes;
    std::unique_ptr<RenderTarget> output;
    int width = Window::DefaultWidth;
    int height = Window::DefaultHeight;
    unsigned generation = 0;
    int overrideWidth = 0, overrideHeight = 0;
    bool reportedMissing = false;
    Stats::Draw counting;
};

State& S() {
    static State state;
    return state;
}

// Runs while the context is closing, so the target goes before its context does. Raising the
// generation makes IsCurrent refuse names from the old context even after a new one opens.
void ForgetContext() {
    S().output.reset();
    ++S().generation;
}

// Sizes follow the visible window; a hidden context draws at the size it was given.
void FollowWindow() {
    if (Window::IsOpen() && !Window::IsHidden()) {
        S().width = Window::Width();
        S().height = Window::Height();
    }
}

struct Registration {
    Registration() {
        Engine::AddSystem(Engine::Phase::Draw, "graphics", [] { Graphics::DrawFrame(); });
        Window::ContextClosing().Add(ForgetContext);
    }
} registration;

} // namespace

void Graphics::AddPass(int order, std::string name, Pass pass, bool fills) {
    // Names are unique: adding one again replaces the pass and puts it behind the others of its
    // order.
    RemovePass(name);
    auto& passes = S().passes;
    // Finds the place after all passes of equal order, so those run in the order they were added.
    auto at = std::upper_bound(passes.begin(), passes.end(), order,
                               [](int o, const NamedPass& p) { return o < p.order; });
    passes.insert(at, {order, std::move(name), std::move(pass), fills});
}

void Graphics::RemovePass(const std::string& name) {
    std::erase_if(S().passes, [&](const NamedPass& p) { return p.name == name; });
}

bool Graphics::EnsureContext(std::string& error) {
    if (Window::HasContext()) return true;
    if (!Window::OpenHidden(error)) return false;
    ++S().generation;
    return true;
}

bool Graphics::HasContext() {
    return Window::HasContext();
}

unsigned Graphics::ContextGeneration() {
    return S().generation;
}

bool Graphics::IsCurrent(unsigned generation) {
    return Window::HasContext() && generation == S().generation;
}

// Lasts only while no visible window is open; otherwise the next size query takes the window's
// size again.
void Graphics::SetScreenSize(int width, int height) {
    S().width = width;
    S().height = height;
}

int Graphics::ScreenWidth() {
    FollowWindow();
    // Zero means no override, for each side by itself. Output() ignores overrides, so they change
    // the reported size and not the frame's target.
    return S().overrideWidth ? S().overrideWidth : S().width;
}

int Graphics::ScreenHeight() {
    FollowWindow();
    return S().overrideHeight ? S().overrideHeight : S().height;
}

void Graphics::OverrideScreenSize(int width, int height) {
    S().overrideWidth = width;
    S().overrideHeight = height;
}

RenderTarget& Graphics::Output() {
    FollowWindow();
    auto& output = S().output;
    // The window and the shots show no alpha: the frame is opaque.
    constexpr auto Opaque = RenderTarget::Cover::Opaque;
    // A change of size replaces the target, so a reference from an earlier call must not be kept
    // across frames.
    if (!output || !output->Fits(S().width, S().height, 1, Opaque))
        output = std::make_unique<RenderTarget>(S().width, S().height, 1, Opaque);
    return *output;
}

bool Graphics::DrawFrame() {
    std::string error;
    if (!EnsureContext(error)) {
        // Reported the first time only, since a missing context would fail again at every frame.
        if (!S().reportedMissing) Faults::Report("graphics", "context", error);
        S().reportedMissing = true;
        return false;
    }
    S().counting = {};
    FrameSteps::BeginFrame();
    RenderTarget& output = Output();
    // Passes may add or remove passes; run a copy.
    std::vector<NamedPass> passes = S().passes;
    // A first pass that fills the whole picture makes the clear needless.
    if (passes.empty() || !passes.front().fills) {
        output.Clear(0, 0, 0, 1);
        FrameSteps::End("clear");
    }
    for (const NamedPass& pass : passes) {
        pass.run();
        // A pass may have bound a target of its own; the next one must find the output bound.
        output.Bind();
        FrameSteps::End(pass.name.c_str());
    }
    if (Window::IsOpen() && !Window::IsHidden()) {
        output.BlitToScreen(Window::Width(), Window::Height());
    } else {
        // A shown frame is done once the window has it; one with no window to show it is done here,
        // so that its drawing does not run on into whatever GL call comes next (a portrait, a shot).
        glFinish();
    }
    FrameSteps::End("present");
    // Published only once the frame is whole, so readers of LastDraw never see a partial count.
    // TrianglesSoFar reads the running one.
    Stats::LastDraw() = S().counting;
    return true;
}

std::vector<uint8_t> Graphics::ReadFrame() {
    if (!HasContext()) return {};
    return Output().ReadPixels();
}

bool Graphics::SaveFrame(const std::string& path, std::string& error) {
    // Output() would make a new target if there were none, so its absence is checked first.
    if (!HasContext() || !S().output) {
        error = "no frame has been drawn";
        return false;
    }
    return Png::Write(path, Output().width(), Output().height(), ReadFrame(), error);
}

void Graphics::CountDraw(int triangles) {
    S().counting.drawCalls += 1;
    S().counting.triangles += triangles;
}

long Graphics::TrianglesSoFar() {
    return long(S().counting.triangles);
}

} // namespace mb
