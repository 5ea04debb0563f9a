#include "engine/render/SceneRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/LookShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"
#include "engine/render/TileAtlas.h"

#include <GLES3/gl3.h>
#include <algorithm>

namespace mb {
namespace {

constexpr int MaxBones = 32;
constexpr GLint AtlasUnit = 0, GroundUnit = 1;

struct State {
    std::vector<std::pair<std::string, SceneRenderer::Drawer>> drawers;
    std::unique_ptr<ShaderProgram> surface, ground, post;
    std::unique_ptr<RenderTarget> scene, resolved, groundMap;
    // A model's box drawn smoothed over a plain target: multisampled, and its resolved copy.
    std::unique_ptr<RenderTarget> boxSmooth, boxPlain;
    Mesh groundMarks, halos, screenQuad;
};

State& S() {
    static State state;
    if (!state.surface) {
        state.surface = std::make_unique<ShaderProgram>("look surface", look_glsl::SurfaceVertex,
                                                        look_glsl::SurfaceFragment);
        state.ground = std::make_unique<ShaderProgram>("look ground", look_glsl::GroundVertex,
                                                       look_glsl::GroundFragment);
        state.post =
            std::make_unique<ShaderProgram>("look post", look_glsl::PostVertex, look_glsl::PostFragment);
        for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
            state.screenQuad.Vertices().push_back({.position = Vec3(corner, 0)});
        state.screenQuad.Indices() = {0, 1, 2, 0, 2, 3};
        state.screenQuad.Changed();
    }
    return state;
}

void EnsureTarget(std::unique_ptr<RenderTarget>& target, int width, int height, int samples) {
    if (!target || !target->Fits(width, height, samples))
        target = std::make_unique<RenderTarget>(width, height, samples);
}

// A flat quad on the ground (or facing the camera) whose corners carry -1..1 coordinates.
void AddQuad(Mesh& mesh, Vec3 centre, Vec3 along, Vec3 across, Vec4 color) {
    auto base = uint32_t(mesh.Vertices().size());
    const Vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (Vec2 c : corners)
        mesh.Vertices().push_back({.position = centre + along * c.x + across * c.y, .color = color, .uv = c});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        mesh.Indices().push_back(base + i);
}

struct Drawn {
    MeshRenderer* renderer;
    Material* material;
    int queue;
    float distance;
};

std::vector<Drawn> Gather(Camera& camera) {
    std::vector<Drawn> out;
    Vec3 forward = camera.transform().forward();
    for (MeshRenderer* renderer : MeshRenderer::All()) {
        if (!renderer->SeenBy(camera)) continue;
        Vec3 lo, hi;
        renderer->WorldBounds(lo, hi);
        Material* material = renderer->sharedMaterial().get();
        int queue = material ? material->renderQueue() : Material::OpaqueQueue;
        out.push_back({renderer, material, queue, glm::dot((lo + hi) * 0.5f, forward)});
    }
    std::stable_sort(out.begin(), out.end(), [](const Drawn& a, const Drawn& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.renderer->sortingLayer != b.renderer->sortingLayer)
            return a.renderer->sortingLayer < b.renderer->sortingLayer;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        // Transparent things are drawn from the back forwards.
        return a.queue >= Material::TransparentQueue && a.distance > b.distance;
    });
    return out;
}

// Shadows and pools of every renderer the camera may touch, on the ground plane.
void DrawGroundMap(Camera& camera, const Mat4& viewProj, int width, int height) {
    State& s = S();
    EnsureTarget(s.groundMap, std::max(1, width / 2), std::max(1, height / 2), 1);
    s.groundMap->Clear(0, 0, 0, 0);
    Mesh& marks = s.groundMarks;
    marks.Vertices().clear();
    marks.Indices().clear();
    for (MeshRenderer* renderer : MeshRenderer::All()) {
        if (!camera.Sees(renderer->gameObject().layer())) continue;
        const Mat4& world = renderer->transform().localToWorld();
        Vec3 scale = renderer->transform().lossyScale();
        for (const BlobShadow& shadow : renderer->shadows()) {
            Vec3 at = Vec3(world * Vec4(shadow.position, 1));
            at.y = 0;
            Vec3 along = Vec3(world * Vec4(shadow.radius.x, 0, 0, 0));
            Vec3 across = Vec3(world * Vec4(0, 0, shadow.radius.y, 0));
            along.y = across.y = 0;
            AddQuad(marks, at, along, across, Vec4(0, 0, 0, shadow.alpha));
        }
        for (const LampLight& light : renderer->lights()) {
            Vec3 at = Vec3(world * Vec4(light.position, 1));
            at.y = 0;
            float r = light.radius * std::max(scale.x, scale.z);
            AddQuad(marks, at, Vec3(r, 0, 0), Vec3(0, 0, r), Vec4(Vec3(light.alpha), 0));
        }
    }
    if (marks.Vertices().empty()) return;
    marks.Changed();
    if (!s.ground->Use()) return;
    s.ground->Set("uViewProj", viewProj);
    s.ground->Set("uDiscs", 0.0f);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Both kept by MAX: where pools overlap the light is the brightest one's, never their sum, so
    // a town full of lamps keeps its night between them and under them.
    glEnable(GL_BLEND);
    glBlendEquation(GL_MAX);
    marks.Draw();
    glBlendEquation(GL_FUNC_ADD);
    glDisable(GL_BLEND);
}

// The look's program reads the material's named properties; unset ones leave the surface as it is.
void ApplyMaterial(ShaderProgram& p, const Material* m) {
    auto f = [&](const char* name, float fallback) { return m ? m->GetFloat(name, fallback) : fallback; };
    Color color = m ? m->GetColor("_Color") : Color::White();
    p.Set("uColor", Vec4(color.r, color.g, color.b, color.a));
    p.Set("uAlpha", f("_Alpha", 1));
    p.Set("uGlow", f("_Glow", 0));
    p.Set("uFat", f("_Fat", 0));
    p.Set("uSlice", f("_SliceAmount", 0));
    p.Set("uGrass", f("_Grass", 0));
    p.Set("uWaves", f("_Waves", 0));
    p.Set("uAmbientFactor", f("_AmbientFactor", 0));
    Color rim = m ? m->GetColor("_RimColor", Color::Clear()) : Color::Clear();
    p.Set("uRim", Vec4(rim.r, rim.g, rim.b, f("_Rim", 0)));
    p.Set("uScroll", Vec2(f("_ScrollX", 0), f("_ScrollY", 0)));
    Vec2 offset = m ? m->textureOffset() : Vec2(0), scale = m ? m->textureScale() : Vec2(1);
    p.Set("uTexturePlace", Vec4(offset, scale));
    // Only a material with its own picture can lay it over the world.
    const bool picture = m && m->GetTexture("_MainTex");
    p.Set("uWorldMap", picture ? f("_WorldMap", 0) : 0.0f);
}

void DrawRenderers(Camera& camera, const Mat4& viewProj) {
    State& s = S();
    ShaderProgram& p = *s.surface;
    if (!p.Use()) return;
    glActiveTexture(GL_TEXTURE0 + AtlasUnit);
    glBindTexture(GL_TEXTURE_2D, TileAtlas::texture()->GlId());
    glActiveTexture(GL_TEXTURE0 + GroundUnit);
    glBindTexture(GL_TEXTURE_2D, s.groundMap->ColorTexture());
    p.SetInt("uAtlas", AtlasUnit);
    p.SetInt("uGround", GroundUnit);
    p.Set("uViewProj", viewProj);
    p.Set("uLight", Lighting::sunDirection());
    p.Set("uCameraForward", camera.transform().forward());
    p.Set("uOutline", camera.outlineWidth);
    p.Set("uTime", float(Time::time()));
    float night = Lighting::night();
    p.Set("uNight", night > 0.5f ? 1.0f : 0.0f);
    p.Set("uNightAmount", night);
    p.Set("uNightTint", Lighting::NightTint);
    p.Set("uLampTint", Lighting::LampTint);
    p.Set("uShadowTint", Lighting::ShadowTint);
    Color ambient = Lighting::ambient();
    p.Set("uAmbient", Vec3(ambient.r, ambient.g, ambient.b));
    float pixelsPerUnit = camera.PixelRect().w / (2 * camera.orthographicSize);
    const Vec3 forward = camera.transform().forward();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (const Drawn& d : Gather(camera)) {
        bool transparent = d.queue >= Material::TransparentQueue;
        if (transparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        const Mat4& model = d.renderer->transform().localToWorld();
        // A mirrored object turns its faces inside out; its front is then the other winding.
        glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
        std::vector<Mat4> bones = d.renderer->BoneMatrices();
        bones.resize(std::min<size_t>(bones.size(), MaxBones));
        p.Set("uModel", model);
        p.SetMatrices("uBones", bones.data(), int(bones.size()));
        p.Set("uTintShare", d.renderer->tintShare);
        ApplyMaterial(p, d.material);
        // A material's own picture stands in for the tile atlas (sprites, snapshots).
        auto picture = d.material ? d.material->GetTexture("_MainTex") : nullptr;
        glActiveTexture(GL_TEXTURE0 + AtlasUnit);
        glBindTexture(GL_TEXTURE_2D, picture ? picture->GlId() : TileAtlas::texture()->GlId());
        Mesh& mesh = d.renderer->MeshAt(pixelsPerUnit);
        // Grass and waves move their corners each frame: which way their triangles face is not
        // known before the draw.
        const bool swaying =
            d.material && (d.material->GetFloat("_Grass", 0) != 0 || d.material->GetFloat("_Waves", 0) != 0);
        auto draw = [&] {
            if (swaying)
                mesh.Draw();
            else
                d.renderer->DrawSeen(mesh, forward);
        };
        // "_ZWrite": a see-through thing shows only its nearest surface, not the parts inside it,
        // so its depth goes down first.
        if (transparent && d.material && d.material->GetFloat("_ZWrite", 0) > 0.5f) {
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            glDepthMask(GL_TRUE);
            draw();
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glDepthMask(GL_FALSE);
        }
        draw();
        if (transparent) {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
    }
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
}

// Soft light round each lamp at night, in screen-facing discs.
void DrawHalos(Camera& camera, const Mat4& viewProj) {
    float night = Lighting::night();
    if (night <= 0) return;
    State& s = S();
    Mesh& halos = s.halos;
    halos.Vertices().clear();
    halos.Indices().clear();
    Vec3 right = camera.transform().right(), up = camera.transform().up();
    Color lamp = Lighting::LampColor;
    for (MeshRenderer* renderer : MeshRenderer::All()) {
        if (!camera.Sees(renderer->gameObject().layer())) continue;
        for (const LampLight& light : renderer->lights()) {
            if (light.halo <= 0) continue;
            Vec3 at = renderer->transform().TransformPoint(light.position);
            Vec4 color(lamp.r, lamp.g, lamp.b, 0.4f * night * light.alpha);
            AddQuad(halos, at, right * light.halo, up * light.halo, color);
        }
    }
    SceneRenderer::DrawSoftDiscs(halos, viewProj, true);
}

void CopyBox(GLuint from, int fromX, int fromY, GLuint to, int toX, int toY, int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(fromX, fromY, fromX + width, fromY + height, toX, toY, toX + width, toY + height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Lays a plain picture over the whole bound target texel for texel (a multisampled target cannot
// be blitted into).
void CopyPicture(const RenderTarget& picture) {
    State& s = S();
    if (!s.post->Use()) return;
    const GLboolean blending = glIsEnabled(GL_BLEND), depthTest = glIsEnabled(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture.ColorTexture());
    s.post->SetInt("uPicture", 0);
    s.post->Set("uTint", Vec4(1));
    s.post->Set("uContrast", 1.0f);
    s.screenQuad.Draw();
    if (blending) glEnable(GL_BLEND);
    if (depthTest) glEnable(GL_DEPTH_TEST);
}

void ScenePass() {
    std::vector<Camera*> cameras = Camera::AllByDepth();
    if (cameras.empty()) return;
    State& s = S();
    int width = Graphics::ScreenWidth(), height = Graphics::ScreenHeight();
    EnsureTarget(s.scene, width, height, SceneRenderer::Samples);
    EnsureTarget(s.resolved, width, height, 1);
    s.scene->Clear(0, 0, 0, 1);
    for (Camera* camera : cameras) {
        s.scene->Bind();
        SceneRenderer::DrawCamera(*camera);
    }
    s.scene->BlitTo(*s.resolved, false);
    Camera* main = Camera::main();
    Graphics::Output().Bind();
    if (!s.post->Use()) return;
    glDisable(GL_DEPTH_TEST);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.resolved->ColorTexture());
    s.post->SetInt("uPicture", 0);
    Color tint = main ? main->tint : Color::White();
    s.post->Set("uTint", Vec4(tint.r, tint.g, tint.b, 1));
    s.post->Set("uContrast", main ? main->contrast : 1.0f);
    s.screenQuad.Draw();
}

struct Registration {
    Registration() {
        Graphics::AddPass(Graphics::ScenePass, "scene", ScenePass);
        Engine::OnReset([] {
            State& s = S();
            s.scene.reset();
            s.resolved.reset();
            s.groundMap.reset();
            s.boxSmooth.reset();
            s.boxPlain.reset();
        });
    }
} registration;

} // namespace

void SceneRenderer::DrawCamera(Camera& camera) {
    GLint framebuffer = 0, box[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, box);
    Vec4 rect = camera.PixelRect();
    Mat4 viewProj = camera.viewProjection();
    DrawGroundMap(camera, viewProj, int(rect.z), int(rect.w));
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
    glViewport(GLint(rect.x), GLint(rect.y), GLsizei(rect.z), GLsizei(rect.w));
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(rect.x), GLint(rect.y), GLsizei(rect.z), GLsizei(rect.w));
    glDepthMask(GL_TRUE);
    // The background darkens with the night like everything else.
    Vec3 bg = Vec3(camera.background.r, camera.background.g, camera.background.b) *
              glm::mix(Vec3(1), Lighting::NightTint, Lighting::night());
    glClearColor(bg.x, bg.y, bg.z, camera.background.a);
    if (camera.clear == int(Camera::Clear::Solid)) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera.clear == int(Camera::Clear::Depth)) glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    DrawRenderers(camera, viewProj);
    auto drawers = S().drawers;
    for (auto& [name, drawer] : drawers)
        drawer(camera, viewProj);
    DrawHalos(camera, viewProj);
    glViewport(box[0], box[1], box[2], box[3]);
}

void SceneRenderer::DrawCameraSmoothed(Camera& camera, int x, int y, int width, int height) {
    State& s = S();
    GLint framebuffer = 0, box[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, box);
    EnsureTarget(s.boxSmooth, width, height, SceneRenderer::Samples);
    EnsureTarget(s.boxPlain, width, height, 1);
    glDisable(GL_SCISSOR_TEST);
    CopyBox(GLuint(framebuffer), x, y, s.boxPlain->Framebuffer(), 0, 0, width, height);
    // What lies under the box goes in first, so that the edges and see-through parts blend over it.
    s.boxSmooth->Bind();
    CopyPicture(*s.boxPlain);
    DrawCamera(camera);
    s.boxSmooth->BlitTo(*s.boxPlain, false);
    CopyBox(s.boxPlain->Framebuffer(), 0, 0, GLuint(framebuffer), x, y, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
    glViewport(box[0], box[1], box[2], box[3]);
}

void SceneRenderer::AddDrawer(std::string name, Drawer drawer) {
    auto& drawers = S().drawers;
    std::erase_if(drawers, [&](const auto& d) { return d.first == name; });
    drawers.emplace_back(std::move(name), std::move(drawer));
}

void SceneRenderer::DrawSoftDiscs(Mesh& quads, const Mat4& viewProj, bool additive) {
    State& s = S();
    if (quads.Vertices().empty() || !s.ground->Use()) return;
    quads.Changed();
    s.ground->Set("uViewProj", viewProj);
    s.ground->Set("uDiscs", 1.0f);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The disc program writes colour times fade and alpha times fade: premultiplied.
    glBlendFunc(GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    quads.Draw();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

} // namespace mb
