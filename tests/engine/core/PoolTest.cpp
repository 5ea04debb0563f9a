// Pools of copies: what is handed out, in which order it comes back, and what is left alone.
#include "engine/core/Pool.h"
#include "EngineFixture.h"
#include "engine/core/PoolDictionary.h"

using namespace mb;
using namespace mb::test;

namespace {

std::vector<GameObject*> Objects(const std::vector<Ref<GameObject>>& refs) {
    std::vector<GameObject*> objects;
    for (const Ref<GameObject>& ref : refs)
        objects.push_back(ref.TryGet());
    return objects;
}

class Pools : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        og = GameObject::Create("icon_og");
        og->SetLocalPosition({3, 4, 0});
        GameObject::Create("price", og);
        og->SetActive(false);
        holder = GameObject::Create("set_food");
    }
    GameObject* og = nullptr;
    GameObject* holder = nullptr;
};

TEST_F(Pools, ACopyComesBackBeforeANewOneIsMade) {
    Pool pool(*og, holder);
    GameObject* a = pool.GetTransFromCache();
    GameObject* b = pool.GetTransFromCache();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_NE(a, og);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->parent(), holder);
    EXPECT_EQ(a->localPosition(), Vec3(3, 4, 0)) << "the template's own placement under the parent";
    ASSERT_NE(a->Find("price"), nullptr);
    EXPECT_FALSE(og->activeSelf()) << "the template itself is never shown";

    pool.ReturnCache(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(Objects(pool.trans_active), std::vector<GameObject*>({b}));
    EXPECT_EQ(pool.GetTransFromCache(), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(Objects(pool.trans_active), std::vector<GameObject*>({b, a}));
    EXPECT_EQ(pool.GetCount(), 2);
    EXPECT_EQ(holder->childCount(), 2);
}

TEST_F(Pools, ReturningAllHandsTheLastOutFirstAfterThoseCachedBefore) {
    Pool pool(*og, holder);
    GameObject* x = pool.GetTransFromCache();
    GameObject* a = pool.GetTransFromCache();
    GameObject* b = pool.GetTransFromCache();
    GameObject* c = pool.GetTransFromCache();
    pool.ReturnCache(x);
    pool.ReturnCacheAll();
    EXPECT_TRUE(pool.trans_active.empty());
    EXPECT_EQ(Objects(pool.trans_cache), std::vector<GameObject*>({x, c, b, a}));
    for (GameObject* copy : {x, c, b, a}) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(pool.GetTransFromCache(), copy);
    }
    EXPECT_EQ(pool.GetCount(), 4);
}

TEST_F(Pools, StrangersAndSecondReturnsChangeNothing) {
    Pool pool(*og, holder);
    Pool other(*og, holder);
    GameObject* mine = pool.GetTransFromCache();
    GameObject* theirs = other.GetTransFromCache();
    pool.ReturnCache(mine);
    pool.ReturnCache(mine);
    pool.ReturnCache(theirs);
    pool.ReturnCache(nullptr);
    EXPECT_EQ(Objects(pool.trans_cache), std::vector<GameObject*>({mine}));
    EXPECT_TRUE(theirs->activeSelf());
    EXPECT_EQ(pool.GetCount(), 1);
    // A cached copy that went with its scene is passed over for a new one.
    GameObject::DestroyImmediate(mine);
    GameObject* next = pool.GetTransFromCache();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, theirs);
    EXPECT_EQ(pool.GetCount(), 1);
}

TEST_F(Pools, TheParentShowsAndHidesEveryCopy) {
    Pool pool(*og, holder);
    GameObject* a = pool.GetTransFromCache();
    pool.ParentActive(false);
    EXPECT_FALSE(a->activeInHierarchy());
    pool.ParentActive(true);
    EXPECT_TRUE(a->activeInHierarchy());
    Pool loose(*og);
    GameObject* top = loose.GetTransFromCache();
    EXPECT_EQ(top->parent(), nullptr);
    loose.ParentActive(false);
    EXPECT_TRUE(top->activeInHierarchy());
}

TEST_F(Pools, ADictionaryKeepsAPoolPerTemplate) {
    GameObject* second = GameObject::Create("other_og");
    PoolDictionary pools({og, second});
    EXPECT_EQ(pools.GetTotalCount(), 0);
    GameObject* a = pools.GetCacheTrans(0);
    GameObject* b = pools.GetCacheTrans(1);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->Find("price"), nullptr);
    EXPECT_EQ(b->Find("price"), nullptr);
    EXPECT_EQ(pools.GetCacheTrans(2), nullptr);
    EXPECT_EQ(pools.GetCacheTrans(-1), nullptr);
    pools.ReturnCache(a);
    pools.ReturnCache(og);
    EXPECT_FALSE(a->activeSelf());
    GameObject* c = pools.GetCacheTrans(1);
    EXPECT_NE(c, a) << "a copy of the first template is never handed out for the second";
    EXPECT_NE(c, b);
    EXPECT_EQ(pools.GetCacheTrans(0), a) << "back from its own template's pool";
    EXPECT_EQ(pools.GetTotalCount(), 3);
    EXPECT_EQ(pools.dic_key.size(), 3u);
}

} // namespace
