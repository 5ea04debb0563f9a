/*
 * Lends out copies of a template by moving their handles between trans_cache and trans_active,
 * making a new copy only when no cached one is still alive.
 */
#include "engine/core/Pool.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace mb {

Pool::Pool(GameObject& _trans, GameObject* _parent) : trans_og(&_trans), parent(_parent) {}

GameObject* Pool::GetTransFromCache() {
    // A copy that went with its scene cannot come back.
    while (!trans_cache.empty()) {
        Ref<GameObject> first = trans_cache.front();
        trans_cache.erase(trans_cache.begin());
        if (GameObject* copy = first.TryGet()) {
            trans_active.push_back(first);
            copy->SetActive(true);
            return copy;
        }
    }
    return AddNewTrans();
}

GameObject* Pool::AddNewTrans() {
    GameObject* og = trans_og.TryGet();
    if (!og) return nullptr;
    GameObject* copy = GameObject::Instantiate(*og, parent.TryGet());
    copy->SetActive(true);
    trans_active.push_back(copy);
    return copy;
}

void Pool::ReturnCache(GameObject* _trans) {
    if (!_trans) return;
    auto at = std::find(trans_active.begin(), trans_active.end(), Ref<GameObject>(_trans));
    // A copy already returned is no longer in trans_active, so it cannot enter the cache twice.
    if (at == trans_active.end()) return;
    trans_active.erase(at);
    trans_cache.push_back(_trans);
    _trans->SetActive(false);
}

void Pool::ReturnCacheAll() {
    // Handing out A, B, C leaves the cache as C, B, A when it was empty. Handles of destroyed
    // copies move too; GetTransFromCache drops them later. Reading the back afresh each round
    // holds no iterator across SetActive.
    while (!trans_active.empty()) {
        Ref<GameObject> last = trans_active.back();
        trans_active.pop_back();
        trans_cache.push_back(last);
        if (GameObject* copy = last.TryGet()) copy->SetActive(false);
    }
}

void Pool::ParentActive(bool _on) {
    if (GameObject* holder = parent.TryGet()) holder->SetActive(_on);
}

} // namespace mb
