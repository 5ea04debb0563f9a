// The driver's `frame-time N` line: where a drawn frame's time goes. It plays N frames, drawing each
// twice: the whole frame as the game draws it, and the bare reference of the same moment (the
// stage's places and ground alone, one sample, in their corners' colours, with no outline, light or
// interface). The two alternate so that a busy machine weighs on both alike; the line prints their
// medians and the ratio. Then N more frames are drawn with each step waited for and timed, and
// their means by step are printed.
#include "PlayDriver.h"
#include "PlayTiming.h"
#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "engine/core/Stats.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameSteps.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "stage/Spawn.h"

#include <GLES3/gl3.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

namespace mb {
namespace {

constexpr int MostFrames = 1000;

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

template <typename Draw>
double TimeMs(Draw draw) {
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    draw();
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The stage's places and the ground: the objects whose meshes the reference draws.
std::set<const GameObject*> BareRoots() {
    std::set<const GameObject*> roots;
    if (Spawn* spawn = Spawn::Instance())
        for (const auto& work : spawn->Works())
            if (work)
                if (GameObject* place = work->_place.TryGet()) roots.insert(place);
    if (GameObject* ground = GameObject::FindInScenes("ground")) roots.insert(ground);
    return roots;
}

bool Under(const GameObject& object, const std::set<const GameObject*>& roots) {
    for (const GameObject* at = &object; at; at = at->parent())
        if (roots.contains(at)) return true;
    return false;
}

// Into the frame's output, which the next drawn frame clears; answers the triangles sent.
int DrawBare(const std::set<const GameObject*>& roots) {
    Camera* camera = Camera::main();
    Graphics::Output().Clear(0, 0, 0, 1);
    if (!camera) return 0;
    return SceneRenderer::DrawBare(*camera,
                                   [&](const MeshRenderer& r) { return Under(r.gameObject(), roots); });
}

bool FrameTime(PlayDriver&, const PlayLine& line, std::string& error) {
    int frames = 0;
    if (line.args.size() != 1 || !PlayDriver::ReadNumber(line.args[0], frames) || frames < 1 ||
        frames > MostFrames) {
        error = "frame-time takes a number of frames, 1 to " + std::to_string(MostFrames);
        return false;
    }
    const std::set<const GameObject*> roots = BareRoots();
    std::vector<double> whole, bare;
    Stats::Draw drawn;
    int bareTriangles = 0;
    for (int i = 0; i < frames; ++i) {
        PlayTiming::Frame(PlayDriver::Step, false);
        whole.push_back(TimeMs([] { Graphics::DrawFrame(); }));
        drawn = Stats::LastDraw();
        bare.push_back(TimeMs([&] { bareTriangles = DrawBare(roots); }));
    }
    FrameSteps::SetTiming(true);
    for (int i = 0; i < frames; ++i) {
        PlayTiming::Frame(PlayDriver::Step, false);
        Graphics::DrawFrame();
    }
    FrameSteps::SetTiming(false);
    nlohmann::ordered_json steps = nlohmann::ordered_json::object();
    for (const auto& [name, ms] : FrameSteps::Take())
        steps[name] = std::round(ms * 100) / 100;
    const double frameMs = Median(whole), bareMs = Median(bare);
    nlohmann::ordered_json out = {
        {"size", std::to_string(Graphics::ScreenWidth()) + "x" + std::to_string(Graphics::ScreenHeight())},
        {"frames", frames},
        {"frame_ms", std::round(frameMs * 100) / 100},
        {"bare_ms", std::round(bareMs * 100) / 100},
        {"ratio", bareMs > 0 ? std::round(frameMs / bareMs * 100) / 100 : 0.0},
        {"draw_calls", drawn.drawCalls},
        {"triangles", drawn.triangles},
        {"bare_triangles", bareTriangles},
        {"steps", steps},
    };
    std::printf("%s\n", out.dump().c_str());
    std::fflush(stdout);
    // The frames drawn here leave the picture of the game's frame for what comes next.
    Graphics::DrawFrame();
    return true;
}

struct Registration {
    Registration() { PlayDriver::Register("frame-time", FrameTime); }
} registration;

} // namespace
} // namespace mb
