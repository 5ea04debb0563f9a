/*
 * Holds the lists of ResourceManager against the sheets whose rows index them and against the
 * shipped content files, then tests how ground materials are built, shared and replaced by a
 * fallback. The fixture resets the engine around each test and turns faults still on record into
 * failures, so a lookup that only logs a problem fails too.
 */
#include "foundation/ResourceManager.h"
#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "foundation/AssetManager.h"

#include <gtest/gtest.h>
#include <string>

using namespace mb;

namespace {

class ResourceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Faults::Clear();
    }
    // The faults have to be read before Clear empties the record. ADD_FAILURE doesn't return, so
    // all of them are listed and the reset below still runs.
    void TearDown() override {
        for (const auto& entry : Faults::Entries())
            ADD_FAILURE() << Faults::Describe(entry);
        Engine::Reset();
        Faults::Clear();
    }
};

TEST_F(ResourceManagerTest, TheShippedListsCoverEveryRowThatIndexesThem) {
    ResourceManager& resources = ResourceManager::Instance();
    AssetManager& sheets = AssetManager::Instance();
    // Coats are read by cat type, tracks by music row, ground pictures by theme.
    EXPECT_EQ(resources.bodyTex.size(), sheets.asset_catType.list.size());
    EXPECT_EQ(resources.clip_bgm.size(), sheets.asset_bgm.list.size());
    for (const auto* theme : sheets.asset_theme.list) {
        // Strictly greater because the index counts from zero: theme 6 needs at least 7 pictures.
        // A negative index turns into a huge size_t and fails as well.
        EXPECT_GT(resources.tex_groundBase.size(), size_t(theme->index));
        EXPECT_GT(resources.mat_groundBack.size(), size_t(theme->back_matIndex));
    }
    EXPECT_GE(resources.tex_eyeType.size(), 7u);
    EXPECT_GE(resources.tex_eye.size(), 4u);
    EXPECT_EQ(resources.edge_base.size(), 7u);
    for (const std::string& coat : resources.bodyTex)
        EXPECT_TRUE(Content::Exists("models/tiles/" + coat + ".body.svg")) << "bodyTex names coat " << coat;
    for (const auto& list : {resources.tex_eye, resources.tex_eyeType})
        for (const std::string& eyes : list)
            EXPECT_TRUE(Content::Exists("models/tiles/" + eyes + ".svg"))
                << "an eye list names tile " << eyes;
    for (const std::string& track : resources.clip_bgm)
        EXPECT_TRUE(Content::Exists("audio/music/" + track + ".abc")) << track;
    for (const auto& list : {resources.tex_groundBase, resources.tex_groundBase_2, resources.tex_groundBack})
        for (const std::string& picture : list)
            EXPECT_TRUE(Content::Exists(picture)) << picture;
}

TEST_F(ResourceManagerTest, GroundMaterialsAreBuiltOncePerThemeAndPart) {
    ResourceManager& resources = ResourceManager::Instance();
    auto base = resources.GetMat_GroundBase(2, 0);
    ASSERT_TRUE(base);
    // Equal handles show that the second call found the material of the first instead of building
    // another.
    EXPECT_EQ(base, resources.GetMat_GroundBase(2, 0));
    EXPECT_NE(base, resources.GetMat_GroundBase(2, 1));
    EXPECT_NE(base, resources.GetMat_GroundBack(2));
    EXPECT_NE(resources.GetMat_GroundBack(2), resources.GetMat_Wave(2));
    const auto* theme = resources.GetThemeAsset(2);
    ASSERT_NE(theme, nullptr);
    EXPECT_FLOAT_EQ(base->GetFloat("_Grass"), theme->grassFactor);
    // The fallback of -1 differs from the expected 0, so this passes only if the back material
    // really carries a _Grass of 0.
    EXPECT_FLOAT_EQ(resources.GetMat_GroundBack(2)->GetFloat("_Grass", -1), 0);
    EXPECT_TRUE(base->GetTexture("_MainTex"));
    EXPECT_EQ(ResourceManager::GetThemeMatId(3, 2), 320);
}

TEST_F(ResourceManagerTest, AThemePastThePicturesTakesTheLastAndAMissingThemeTheFirstMaterial) {
    ResourceManager& resources = ResourceManager::Instance();
    // Cut to two pictures before the first request for theme 5, since a material already built
    // would be handed out again with its old picture. Index 5 then falls back to entry 1.
    resources.tex_groundBase = {"ground/ground0.svg", "ground/ground1.svg"};
    auto last = resources.LoadTexture("ground/ground1.svg", ResourceManager::GroundTextureSize);
    EXPECT_EQ(resources.GetMat_GroundBase(5, 0)->GetTexture("_MainTex"), last);
    // Three different missing themes through three different getters: equal results show one
    // shared fallback, not a material kept per theme.
    auto none = resources.GetMat_GroundBase(99, 0);
    EXPECT_EQ(none, resources.GetMat_GroundBack(98));
    EXPECT_EQ(none, resources.GetMat_Wave(97));
    EXPECT_EQ(resources.GetEdgeTrans(4, 6), "edge6");
    // An edge past the end gives an empty name and must leave no fault, or TearDown would fail the
    // test.
    EXPECT_EQ(resources.GetEdgeTrans(4, 7), "");
}

TEST_F(ResourceManagerTest, ASecondRegistryRemovesItselfAndTheFirstStays) {
    ResourceManager& first = ResourceManager::Instance();
    GameObject* second = GameObject::Create("another");
    second->AddComponent<ResourceManager>();
    // The removal is looked for only after a frame has run, not straight after AddComponent.
    Engine::Frame(1.0 / 30, false);
    EXPECT_EQ(&ResourceManager::Instance(), &first);
    EXPECT_EQ(GameObject::FindInScenes("another"), nullptr);
    EXPECT_TRUE(GameObject::FindInScenes(ResourceManager::TemplatePath));
}

} // namespace
