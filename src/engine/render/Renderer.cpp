#include "engine/render/Renderer.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/BoneFacing.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <optional>

namespace mb {
namespace {

// How far a bone may swing a part beyond the rest mesh's box.
constexpr float BoneReach = 0.15f;
// How far past its corners a mesh may be drawn on screen: the outline hull, a swelling body.
constexpr float DrawnReach = 0.05f;

std::vector<MeshRenderer*>& Enabled() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

const RegisterComponent<MeshRenderer> registration("MeshRenderer");

// The cameras' views, and the cameras in depth order, while the frame's pass works out every
// renderer's visibility: nothing in the pass moves a camera, so they are gathered once for all.
std::optional<unsigned> passViews;
std::vector<Camera*> passCameras;

void RefreshAll() {
    std::vector<MeshRenderer*> renderers = Enabled();
    passViews = Camera::ViewsRevision();
    passCameras = Camera::AllByDepth();
    for (MeshRenderer* renderer : renderers)
        renderer->RefreshVisibility();
    passViews.reset();
    passCameras.clear();
}

struct Hooks {
    Hooks() {
        Engine::OnReset([] { Enabled().clear(); });
        // After animation, so that balloons and guests steer by this frame's poses.
        Engine::AddSystem(Engine::Phase::Animation, "visibility", RefreshAll);
    }
} hooks;

} // namespace

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    shared_ = std::move(material);
    own_.reset();
}

Material& MeshRenderer::material() {
    if (!own_) {
        own_ = shared_ ? shared_->Clone() : Material::Create(gameObject().GetName() + " (Instance)");
        shared_ = own_;
    }
    return *own_;
}

std::vector<Mat4> MeshRenderer::BoneMatrices() const {
    std::vector<Mat4> out;
    out.reserve(bones_.size() + 1);
    out.push_back(Mat4(1));
    Mat4 toLocal = transform().worldToLocal();
    for (const Bone& bone : bones_) {
        GameObject* object = bone.object.TryGet();
        out.push_back(object ? toLocal * object->localToWorld() * bone.restInverse : Mat4(1));
    }
    return out;
}

Mesh& MeshRenderer::MeshAt(float pixelsPerUnit) const {
    if (!coarse_ && !makeCoarse_) return *mesh_;
    Vec3 size = (mesh_->boundsMax() - mesh_->boundsMin()) * transform().lossyScale();
    if (size.y * pixelsPerUnit >= coarsePixels_) return *mesh_;
    if (makeCoarse_) {
        coarse_ = makeCoarse_();
        makeCoarse_ = nullptr;
    }
    return coarse_ ? *coarse_ : *mesh_;
}

void MeshRenderer::DrawSeen(Mesh& mesh, Vec3 forward) {
    const Detail detail = &mesh == coarse_.get() ? Coarse : Fine;
    if (bones_.empty()) {
        facing_[detail].Draw(mesh, transform().localToWorld(), forward);
        return;
    }
    // A body on bones turns its parts every frame: its list follows the pose.
    const float swell = shared_ ? shared_->GetFloat("_Fat", 0) : 0;
    BoneFacing::Draw(&facing_[detail], detail == Coarse ? coarse_ : mesh_, transform().localToWorld(),
                     BoneMatrices(), forward, swell);
}

void MeshRenderer::LocalBounds(Vec3& min, Vec3& max) const {
    min = max = Vec3(0);
    if (!mesh_) return;
    min = mesh_->boundsMin();
    max = mesh_->boundsMax();
    if (!bones_.empty()) {
        min -= Vec3(BoneReach);
        max += Vec3(BoneReach);
    }
}

void MeshRenderer::WorldBounds(Vec3& min, Vec3& max) const {
    if (!mesh_) {
        min = max = transform().position();
        return;
    }
    Vec3 lo, hi;
    LocalBounds(lo, hi);
    const Mat4& world = transform().localToWorld();
    min = Vec3(1e9f);
    max = Vec3(-1e9f);
    for (int i = 0; i < 8; ++i) {
        Vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        Vec3 w = Vec3(world * Vec4(corner, 1));
        min = glm::min(min, w);
        max = glm::max(max, w);
    }
}

bool MeshRenderer::SeenBy(const Camera& camera) const {
    if (!mesh_ || !camera.Sees(gameObject().layer())) return false;
    Vec3 lo, hi;
    LocalBounds(lo, hi);
    return camera.SeesBox(lo, hi, transform().localToWorld(), DrawnReach);
}

void MeshRenderer::RefreshVisibility() {
    // Most things stand still under a still camera: the answer then is the one worked out before.
    const SeenKey key{.place = transform().localToWorld(),
                      .mesh = mesh_.get(),
                      .meshRevision = mesh_ ? mesh_->revision() : 0,
                      .views = passViews ? *passViews : Camera::ViewsRevision(),
                      .layer = gameObject().layer(),
                      .active = isActiveAndEnabled(),
                      .boned = !bones_.empty()};
    if (key == seenKey_) return;
    seenKey_ = key;
    bool now = false;
    std::vector<Camera*> asked;
    const std::vector<Camera*>& cameras = passViews ? passCameras : (asked = Camera::AllByDepth());
    if (mesh_ && key.active)
        for (Camera* camera : cameras)
            if (SeenBy(*camera)) {
                now = true;
                break;
            }
    if (now == visible_) return;
    visible_ = now;
    visibilityChanged_.Invoke(now);
}

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    return Enabled();
}

void MeshRenderer::OnEnable() {
    Enabled().push_back(this);
}

void MeshRenderer::OnDisable() {
    std::erase(Enabled(), this);
    // Worked out afresh once enabled again.
    seenKey_ = {};
    if (visible_) {
        visible_ = false;
        visibilityChanged_.Invoke(false);
    }
}

} // namespace mb
