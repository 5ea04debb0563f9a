#include "engine/render/Renderer.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyRevision.h"
#include "engine/core/MovedObjects.h"
#include "engine/render/BoneFacing.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <optional>
#include <unordered_map>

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

// Past this many edited meshes between two passes, every renderer is looked at instead.
constexpr size_t EditedKept = 1 << 14;

} // namespace

// The frame's visibility pass. Most of a town stands still under a still camera, and reaching a few
// thousand renderers and their poses in memory only to find them unchanged cost more than the
// check itself: the pass visits only what changed since it last ran, and everything when a view did.
struct VisibilityPass {
    // The enabled renderers by their object and by their mesh, to find those a change touched.
    std::unordered_multimap<const GameObject*, MeshRenderer*> byObject;
    std::unordered_multimap<const Mesh*, MeshRenderer*> byMesh;
    // Switched on, or given a mesh or bones, since the last pass.
    std::vector<MeshRenderer*> queued;
    std::vector<const Mesh*> edited;
    bool editedOverflow = false;
    std::vector<const GameObject*> moved;
    std::optional<unsigned> lastViews;
    // The cameras' views, and the enabled cameras, while the pass runs: nothing in it moves a camera.
    std::optional<unsigned> views;
    std::vector<Camera*> cameras;

    static VisibilityPass& Get() {
        static VisibilityPass pass;
        return pass;
    }

    template <class Map, class Key>
    static void Drop(Map& map, Key key, MeshRenderer* renderer) {
        auto [from, to] = map.equal_range(key);
        for (auto it = from; it != to; ++it)
            if (it->second == renderer) {
                map.erase(it);
                return;
            }
    }

    void Add(MeshRenderer& renderer) {
        renderer.listed_ = true;
        byObject.emplace(&renderer.gameObject(), &renderer);
        if (renderer.mesh_) byMesh.emplace(renderer.mesh_.get(), &renderer);
        Queue(renderer);
    }

    void Remove(MeshRenderer& renderer) {
        renderer.listed_ = false;
        Drop(byObject, &renderer.gameObject(), &renderer);
        if (renderer.mesh_) Drop(byMesh, renderer.mesh_.get(), &renderer);
        if (renderer.queued_) std::erase(queued, &renderer);
        renderer.queued_ = false;
    }

    void MeshChanging(MeshRenderer& renderer, const Mesh* to) {
        if (!renderer.listed_) return;
        if (renderer.mesh_) Drop(byMesh, renderer.mesh_.get(), &renderer);
        if (to) byMesh.emplace(to, &renderer);
        Queue(renderer);
    }

    void Queue(MeshRenderer& renderer) {
        if (renderer.queued_) return;
        renderer.queued_ = true;
        queued.push_back(&renderer);
    }

    void NoteEdited(const Mesh& mesh) {
        if (editedOverflow) return;
        if (edited.size() == EditedKept) {
            editedOverflow = true;
            edited.clear();
            return;
        }
        edited.push_back(&mesh);
    }

    static void Look(MeshRenderer& renderer) {
        if (!renderer.farOff_) renderer.RefreshVisibility();
    }

    void Run() {
        views = Camera::ViewsRevision();
        cameras = Camera::AllByDepth();
        const bool movesKept = TakeMovedObjects(moved);
        const bool whole = !movesKept || editedOverflow || views != lastViews;
        lastViews = views;
        if (whole) {
            // Handlers may switch renderers on or off: walk a copy.
            std::vector<MeshRenderer*> all = mb::Enabled();
            for (MeshRenderer* renderer : all)
                renderer->queued_ = false;
            queued.clear();
            for (MeshRenderer* renderer : all)
                if (renderer->listed_) Look(*renderer);
        } else {
            for (const GameObject* object : moved) {
                auto [from, to] = byObject.equal_range(object);
                for (auto it = from; it != to; ++it)
                    Queue(*it->second);
            }
            for (const Mesh* mesh : edited) {
                auto [from, to] = byMesh.equal_range(mesh);
                for (auto it = from; it != to; ++it)
                    Queue(*it->second);
            }
            LookAtQueued();
        }
        edited.clear();
        editedOverflow = false;
        views.reset();
        cameras.clear();
    }

    void LookAtQueued() {
        // A handler told of a change may queue more, or switch renderers off: take them one by one.
        while (!queued.empty()) {
            MeshRenderer* renderer = queued.back();
            queued.pop_back();
            renderer->queued_ = false;
            Look(*renderer);
        }
    }

    void Reset() {
        byObject.clear();
        byMesh.clear();
        queued.clear();
        edited.clear();
        lastViews.reset();
    }
};

namespace {

struct Hooks {
    Hooks() {
        Engine::OnReset([] {
            mb::Enabled().clear();
            VisibilityPass::Get().Reset();
        });
        // After animation, so that balloons and guests steer by this frame's poses.
        Engine::AddSystem(Engine::Phase::Animation, "visibility", [] { VisibilityPass::Get().Run(); });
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

namespace {

// The enabled cameras: the pass's own while it runs, else gathered again only when a view changed
// (a camera switched on or off changes the views). Any camera that sees a thing makes it seen, so
// their order does not matter here.
const std::vector<Camera*>& CamerasNow(unsigned& views) {
    const VisibilityPass& pass = VisibilityPass::Get();
    if (pass.views) {
        views = *pass.views;
        return pass.cameras;
    }
    static std::vector<Camera*> cameras;
    static std::optional<unsigned> gathered;
    views = Camera::ViewsRevision();
    if (gathered != views) {
        cameras = Camera::AllByDepth();
        gathered = views;
    }
    return cameras;
}

} // namespace

void MeshRenderer::RefreshVisibility() {
    unsigned views = 0;
    const std::vector<Camera*>& cameras = CamerasNow(views);
    // Most things stand still under a still camera: the answer then is the one worked out before.
    const SeenKey key{.place = transform().localToWorld(),
                      .mesh = mesh_.get(),
                      .meshRevision = mesh_ ? mesh_->revision() : 0,
                      .views = views,
                      .layer = gameObject().layer(),
                      .active = isActiveAndEnabled(),
                      .boned = !bones_.empty()};
    if (key == seenKey_) return;
    seenKey_ = key;
    bool now = false;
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

void MeshRenderer::SetFarOff(bool farOff) {
    if (farOff == farOff_) return;
    farOff_ = farOff;
    if (!farOff) {
        if (listed_) VisibilityPass::Get().Queue(*this);
        return;
    }
    if (!visible_) return;
    // The answer kept no longer matches the pose it was worked out for.
    seenKey_ = {};
    visible_ = false;
    visibilityChanged_.Invoke(false);
}

bool MeshRenderer::AnyViewReaches(Vec3 min, Vec3 max) {
    unsigned views = 0;
    for (const Camera* camera : CamerasNow(views))
        if (camera->SeesBox(min, max)) return true;
    return false;
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    VisibilityPass::Get().MeshChanging(*this, mesh.get());
    mesh_ = std::move(mesh);
    facing_[Fine].Reset();
}

void MeshRenderer::SetBones(std::vector<Bone> bones) {
    bones_ = std::move(bones);
    if (listed_) VisibilityPass::Get().Queue(*this);
}

void MeshRenderer::MeshEdited(const Mesh& mesh) {
    VisibilityPass::Get().NoteEdited(mesh);
}

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    return Enabled();
}

void MeshRenderer::OnEnable() {
    // A body's list of the parts that count for whether it is seen follows.
    HierarchyChanged(gameObject());
    Enabled().push_back(this);
    VisibilityPass::Get().Add(*this);
}

void MeshRenderer::OnDisable() {
    HierarchyChanged(gameObject());
    std::erase(Enabled(), this);
    VisibilityPass::Get().Remove(*this);
    // Worked out afresh once enabled again.
    seenKey_ = {};
    if (visible_) {
        visible_ = false;
        visibilityChanged_.Invoke(false);
    }
}

} // namespace mb
