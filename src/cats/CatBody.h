#pragma once
#include <memory>
#include <string>

namespace mb {

class GameObject;
class Material;
class Mesh;
class MeshRenderer;

// Builds and dresses the body of a cat or kitten from its model (content/models/cats/). The body
// root holds the rig "Bip001" as child 0, the fur mesh as child 1 and the attach points "d_l" (where
// the left paw carries the carrier) and "d_obj" (where a place hangs what the cat works with); the
// head's child 0 is the eye layer. A body is two draws: the fur with its outline, and the eyes.
class CatBody {
public:
    // What the fur mesh wears.
    struct Look {
        std::string coat;
        // A hat model (under content/models/equip/), or none.
        std::string hat;
        // A garment tile laid over the fur of the body, or none.
        std::string cloth;
        // An accessory model worn on a bone, and the fur model's variable of that bone.
        std::string acce, acceAt;
        bool operator==(const Look&) const = default;
    };

    // A new body, standing at the origin, dressed in the look, its eyes showing that tile.
    static GameObject* Make(bool kitten, const Look& look, const std::string& eyes);
    // Rebuilds the fur mesh for another look; the rig and its pose stay.
    static void Dress(GameObject& body, bool kitten, const Look& look);
    // The fur mesh every body dressed in the look wears.
    static std::shared_ptr<Mesh> FurMesh(bool kitten, const Look& look);
    static MeshRenderer* Fur(GameObject& body);
    static MeshRenderer* EyeLayer(GameObject& body);
    // The eye layer's swelling ("_Fat") that matches the fur's. The fur swells in its model's space
    // and the eye layer in its head's, which a kitten's model shrinks: measured there, the same
    // swelling is larger, else the fur's face covers the eyes wherever the fur is drawn finely.
    static float EyeSwell(GameObject& body, float furSwell);
    // Moves an eye layer's material from the tile it was built with onto another eye tile.
    static void ShowEyeTile(Material& eyes, const std::string& builtWith, const std::string& tile);
};

} // namespace mb
