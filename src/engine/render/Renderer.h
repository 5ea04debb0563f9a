#pragma once
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/FacingList.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mb {

class Camera;
class Material;
class Mesh;

// A soft dark disc on the ground under a thing, in the renderer's own space.
struct BlobShadow {
    Vec3 position{0};
    Vec2 radius{0.2f};
    float alpha = 1;
};

// A pool of lamplight on the ground, and the halo round the lamp at night.
struct LampLight {
    Vec3 position{0};
    float radius = 1.25f;
    float alpha = 1;
    float halo = 0;
    // A soft pool lights at its own strength and fades gently to its edge (a place's mat, warm all
    // over); a lamp's fades fast past its middle, so that the night stays between lamps.
    bool soft = false;
};

// Draws a mesh with a material at its object's pose. Moving parts follow bones: objects whose pose,
// relative to their rest pose, carries the corners tagged with their index. Visibility is worked out
// every frame, drawn or not, and changes are told to VisibilityChanged().
class MeshRenderer : public Component {
public:
    // Sprites and the like sort by layer, then order; meshes by queue.
    int sortingLayer = 0;
    int sortingOrder = 0;
    // A share of the night tint: cats take half so that they do not turn blue.
    float tintShare = 1;
    MB_FIELDS(MeshRenderer, MB_FIELD(sortingLayer), MB_FIELD(sortingOrder), MB_FIELD(tintShare))

    void SetMesh(std::shared_ptr<Mesh> mesh);
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    // A coarser mesh for when the thing is small on screen: below pixels tall, it is drawn instead.
    // It is made the first time it is needed, so that things never seen small hold none.
    using MeshMaker = std::function<std::shared_ptr<Mesh>()>;
    void SetCoarseMesh(MeshMaker make, float pixels) {
        makeCoarse_ = std::move(make);
        coarse_.reset();
        coarsePixels_ = pixels;
        facing_[Coarse].Reset();
    }
    // The mesh to draw at a size on screen (pixels per world unit).
    Mesh& MeshAt(float pixelsPerUnit) const;
    // Draws that mesh (its own or the coarse one) as a camera looking along `forward` sees it: only
    // the triangles it can show.
    void DrawSeen(Mesh& mesh, Vec3 forward);
    // The shared material, as handed out; editing it changes every renderer that uses it.
    const std::shared_ptr<Material>& sharedMaterial() const { return shared_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: copied from the shared one on first use.
    Material& material();

    struct Bone {
        Ref<GameObject> object;
        // From the renderer's space to the bone's rest frame.
        Mat4 restInverse{1};
    };
    void SetBones(std::vector<Bone> bones);
    const std::vector<Bone>& bones() const { return bones_; }
    // Each bone's present pose relative to its rest, in the renderer's space.
    std::vector<Mat4> BoneMatrices() const;

    std::vector<BlobShadow>& shadows() { return shadows_; }
    std::vector<LampLight>& lights() { return lights_; }

    // Box round the mesh in the renderer's own space (bones may reach a little beyond their rest).
    void LocalBounds(Vec3& min, Vec3& max) const;
    // World box round the mesh.
    void WorldBounds(Vec3& min, Vec3& max) const;
    // Whether the camera draws this renderer's layer and sees some of its box.
    bool SeenBy(const Camera& camera) const;
    bool isVisible() const { return visible_; }
    Callbacks<bool>& VisibilityChanged() { return visibilityChanged_; }
    // Works out visibility against the enabled cameras. The frame's pass does it for every renderer
    // that moved, changed mesh, layer or bones, or was switched on since
    // the last pass, and for every renderer when a camera's view changed.
    void RefreshVisibility();
    // Told by a body whose whole box lies far outside every view: not seen, and the pass leaves it
    // be until the body tells it otherwise (then it is looked at again at once).
    void SetFarOff(bool farOff);
    // A mesh's corners changed: the renderers that draw it are looked at again.
    static void MeshEdited(const Mesh& mesh);
    // Whether any enabled camera sees some of a world box, whatever it draws.
    static bool AnyViewReaches(Vec3 min, Vec3 max);

    static const std::vector<MeshRenderer*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum Detail { Fine, Coarse };
    std::shared_ptr<Mesh> mesh_;
    mutable std::shared_ptr<Mesh> coarse_;
    mutable MeshMaker makeCoarse_;
    std::array<FacingList, 2> facing_;
    float coarsePixels_ = 0;
    std::shared_ptr<Material> shared_;
    std::shared_ptr<Material> own_;
    std::vector<Bone> bones_;
    std::vector<BlobShadow> shadows_;
    std::vector<LampLight> lights_;
    bool visible_ = false;
    // In the pass's lists while enabled, and waiting in its list of renderers to look at.
    bool listed_ = false, queued_ = false;
    bool farOff_ = false;
    // What visibility was last worked out for; while all of it holds, so does the answer.
    struct SeenKey {
        Mat4 place{0};
        const Mesh* mesh = nullptr;
        unsigned meshRevision = 0, views = 0;
        int layer = 0;
        bool active = false, boned = false;
        bool operator==(const SeenKey&) const = default;
    };
    SeenKey seenKey_;
    Callbacks<bool> visibilityChanged_;
    friend struct VisibilityPass;
};

} // namespace mb
