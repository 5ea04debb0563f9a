#include "engine/render/SceneRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameSteps.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/LookShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SentParts.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"
#include "engine/render/TileAtlas.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <map>

namespace mb {
namespace {

constexpr GLint AtlasUnit = 0, GroundUnit = 1;
// The town's picture takes one sample a pixel, its edges smoothed once over the frame: four samples
// cost the software renderer more than half the frame. Pictures of models on screens keep four.
constexpr int ScenePictureSamples = 1;
// The outline in a one-sample picture is never drawn narrower than this; see uLeastOutline.
constexpr float LeastOutlinePixels = 1.0f;
// The town's detail is chosen for a screen this many pixels tall. A taller one shows the same town
// at the same size in the hand, only in finer pixels: a thing there takes the mesh it would take on
// this screen, judged by the pixels it would cover on it.
constexpr float DetailScreenHeight = 960;
// Which triangles of a mesh a draw sends, as the program's uPart tells them.
enum class MeshPart { Whole = 0, Surface = 1, Hull = 2 };

// Particles that carry a picture: its texel times the particle's colour, written premultiplied.
const char* const PictureFragment = R"(#version 300 es
precision highp float;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 outColor;
void main() {
    vec4 c = texture(uPicture, vUv) * vColor;
    outColor = vec4(c.rgb * c.a, c.a);
}
)";

// The parts of the surface program a draw needs; see LookShaders.h.
enum SurfacePart : unsigned {
    Textured = 1,
    WorldMapped = 2,
    Sliced = 4,
    Rimmed = 8,
    Glowing = 16,
    Lamplit = 32,
    Boned = 64,
    Swaying = 128,
    Rainbow = 256,
    OutlineOnly = 512,
    Swimming = 1024,
};
constexpr std::pair<SurfacePart, const char*> SurfacePartNames[] = {
    {Textured, "TEXTURED"}, {WorldMapped, "WORLD_MAPPED"}, {Sliced, "SLICED"},     {Rimmed, "RIMMED"},
    {Glowing, "GLOWING"},   {Lamplit, "LAMPLIT"},          {Boned, "BONED"},       {Swaying, "SWAYING"},
    {Rainbow, "RAINBOW"},   {OutlineOnly, "OUTLINE_ONLY"}, {Swimming, "SWIMMING"},
};

// A variant of the surface program and the frame it last took the frame's own settings in.
struct SurfaceVariant {
    std::unique_ptr<ShaderProgram> program;
    unsigned framesSet = ~0u;
};

struct State {
    std::vector<std::pair<std::string, SceneRenderer::Drawer>> drawers;
    std::map<unsigned, SurfaceVariant> surfaces;
    // Counts the cameras' draws, so that each variant takes the camera's settings once a draw.
    unsigned cameraDraws = 0;
    // The scene pass's cameras time their steps; a camera drawn for the interface counts in its pass.
    bool inScenePass = false;
    // The outline's least width, in world units, for the camera being drawn (none but in the scene pass).
    float leastOutline = 0;
    std::unique_ptr<ShaderProgram> ground, post, edgeMarks, smooth, bare, picture;
    std::unique_ptr<RenderTarget> scene, groundMap;
    // A model's box drawn smoothed over a plain target: multisampled, and its resolved copy.
    std::unique_ptr<RenderTarget> boxSmooth, boxPlain;
    Mesh groundMarks, halos, screenQuad;
    // The cameras shown in a screen's box, once for each box that shows them.
    std::vector<ObjectId> inViews;
};

State& S() {
    static State state;
    if (!state.ground) {
        state.ground = std::make_unique<ShaderProgram>("look ground", look_glsl::GroundVertex,
                                                       look_glsl::GroundFragment);
        state.post =
            std::make_unique<ShaderProgram>("look post", look_glsl::PostVertex, look_glsl::PostFragment);
        state.smooth =
            std::make_unique<ShaderProgram>("look smooth", look_glsl::PostVertex, look_glsl::SmoothFragment);
        std::string edgeMarks = look_glsl::SmoothFragment;
        edgeMarks.insert(edgeMarks.find('\n') + 1, "#define EDGE_MARKS\n");
        state.edgeMarks =
            std::make_unique<ShaderProgram>("look edge marks", look_glsl::PostVertex, std::move(edgeMarks));
        state.picture =
            std::make_unique<ShaderProgram>("look picture", look_glsl::GroundVertex, PictureFragment);
        state.bare =
            std::make_unique<ShaderProgram>("look bare", look_glsl::BareVertex, look_glsl::BareFragment);
        for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
            state.screenQuad.Vertices().push_back({.position = Vec3(corner, 0)});
        state.screenQuad.Indices() = {0, 1, 2, 0, 2, 3};
        state.screenQuad.Changed();
    }
    return state;
}

void EnsureTarget(std::unique_ptr<RenderTarget>& target, int width, int height, int samples,
                  RenderTarget::Cover cover = RenderTarget::Cover::Alpha) {
    if (!target || !target->Fits(width, height, samples, cover))
        target = std::make_unique<RenderTarget>(width, height, samples, cover);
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

// Pixels a world unit covers, by which a renderer picks its mesh: on the town's screen, as many as
// on a screen of the height the detail is chosen for.
float DetailPixelsPerUnit(const Camera& camera, bool onTownScreen) {
    const float pixelsPerUnit = camera.PixelRect().w / (2 * camera.orthographicSize);
    const float height = float(Graphics::ScreenHeight());
    if (!onTownScreen || height <= DetailScreenHeight) return pixelsPerUnit;
    return pixelsPerUnit * DetailScreenHeight / height;
}

// Shadows and pools of every renderer the camera may touch, on the ground plane.
void DrawGroundMap(Camera& camera, const Mat4& viewProj, int width, int height) {
    State& s = S();
    EnsureTarget(s.groundMap, std::max(1, width / 2), std::max(1, height / 2), 1);
    // Its marks are drawn with no depth test: only the colour starts afresh.
    s.groundMap->Clear(0, 0, 0, 0, true, false);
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
            // Lamps' pools in red, soft pools in green: each lights as its kind does.
            const Vec3 pool = light.soft ? Vec3(0, light.alpha, 0) : Vec3(light.alpha, 0, 0);
            AddQuad(marks, at, Vec3(r, 0, 0), Vec3(0, 0, r), Vec4(pool, 0));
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
    // A skin's colour for a part tints it over the material's own.
    Color color = m ? m->GetColor("_Color") : Color::White();
    if (m) {
        const Color skin = m->GetColor("_MainColor");
        color = {color.r * skin.r, color.g * skin.g, color.b * skin.b, color.a * skin.a};
    }
    p.Set("uColor", Vec4(color.r, color.g, color.b, color.a));
    // A material's own outline colour replaces its mesh's ink; without one the ink stays.
    const bool inked = m && m->HasProperty("_OutlineColor");
    const Color ink = inked ? m->GetColor("_OutlineColor") : Color::Clear();
    p.Set("uInk", Vec4(ink.r, ink.g, ink.b, inked ? 1.0f : 0.0f));
    p.Set("uLuminosity", f("_Luminosity", 1));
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

// Grass and waves sway their corners each frame.
bool Sways(const Material* m) {
    return m && (m->GetFloat("_Grass", 0) != 0 || m->GetFloat("_Waves", 0) != 0);
}

// A swimming body bends its corners each frame.
bool Swims(const Material* m) {
    return m && m->shader() == look_glsl::SwimShader;
}

bool MovesCorners(const Material* m) {
    return Sways(m) || Swims(m);
}

// A swimming body's place in its beat, the scale it is drawn at (its own when none is given), and
// its front and back along its length.
void SetSwim(ShaderProgram& p, const Material& m, const Mesh& mesh) {
    const float drawnAt = m.GetFloat("_Scale", 1);
    p.Set("uSwim", Vec2(m.GetFloat("_Offset", 0), drawnAt > 0 ? drawnAt : 1.0f));
    p.Set("uSpan", Vec2(mesh.boundsMax().z, mesh.boundsMin().z));
}

// The parts of the surface program that change the picture of this mesh in this material.
unsigned PartsFor(const MeshRenderer& renderer, const Material* m, Mesh& mesh) {
    auto f = [&](const char* name) { return m ? m->GetFloat(name, 0) : 0.0f; };
    const Mesh::Carries carries = mesh.Carried();
    unsigned parts = 0;
    if (carries.textured) parts |= Textured;
    if (carries.worldMapped && m && m->GetTexture("_MainTex") && f("_WorldMap") > 0) parts |= WorldMapped;
    if (f("_SliceAmount") > 0) parts |= Sliced;
    if (f("_Rim") != 0) parts |= Rimmed;
    if (f("_Glow") > 0.5f) parts |= Glowing;
    if (Lighting::night() > 0) parts |= Lamplit;
    if (!renderer.bones().empty()) parts |= Boned;
    if (Sways(m)) parts |= Swaying;
    if (m && m->shader() == look_glsl::RainbowShader) parts |= Rainbow;
    if (Swims(m)) parts |= Swimming;
    return parts;
}

SurfaceVariant& Surface(unsigned parts) {
    SurfaceVariant& variant = S().surfaces[parts];
    if (!variant.program) {
        std::string defines = "#define BONE_SLOTS " + std::to_string(look_glsl::BoneSlots) + "\n";
        std::string name = "look surface";
        for (auto [part, define] : SurfacePartNames)
            if (parts & part) {
                defines += std::string("#define ") + define + "\n";
                name += std::string(" ") + define;
            }
        // The defines go below the version line, which must come first.
        std::string vertex = look_glsl::SurfaceVertex, fragment = look_glsl::SurfaceFragment;
        vertex.insert(vertex.find('\n') + 1, defines);
        fragment.insert(fragment.find('\n') + 1, defines);
        variant.program = std::make_unique<ShaderProgram>(name, vertex, fragment);
    }
    return variant;
}

// What stays the same over a camera's draw: its view, the light and the night.
void SetCameraSettings(ShaderProgram& p, Camera& camera, const Mat4& viewProj) {
    p.SetInt("uAtlas", AtlasUnit);
    p.SetInt("uGround", GroundUnit);
    p.Set("uViewProj", viewProj);
    p.Set("uLight", Lighting::sunDirection());
    p.Set("uCameraForward", camera.transform().forward());
    p.Set("uOutline", camera.outlineWidth);
    p.Set("uLeastOutline", S().leastOutline);
    p.Set("uTime", float(Time::time()));
    float night = Lighting::night();
    p.Set("uNight", night > 0.5f ? 1.0f : 0.0f);
    p.Set("uNightAmount", night);
    p.Set("uNightTint", Lighting::NightTint);
    p.Set("uLampTint", Lighting::LampTint);
    p.Set("uShadowTint", Lighting::ShadowTint);
    Color ambient = Lighting::ambient();
    p.Set("uAmbient", Vec3(ambient.r, ambient.g, ambient.b));
}

// Makes the variant current, with the camera's settings when it has not had them in this draw.
ShaderProgram* UseSurface(unsigned parts, Camera& camera, const Mat4& viewProj) {
    SurfaceVariant& variant = Surface(parts);
    if (!variant.program->Use()) return nullptr;
    if (variant.framesSet != S().cameraDraws) {
        SetCameraSettings(*variant.program, camera, viewProj);
        variant.framesSet = S().cameraDraws;
    }
    return variant.program.get();
}

// What a draw sets for its own thing: where it stands, its bones, its material and its picture.
void SetDrawSettings(ShaderProgram& p, const Drawn& d, MeshPart part) {
    const Mat4& model = d.renderer->transform().localToWorld();
    // A mirrored object turns its faces inside out; its front is then the other winding.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
    p.Set("uModel", model);
    p.Set("uPart", float(int(part)));
    if (d.renderer->bones().empty()) {
        p.Set("uTurn", glm::transpose(glm::inverse(glm::mat3(model))));
    } else {
        std::vector<Mat4> bones = d.renderer->BoneMatrices();
        bones.resize(std::min<size_t>(bones.size(), look_glsl::BoneSlots));
        p.SetMatrices("uBones", bones.data(), int(bones.size()));
    }
    p.Set("uTintShare", d.renderer->tintShare);
    ApplyMaterial(p, d.material);
    // A material's own picture stands in for the tile atlas (sprites, snapshots).
    auto picture = d.material ? d.material->GetTexture("_MainTex") : nullptr;
    glActiveTexture(GL_TEXTURE0 + AtlasUnit);
    glBindTexture(GL_TEXTURE_2D, picture ? picture->GlId() : TileAtlas::texture()->GlId());
    p.Set("uAtlasScale", Vec2(1, picture ? 1 : 1 / TileAtlas::HeightShare()));
}

// Sends the triangles the camera can see; a see-through thing that asks lays its depth down first.
void SendMesh(const Drawn& d, Mesh& mesh, Vec3 forward, bool transparent) {
    // Grass, waves and swimmers move their corners each frame: which way their triangles face is
    // not known before the draw.
    const bool moving = MovesCorners(d.material);
    auto draw = [&] {
        if (moving)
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
}

Mesh::Sent SentFor(MeshPart part) {
    switch (part) {
    case MeshPart::Surface:
        return Mesh::Sent::Surface;
    case MeshPart::Hull:
        return Mesh::Sent::Hull;
    case MeshPart::Whole:
        break;
    }
    return Mesh::Sent::All;
}

// Whether every line of the mesh is at least the least width drawn: its hull then covers whole
// pixels, laid over at no share, and needs no draw of its own after the other surfaces.
bool LinesCoverPixels(Mesh& mesh, const Camera& camera) {
    const float thinnest = mesh.Carried().thinnestLine;
    return thinnest == 0 || thinnest * camera.outlineWidth >= S().leastOutline;
}

// Draws one of the gathered renderers, or the part of its mesh that `part` names.
void DrawOne(const Drawn& d, Camera& camera, const Mat4& viewProj, float pixelsPerUnit, MeshPart part) {
    Mesh& mesh = d.renderer->MeshAt(pixelsPerUnit);
    SentParts::CountDraw();
    Mesh::SetSent(SentFor(part));
    // The hull alone needs no light: its pixels are all ink.
    const unsigned outline = part == MeshPart::Hull ? OutlineOnly : 0u;
    ShaderProgram* program = UseSurface(PartsFor(*d.renderer, d.material, mesh) | outline, camera, viewProj);
    if (!program) return;
    const bool transparent = d.queue >= Material::TransparentQueue;
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    }
    SetDrawSettings(*program, d, part);
    if (Swims(d.material)) SetSwim(*program, *d.material, mesh);
    SendMesh(d, mesh, camera.transform().forward(), transparent);
    if (transparent) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

// Every mesh sends all its triangles again once the scene's draws end, however they end.
struct SendAllAfter {
    SendAllAfter() = default;
    SendAllAfter(const SendAllAfter&) = delete;
    SendAllAfter& operator=(const SendAllAfter&) = delete;
    ~SendAllAfter() { Mesh::SetSent(Mesh::Sent::All); }
};

void DrawRenderers(Camera& camera, const Mat4& viewProj) {
    State& s = S();
    const SendAllAfter sendAll;
    ++s.cameraDraws;
    glActiveTexture(GL_TEXTURE0 + AtlasUnit);
    glBindTexture(GL_TEXTURE_2D, TileAtlas::texture()->GlId());
    glActiveTexture(GL_TEXTURE0 + GroundUnit);
    glBindTexture(GL_TEXTURE_2D, s.groundMap->ColorTexture());
    const float pixelsPerUnit = DetailPixelsPerUnit(camera, s.inScenePass);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    const std::vector<Drawn> drawn = Gather(camera);
    // An outline drawn wider than it is, and so laid over at a share, must find what stands behind
    // it already drawn: the opaque things' surfaces go first, then their outlines, then what is
    // see-through (after the opaque things, as they are gathered).
    const bool apart = s.leastOutline > 0 && camera.outlineWidth > 0;
    // Gathered by queue: the opaque things come first.
    const auto seeThrough = std::find_if(
        drawn.begin(), drawn.end(), [](const Drawn& d) { return d.queue >= Material::TransparentQueue; });
    // A thing whose lines all cover whole pixels lays nothing over at a share: its hull goes with
    // its surface, one draw where it would take two.
    std::vector<const Drawn*> hullsAfter;
    for (auto d = drawn.begin(); d != seeThrough; ++d) {
        const bool together = !apart || LinesCoverPixels(d->renderer->MeshAt(pixelsPerUnit), camera);
        DrawOne(*d, camera, viewProj, pixelsPerUnit, together ? MeshPart::Whole : MeshPart::Surface);
        if (!together) hullsAfter.push_back(&*d);
    }
    if (!hullsAfter.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        for (const Drawn* d : hullsAfter)
            DrawOne(*d, camera, viewProj, pixelsPerUnit, MeshPart::Hull);
        glDisable(GL_BLEND);
    }
    for (auto d = seeThrough; d != drawn.end(); ++d)
        DrawOne(*d, camera, viewProj, pixelsPerUnit, MeshPart::Whole);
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
            // A lamp shown smaller than its model (a place's lamp holder) keeps its halo to its
            // size, as its pool is: at full size the glow swallowed the little lantern.
            const Vec3 scale = renderer->transform().lossyScale();
            const float halo = light.halo * std::max(scale.x, scale.y);
            AddQuad(halos, at, right * halo, up * halo, color);
        }
    }
    SceneRenderer::DrawSoftDiscs(halos, viewProj, true);
}

void EndStep(const char* step) {
    if (S().inScenePass) FrameSteps::End(step);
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

// Sets what both steps of the smoothing read: the picture, its texel and the main camera's tint.
bool UseSmoothing(ShaderProgram& program, const RenderTarget& picture, const Camera* main) {
    if (!program.Use()) return false;
    program.SetInt("uPicture", 0);
    program.Set("uTexel", Vec2(1.0f / float(picture.width()), 1.0f / float(picture.height())));
    const Color tint = main ? main->tint : Color::White();
    program.Set("uTint", Vec4(tint.r, tint.g, tint.b, 1));
    program.Set("uContrast", main ? main->contrast : 1.0f);
    return true;
}

// Lays the scene's picture into the frame, its edges smoothed, through the main camera's tint and
// contrast. Every pixel goes in as it stands first, its depth marking whether it lies on an edge;
// the smoothing is then drawn with the depth test, so that the software renderer shades the blocks
// of pixels on edges alone (most of the frame is none) and passes the others by.
void LaySmoothed(const RenderTarget& picture, const Camera* main) {
    State& s = S();
    Graphics::Output().Bind();
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture.ColorTexture());
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_ALWAYS);
    if (UseSmoothing(*s.edgeMarks, picture, main)) s.screenQuad.Draw();
    // The quad stands at the middle depth: nearer than an edge's mark, farther than the others'.
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LESS);
    if (UseSmoothing(*s.smooth, picture, main)) s.screenQuad.Draw();
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

// The scene's picture, opaque like the frame it goes into: what is drawn last leaves no alpha of its
// own for the window to show. Its depth is done with once the picture is laid into the frame, and the
// smoothing writes the frame's depth whole before reading it, so a frame of its size lends it its own.
void EnsureScenePicture(int width, int height) {
    State& s = S();
    constexpr auto Opaque = RenderTarget::Cover::Opaque;
    const RenderTarget& frame = Graphics::Output();
    const bool lent = ScenePictureSamples == 1 && frame.width() == width && frame.height() == height;
    if (s.scene && s.scene->Fits(width, height, ScenePictureSamples, Opaque) &&
        (!lent || s.scene->SharesDepthWith(frame)))
        return;
    s.scene.reset();
    if (lent)
        s.scene = std::make_unique<RenderTarget>(width, height, Opaque, frame);
    else
        s.scene = std::make_unique<RenderTarget>(width, height, ScenePictureSamples, Opaque);
}

void ScenePass() {
    std::vector<Camera*> cameras = Camera::AllByDepth();
    const std::vector<ObjectId>& inViews = S().inViews;
    std::erase_if(cameras, [&inViews](const Camera* camera) {
        return std::find(inViews.begin(), inViews.end(), camera->GetId()) != inViews.end();
    });
    // The pass fills the output every frame, which is therefore not cleared before it.
    if (cameras.empty()) {
        Graphics::Output().Clear(0, 0, 0, 1);
        return;
    }
    State& s = S();
    int width = Graphics::ScreenWidth(), height = Graphics::ScreenHeight();
    EnsureScenePicture(width, height);
    // The first camera's own clear lays its background over the whole picture, or the picture
    // starts black.
    const Camera& first = *cameras.front();
    if (first.clear != int(Camera::Clear::Solid) || first.viewport != Vec4(0, 0, 1, 1))
        s.scene->Clear(0, 0, 0, 1);
    s.inScenePass = true;
    for (Camera* camera : cameras) {
        s.scene->Bind();
        SceneRenderer::DrawCamera(*camera);
    }
    s.inScenePass = false;
    LaySmoothed(*s.scene, Camera::main());
    FrameSteps::End("scene smoothing");
}

} // namespace

void SceneRenderer::ShowInView(const Camera& camera, bool shown) {
    std::vector<ObjectId>& inViews = S().inViews;
    if (shown) {
        inViews.push_back(camera.GetId());
        return;
    }
    if (auto found = std::find(inViews.begin(), inViews.end(), camera.GetId()); found != inViews.end())
        inViews.erase(found);
}

namespace {

struct Registration {
    Registration() {
        Graphics::AddPass(Graphics::ScenePass, "scene", ScenePass, true);
        Engine::OnReset([] {
            Mesh::SetSent(Mesh::Sent::All);
            State& s = S();
            s.scene.reset();
            s.groundMap.reset();
            s.boxSmooth.reset();
            s.boxPlain.reset();
            s.inViews.clear();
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
    State& s = S();
    const float pixelsPerUnit = rect.w / (2 * camera.orthographicSize);
    s.leastOutline = s.inScenePass && pixelsPerUnit > 0 ? LeastOutlinePixels / pixelsPerUnit : 0.0f;
    DrawGroundMap(camera, viewProj, int(rect.z), int(rect.w));
    EndStep("scene ground map");
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
    glViewport(GLint(rect.x), GLint(rect.y), GLsizei(rect.z), GLsizei(rect.w));
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(rect.x), GLint(rect.y), GLsizei(rect.z), GLsizei(rect.w));
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The background darkens with the night like everything else.
    Vec3 bg = Vec3(camera.background.r, camera.background.g, camera.background.b) *
              glm::mix(Vec3(1), Lighting::NightTint, Lighting::night());
    glClearColor(bg.x, bg.y, bg.z, camera.background.a);
    if (camera.clear == int(Camera::Clear::Solid)) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera.clear == int(Camera::Clear::Depth)) glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    DrawRenderers(camera, viewProj);
    EndStep("scene meshes");
    auto drawers = S().drawers;
    for (auto& [name, drawer] : drawers)
        drawer(camera, viewProj);
    EndStep("scene particles");
    DrawHalos(camera, viewProj);
    EndStep("scene halos");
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

int SceneRenderer::DrawBare(Camera& camera, const Pick& include) {
    State& s = S();
    if (!s.bare->Use()) return 0;
    const Vec4 rect = camera.PixelRect();
    glViewport(GLint(rect.x), GLint(rect.y), GLsizei(rect.z), GLsizei(rect.w));
    s.bare->Set("uViewProj", camera.viewProjection());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The same meshes as the town's own frame draws.
    const float pixelsPerUnit = DetailPixelsPerUnit(camera, true);
    int triangles = 0;
    for (MeshRenderer* renderer : MeshRenderer::All()) {
        if (!renderer->SeenBy(camera) || !include(*renderer)) continue;
        const Mat4& model = renderer->transform().localToWorld();
        glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
        s.bare->Set("uModel", model);
        Mesh& mesh = renderer->MeshAt(pixelsPerUnit);
        mesh.Draw();
        triangles += mesh.TriangleCount();
    }
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    return triangles;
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

void SceneRenderer::DrawPictured(Mesh& quads, Texture& picture, const Mat4& viewProj) {
    State& s = S();
    if (quads.Vertices().empty() || !s.picture->Use()) return;
    quads.Changed();
    s.picture->Set("uViewProj", viewProj);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture.GlId());
    s.picture->SetInt("uPicture", 0);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    quads.Draw();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

} // namespace mb
