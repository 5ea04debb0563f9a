#pragma once
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mb {

class GameObject;
class Mesh;

// A model read from content/models/: all its rigid parts merged into one mesh, the bones of its
// moving parts, its blob shadows, lamp lights and marks. The format is described in docs/models.md.
struct Model {
    struct Bone {
        std::string name;
        int parent = -1;
        // The bone's rest frame in the model's space.
        Mat4 rest{1};
    };
    struct Mark {
        std::string id;
        Vec3 position{0};
    };
    std::string name;
    std::shared_ptr<Mesh> mesh;
    std::vector<Bone> bones;
    std::vector<BlobShadow> shadows;
    std::vector<LampLight> lights;
    std::vector<Mark> marks;
    // A surface that shows one frame of a picture sheet at a time: the sheet's file under
    // content/, and the share of the sheet one frame covers. The renderer's material carries the
    // picture, and its texture offset picks the frame.
    std::string sheet;
    Vec2 frameShare{1};
};

// Reads, builds and keeps models. A model is asked for by name with its variables
// ({"breed", "calico"}, {"hat", "chef"}) and a quality (segments scale; 1 on the stage, 2-3 for
// close-ups). A missing model or a malformed file is a fault with file, line and reason.
class Models {
public:
    using Variables = std::map<std::string, std::string>;
    // Qualities picked by size on screen: far, stage, close.
    static constexpr float Qualities[] = {0.6f, 1.0f, 2.5f};

    static std::shared_ptr<const Model> Get(const std::string& name, const Variables& variables = {},
                                            float quality = 1);
    static bool Exists(const std::string& name);
    // Every model name under content/models/, or under one folder of it ("places").
    static std::vector<std::string> Names(const std::string& folder = "");
    // Below this many pixels tall on screen a model is drawn at the far quality. The town counts the
    // pixels of a screen 960 tall: a taller one picks the same meshes.
    static constexpr float FarPixels = 90;
    // Builds the model at the far quality when first asked: for MeshRenderer::SetCoarseMesh.
    static MeshRenderer::MeshMaker FarMesh(const std::string& name, const Variables& variables);
    // A new object drawing the model, with a child object per bone (named as the bone) that moves it.
    // Quality 0 picks the level of detail by size on screen: stage quality, far quality when small.
    static GameObject* Instantiate(const std::string& name, const Variables& variables = {},
                                   GameObject* parent = nullptr, float quality = 0);
    // The same on an object that exists: it gets the renderer and the bone children.
    static void Dress(GameObject& object, const std::string& name, const Variables& variables = {},
                      float quality = 0);
    // Forgets every built model that nothing draws or holds, however recently it was asked for.
    static void UnloadUnused();
    // Forgets every file and built model, so that edited content is read afresh.
    static void Reset();
};

} // namespace mb
