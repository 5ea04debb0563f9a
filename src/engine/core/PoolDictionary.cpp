/*
 * Routes each request to the pool of its template index and records the copy's index in dic_key,
 * which ReturnCache later uses to find the same pool.
 */
#include "engine/core/PoolDictionary.h"

#include "engine/core/GameObject.h"

namespace mb {

PoolDictionary::PoolDictionary(std::vector<Ref<GameObject>> _trans_og) : trans_og(std::move(_trans_og)) {}

GameObject* PoolDictionary::GetCacheTrans(int _key) {
    auto pool = dic_pool.find(_key);
    if (pool == dic_pool.end()) {
        GameObject* og =
            _key >= 0 && size_t(_key) < trans_og.size() ? trans_og[size_t(_key)].TryGet() : nullptr;
        // No pool is made for a bad key or a missing template, so a later call tries again.
        if (!og) return nullptr;
        pool = dic_pool.emplace(_key, Pool(*og)).first;
    }
    GameObject* copy = pool->second.GetTransFromCache();
    // A reused copy is already listed under this key, so its entry stays as it is.
    if (copy) dic_key.try_emplace(copy, _key);
    return copy;
}

void PoolDictionary::ReturnCache(GameObject* _trans) {
    if (!_trans) return;
    auto key = dic_key.find(_trans);
    if (key == dic_key.end()) return;
    auto pool = dic_pool.find(key->second);
    if (pool != dic_pool.end()) pool->second.ReturnCache(_trans);
}

int PoolDictionary::GetTotalCount() const {
    int total = 0;
    for (const auto& [key, pool] : dic_pool)
        total += pool.GetCount();
    return total;
}

} // namespace mb
