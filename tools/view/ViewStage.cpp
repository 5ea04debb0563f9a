/*
 * Builds the scene for a picture out of ordinary engine objects, then runs the engine in fixed
 * steps to age, show or save it. Everything is static: the calls share the engine's own state and
 * one label list that lasts as long as the process. Models have to be in place before the effects
 * are added, since steam is looked for among the mesh renderers that exist by then. Warming up
 * moves time on while saving draws with a step of zero, so a picture holds the moment the last
 * step reached.
 */
#include "ViewStage.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Window.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Snapshot.h"
#include "engine/render/SpriteRenderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <stb/stb_easy_font.h>

namespace mb {
namespace {

constexpr float CameraPitch = 30;
constexpr float CameraYaw = 135;
// Distance has no effect on size in an orthographic view; AddCamera puts the far plane at twice
// this, so the point looked at lies halfway.
constexpr float CameraDistance = 30;
constexpr float LabelScale = 2.5f;
constexpr double WarmUpStep = 1.0 / 30.0;
constexpr uint32_t SteamSeed = 17, FireflySeed = 29;
constexpr int ForestPicture = 256, ForestClumps = 18;
const Vec4 LabelInk{0x5a / 255.0f, 0x3a / 255.0f, 0x30 / 255.0f, 1};

std::vector<ViewStage::Label>& Labels() {
    static std::vector<ViewStage::Label> labels;
    return labels;
}

// Turns pixels from the bottom left into clip space: on a screen 600 wide, x = 150 gives 150 / 600
// * 2 - 1 = -0.5.
const char* const LabelVertex = R"(#version 300 es
precision highp float;
in vec3 aPosition;
uniform vec2 uScreen;
void main() { gl_Position = vec4(aPosition.xy / uScreen * 2.0 - 1.0, 0.0, 1.0); }
)";
const char* const LabelFragment = R"(#version 300 es
precision highp float;
uniform vec4 uInk;
out vec4 outColor;
void main() { outColor = uInk; }
)";

// Labels in a plain built-in face, centred under their pictures.
void DrawLabels() {
    static ShaderProgram program("view labels", LabelVertex, LabelFragment);
    Mesh mesh;
    for (const ViewStage::Label& label : Labels()) {
        // Each quad takes 64 bytes, so this holds 1562 of them and longer text is cut short. It is
        // reused, so each label is copied into the mesh before the next is printed.
        static char buffer[99999];
        int quads =
            stb_easy_font_print(0, 0, const_cast<char*>(label.text.c_str()), nullptr, buffer, sizeof buffer);
        float width = float(stb_easy_font_width(const_cast<char*>(label.text.c_str()))) * LabelScale;
        auto* corners = reinterpret_cast<float*>(buffer);
        for (int q = 0; q < quads; ++q) {
            auto base = uint32_t(mesh.Vertices().size());
            for (int c = 0; c < 4; ++c) {
                // A corner is x, y, z and four colour bytes, the size of four floats; just x and y
                // are read.
                float* v = corners + (q * 4 + c) * 4;
                // The font's y runs down and the screen's up, hence the minus: label.at is the top
                // middle of the text.
                Vec3 at(label.at.x - width / 2 + v[0] * LabelScale, label.at.y - v[1] * LabelScale, 0);
                mesh.Vertices().push_back({.position = at});
            }
            for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
                mesh.Indices().push_back(base + i);
        }
    }
    if (mesh.Vertices().empty() || !program.Use()) return;
    mesh.Changed();
    program.Set("uScreen", Vec2(float(Graphics::ScreenWidth()), float(Graphics::ScreenHeight())));
    program.Set("uInk", LabelInk);
    // Labels lie over whatever depth the cameras left. With y turned over, the corners run
    // clockwise, which GL by default counts as a back face.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    mesh.Draw();
}

} // namespace

Camera* ViewStage::AddCamera(Vec3 lookAt, float orthographicSize, Vec4 viewport, float outline) {
    GameObject* object = GameObject::Create("camera");
    object->SetLocalEulerAngles(Vec3(CameraPitch, CameraYaw, 0));
    // forward() depends on the angles, so they are set first; backing off along it keeps lookAt in
    // the middle of the view.
    object->SetPosition(lookAt - object->forward() * CameraDistance);
    auto* camera = object->AddComponent<Camera>();
    camera->orthographicSize = orthographicSize;
    camera->viewport = viewport;
    camera->outlineWidth = outline;
    camera->farClip = CameraDistance * 2;
    return camera;
}

GameObject* ViewStage::AddModel(const std::string& name, Vec3 at, float quality, float yaw) {
    GameObject* object = Models::Instantiate(name, {}, nullptr, quality);
    object->SetPosition(at);
    object->SetLocalEulerAngles(Vec3(0, yaw, 0));
    return object;
}

void ViewStage::AddLabel(Label label) {
    // The first label registers the pass, so this test must come before the push; one pass then
    // draws the whole list.
    if (Labels().empty()) Graphics::AddPass(Graphics::InterfacePass, "view labels", DrawLabels);
    Labels().push_back(std::move(label));
}

void ViewStage::AddEffects(bool night) {
    std::vector<MeshRenderer*> renderers = MeshRenderer::All();
    for (MeshRenderer* renderer : renderers) {
        const std::string& name = renderer->gameObject().GetName();
        // Models are found again by their object's name, so a renamed object gets no steam.
        // Quality 1 will do, as just the marks are read.
        auto model = Models::Exists(name) ? Models::Get(name, {}, 1) : nullptr;
        if (!model) continue;
        for (const Model::Mark& mark : model->marks) {
            if (mark.id != "steam") continue;
            GameObject* at = GameObject::Create("steam", &renderer->gameObject());
            at->SetLocalPosition(mark.position);
            auto* steam = at->AddComponent<ParticleSystem>();
            steam->seed = SteamSeed;
            steam->rate = 5;
            steam->lifetime = 1.8f;
            steam->speed = 0.22f;
            steam->angle = 12;
            steam->radius = 0.05f;
            steam->startSize = 0.07f;
            steam->endSize = 0.2f;
            steam->startColor = Color(1, 0.98f, 0.94f, 0.85f);
            steam->endColor = Color(1, 0.98f, 0.94f, 0);
        }
    }
    if (!night) return;
    // One swarm about the world origin, where a single model or template stands and a sheet or
    // strip has its first picture.
    GameObject* air = GameObject::Create("fireflies");
    air->SetPosition(Vec3(0, 0.7f, 0));
    auto* flies = air->AddComponent<ParticleSystem>();
    flies->seed = FireflySeed;
    flies->shape = int(ParticleSystem::Shape::Box);
    flies->boxSize = Vec3(5, 1, 5);
    flies->rate = 6;
    flies->lifetime = 4;
    flies->speed = 0.05f;
    flies->startSize = flies->endSize = 0.06f;
    flies->startColor = Color(1, 0.93f, 0.55f, 0.9f);
    flies->endColor = Color(1, 0.93f, 0.55f, 0.2f);
}

void ViewStage::AddForest() {
    Snapshot::Framing framing;
    framing.lookAt = Vec3(0, 0.75f, 0);
    framing.orthographicSize = 1.3f;
    auto clump = Snapshot::Model("grove", {}, ForestPicture, ForestPicture, framing);
    if (!clump) return;
    // Two rings of clumps behind the clearing's own trees, spaced round it.
    for (int k = 0; k < ForestClumps; ++k) {
        // Round the far side only: behind is +x -z from the stage camera, so the arc is centred there.
        float angle = -math::Pi / 4 + (float(k) / float(ForestClumps - 1) - 0.5f) * math::Pi * 1.3f;
        // Angles run from -162 degrees at k = 0 to 72 at k = 17, about 13.8 apart; odd clumps
        // stand nearer, between the even ones behind.
        float reach = k % 2 ? 3.4f : 4.0f;
        GameObject* tree = GameObject::Create("forest");
        tree->SetPosition(Vec3(std::cos(angle) * reach, 0, std::sin(angle) * reach));
        auto* sprite = tree->AddComponent<SpriteRenderer>();
        // The picture spans 2 * 1.3 = 2.6 units and is shown at 2.2 * 1.3 = 2.86, a tenth larger
        // than it was drawn.
        sprite->width = sprite->height = 2.2f * framing.orthographicSize;
        sprite->SetTexture(clump);
    }
}

void ViewStage::WarmUp(double seconds) {
    for (double t = 0; t < seconds; t += WarmUpStep)
        Engine::Frame(WarmUpStep, false);
}

void ViewStage::Show(double seconds) {
    // Time is counted in steps and not by the clock, so slow drawing makes this last longer;
    // closing the window ends it early.
    for (double t = 0; t < seconds && Window::IsOpen(); t += WarmUpStep) {
        Window::PollEvents();
        Engine::Frame(WarmUpStep, true);
        Window::Present();
        SDL_Delay(Uint32(WarmUpStep * 1000));
    }
}

bool ViewStage::Save(const std::string& path, std::string& error) {
    if (!Graphics::EnsureContext(error)) return false;
    // A step of zero draws the scene without moving it on, which keeps the clip times that a strip
    // has set.
    Engine::Frame(0.0, true);
    return Graphics::SaveFrame(path, error);
}

} // namespace mb
