#pragma once
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace mb {

class GameObject;

// Merges the many tile pieces of a room's floor or walls into one mesh with one material, so that
// each part of the room is one draw. The lamps' pools and the pieces' shadows come along.
class Tower_MapCombine : public Component {
public:
    // The layer the merged room parts stand on.
    static constexpr int CombinedLayer = 10;
    // A room is lit from within: at night it takes only this share of the night's tint.
    static constexpr float RoomTintShare = 0.5f;

    // Merges every active renderer under the roots into a new child of parent named `name`, and
    // empties the roots. None (and nothing changed) when the roots hold no renderer.
    GameObject* CombineTiles(GameObject& parent, const std::vector<GameObject*>& roots,
                             const std::string& name);
};

} // namespace mb
