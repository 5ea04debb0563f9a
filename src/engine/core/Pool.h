#pragma once
#include "engine/core/Ref.h"

#include <vector>

namespace mb {

class GameObject;

// Deactivated copies of one template object, handed out again instead of made anew: the HUD's
// dish icons, a grid's markers. The pool never destroys a copy; its copies end with their scene.
// A plain object owned by the component that made it.
class Pool {
public:
    // New copies go under the parent, keeping the template's local placement, or to the top of
    // the scene without one.
    explicit Pool(GameObject& _trans, GameObject* _parent = nullptr);

    // The copy returned longest ago, or a new one; active and last in trans_active.
    GameObject* GetTransFromCache();
    // Always a new copy, active and last in trans_active; none once the template is gone.
    GameObject* AddNewTrans();
    // Takes back a copy that was handed out; any other object, or a copy returned already, is
    // left alone.
    void ReturnCache(GameObject* _trans);
    // Takes back every copy, the last handed out first, so that it is the first handed out again.
    void ReturnCacheAll();
    // Shows or hides the parent, and every copy with it.
    void ParentActive(bool _on);
    // Copies cached and handed out.
    int GetCount() const { return int(trans_active.size() + trans_cache.size()); }

    // Handed out, in the order they were; the owner lays its rows out by it.
    std::vector<Ref<GameObject>> trans_active;
    // Returned and deactivated, in the order they came back.
    std::vector<Ref<GameObject>> trans_cache;
    Ref<GameObject> trans_og;
    Ref<GameObject> parent;
};

} // namespace mb
