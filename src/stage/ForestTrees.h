#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "state/SlotCodec.h"

namespace mb {

class GameObject;

// The forest round the field: a tree on every forest cell touching the field and a second ring
// behind it, round crowns mixed with firs, about one in six of the crowns pink or gold.
class ForestTrees : public MethodGroup<ForestTrees> {
public:
    // Replaces the trees for the field's current edge.
    void SetTrees();
    void DeleteAllTree();

    Ref<GameObject> treeRoot;
};

} // namespace mb
