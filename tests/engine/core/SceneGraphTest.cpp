#include "EngineFixture.h"
#include "engine/core/Layers.h"

using namespace mb;
using namespace mb::test;

TEST_F(EngineTest, ReparentingKeepsWorldPoseAndScale) {
    GameObject* a = GameObject::Create("a");
    a->SetLocalPosition({1, 2, 3});
    a->SetLocalEulerAngles({0, 90, 0});
    a->SetLocalScale({2, -2, 2});
    GameObject* b = GameObject::Create("b");
    b->SetPosition({5, 0, 0});
    b->SetRotation(math::Euler(10, 20, 30));
    Vec3 before = b->position();
    Quat rotationBefore = b->rotation();
    b->SetParent(a);
    EXPECT_TRUE(math::Approximately(b->position(), before));
    EXPECT_TRUE(math::Approximately(b->rotation(), rotationBefore));
    EXPECT_TRUE(math::Approximately(b->lossyScale(), Vec3(1)));
    b->SetParent(nullptr, false);
    EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(EngineTest, ChildOrderLookupAndActivation) {
    GameObject* root = GameObject::Create("root");
    GameObject* first = GameObject::Create("first child", root);
    GameObject* hidden = GameObject::Create("hidden", root);
    GameObject* last = GameObject::Create("last", root);
    hidden->SetActive(false);
    EXPECT_EQ(root->childCount(), 3);
    EXPECT_EQ(root->GetChild(1), hidden);
    last->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0), last);
    EXPECT_EQ(first->GetSiblingIndex(), 1);
    GameObject* deep = GameObject::Create("deep one", hidden);
    EXPECT_EQ(root->Find("hidden/deep one"), deep);
    EXPECT_TRUE(deep->activeSelf());
    EXPECT_FALSE(deep->activeInHierarchy());
    EXPECT_EQ(GameObject::FindInScenes("deep one"), nullptr); // only active objects are found by name
    hidden->SetActive(true);
    EXPECT_EQ(GameObject::FindInScenes("root/hidden/deep one"), deep);
    EXPECT_EQ(root->TryGetChild(7), nullptr);
    EXPECT_EQ(Faults::Count(), 0u);
    EXPECT_EQ(root->GetChild(7), nullptr);
    EXPECT_EQ(Faults::Count(), 1u);
}

TEST_F(EngineTest, PersistentObjectsSurviveASceneChange) {
    WriteContent("scenes/next.xml", "<scene><object name='n'/></scene>");
    GameObject* keeper = GameObject::Create("keeper");
    GameObject::DontDestroyOnLoad(keeper);
    Ref<GameObject> lost = GameObject::Create("lost");
    Ref<GameObject> kept = keeper;
    bool finished = false;
    SceneManager::LoadScene("next", [&] { finished = true; });
    EXPECT_TRUE(lost); // the load waits for the frame's end
    Frames(1);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(kept);
    EXPECT_EQ(SceneManager::ActiveName(), "next");
}

TEST_F(EngineTest, RefsAreMapKeysAndGoStale) {
    std::unordered_map<Ref<GameObject>, int> seen;
    GameObject* a = GameObject::Create("a");
    seen[a] = 1;
    Ref<GameObject> ref = a;
    EXPECT_EQ(seen[ref], 1);
    GameObject::DestroyImmediate(a);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.TryGet(), nullptr);
    GameObject* b = GameObject::Create("b"); // may reuse the slot, never the generation
    EXPECT_FALSE(ref);
    EXPECT_NE(Ref<GameObject>(b), ref);
}

TEST_F(EngineTest, LayersByNumberAndName) {
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::LayerToName(2), "Ignore Raycast");
    EXPECT_EQ(Layers::NameToLayer("Nowhere"), -1);
    Layers::SetName(9, "Works");
    EXPECT_EQ(Layers::GetMask({"UI", "Works", "Nowhere"}), (1u << 5) | (1u << 9));
    WriteContent("templates/Layered.xml",
                 "<template><object name='a' layer='Works'><object name='b' layer='5'/></object></template>");
    GameObject* a = Templates::Instantiate("Layered");
    EXPECT_EQ(a->layer(), 9);
    EXPECT_EQ(a->Find("b")->layer(), 5);
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(EngineTest, MovesAboveAndBelowReachEveryPartInAnyOrder) {
    GameObject* top = GameObject::Create("top");
    GameObject* middle = GameObject::Create("middle", top);
    GameObject* bottom = GameObject::Create("bottom", middle);
    bottom->SetLocalPosition({0, 0, 1});
    EXPECT_TRUE(math::Approximately(bottom->position(), Vec3(0, 0, 1)));
    uint64_t seen = bottom->poseVersion();
    // The middle moves and, before anything below is read again, the top too; then the top alone
    // is read and moves once more.
    middle->SetLocalPosition({0, 1, 0});
    top->SetLocalPosition({1, 0, 0});
    EXPECT_GT(bottom->poseVersion(), seen);
    EXPECT_TRUE(math::Approximately(bottom->position(), Vec3(1, 1, 1)));
    seen = bottom->poseVersion();
    EXPECT_TRUE(math::Approximately(top->position(), Vec3(1, 0, 0)));
    top->SetLocalPosition({2, 0, 0});
    top->SetLocalPosition({3, 0, 0});
    EXPECT_GT(bottom->poseVersion(), seen);
    EXPECT_TRUE(math::Approximately(middle->position(), Vec3(3, 1, 0)));
    EXPECT_TRUE(math::Approximately(bottom->position(), Vec3(3, 1, 1)));
}
