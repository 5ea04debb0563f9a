#pragma once
#include "engine/core/Pool.h"
#include "engine/core/Ref.h"

#include <map>
#include <vector>

namespace mb {

class GameObject;

// One pool per template of a list, made on first use; a copy remembers which template's it is,
// so that it can be handed back without naming its pool.
class PoolDictionary {
public:
    explicit PoolDictionary(std::vector<Ref<GameObject>> _trans_og);

    // A copy of template _key; none for a key outside the list or a template that is gone.
    GameObject* GetCacheTrans(int _key);
    // Returns a copy to its template's pool; an object it never handed out is left alone.
    void ReturnCache(GameObject* _trans);
    int GetTotalCount() const;

    std::vector<Ref<GameObject>> trans_og;
    std::map<int, Pool> dic_pool;
    std::map<Ref<GameObject>, int> dic_key;
};

} // namespace mb
