// Cat and kitten bodies: the rig the game finds its bones by, the shape and materials by cat type,
// the ears under headgear and the once-made shadow.
#include "CatsFixture.h"
#include "cats/AnimationListener.h"
#include "cats/CatBody.h"
#include "cats/CatBones.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/AssetManager.h"

namespace mb {
namespace {

using Part = CatBones::Unit_BodyParts;

constexpr int Ginger = 23, Calico = 26, Siamese = 14, Snow = 36, Slate = 51;

class CatBodyTest : public CatsFixture {};

std::string NameOf(GameObject* object) {
    return object ? object->GetName() : "(none)";
}

TEST_F(CatBodyTest, TheRigKeepsTheBonePathsAndChildOrders) {
    for (bool kitten : {false, true}) {
        SCOPED_TRACE(kitten ? "kitten" : "cat");
        std::shared_ptr<Unit> unit = Body(Ginger, kitten);
        ASSERT_TRUE(unit->_body);
        GameObject& body = *unit->_body;
        EXPECT_EQ(NameOf(body.TryGetChild(0)), "Bip001");
        EXPECT_NE(CatBody::Fur(body), nullptr);
        EXPECT_EQ(unit->_bip.TryGet(), body.TryGetChild(0));
        EXPECT_NE(body.Find("d_l"), nullptr);
        EXPECT_NE(body.Find("d_obj"), nullptr);
        EXPECT_EQ(NameOf(CatBones::GetSpine0(body)), "Bip001 Spine");
        EXPECT_EQ(NameOf(CatBones::GetSpine1(body)), "Bip001 Spine1");
        EXPECT_EQ(NameOf(CatBones::GetSpine2(body)), "Bip001 Spine2");
        EXPECT_EQ(NameOf(CatBones::GetTailRoot(body)), "Bip001 Tail");
        EXPECT_EQ(NameOf(CatBones::GetTail(body, kitten)), kitten ? "Bip001 Tail2" : "Bip001 Tail3");
        EXPECT_EQ(NameOf(CatBones::GetLeftHand(body, kitten)), kitten ? "Bip001 L Finger0" : "d_l");
        EXPECT_EQ(NameOf(CatBones::GetRightHand(body, kitten)), kitten ? "Bip001 R Finger0" : "d_r");
        EXPECT_EQ(NameOf(CatBones::GetObjectParent(body)), "d_obj");
        // The tower always asks by the cat paths, a kitten too.
        EXPECT_EQ(NameOf(CatBones::GetUnit_BodyPartsTrans(body, Part::Left_Hand)), "d_l");
        EXPECT_EQ(CatBones::GetUnit_BodyPartsTrans(body, Part(99)), &body);
        // The spine holds the thighs, then Spine1; the head the eyes, the ears and the muzzle.
        GameObject* spine = CatBones::GetSpine0(body);
        ASSERT_NE(spine, nullptr);
        EXPECT_EQ(NameOf(spine->TryGetChild(0)), "Bip001 L Thigh");
        EXPECT_EQ(NameOf(spine->TryGetChild(1)), "Bip001 R Thigh");
        EXPECT_EQ(NameOf(spine->TryGetChild(2)), "Bip001 Spine1");
        GameObject* head = CatBones::GetHead(body);
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(unit->_headBone.TryGet(), head);
        EXPECT_EQ(NameOf(head->TryGetChild(1)), "Bip001 L Ear");
        EXPECT_EQ(NameOf(head->TryGetChild(2)), "Bip001 R Ear");
        GameObject* muzzle = head->TryGetChild(3);
        ASSERT_NE(muzzle, nullptr);
        EXPECT_EQ(NameOf(muzzle->TryGetChild(0)), "Bip001 Jaw Lower");
        EXPECT_EQ(NameOf(muzzle->TryGetChild(1)), "Bip001 Jaw Upper");
        // The right-hand point is looked up by the cat path, which a kitten's hand does not have.
        EXPECT_EQ(NameOf(unit->_rightHand.TryGet()), kitten ? "(none)" : "d_r");
    }
}

TEST_F(CatBodyTest, TheTypeShapesHeadNeckCheeksEarsAndTail) {
    for (int type : {Ginger, Calico, Siamese, Snow, Slate}) {
        SCOPED_TRACE(type);
        std::shared_ptr<Unit> unit = Body(type);
        const Entity_CatType::Param& row = *AssetManager::Instance().asset_catType.list.Find(type);
        GameObject& head = *unit->_headBone;
        // The look's shader swells the fur by the sheet's fatness, and the head shrinks to keep its size.
        const float fat = row.fatFactor;
        EXPECT_FLOAT_EQ(unit->_renderer->sharedMaterial()->GetFloat("_Fat", -1), fat);
        const float headScale = (1 - 4 * fat) * row.headSize / row.neckSize;
        EXPECT_NEAR(head.localScale().x, headScale, 1e-5f);
        EXPECT_NEAR(head.parent()->localScale().y, row.neckSize, 1e-5f);
        EXPECT_NEAR(head.GetChild(3)->localScale().z, row.cheekSize, 1e-5f);
        EXPECT_NEAR(head.GetChild(1)->localScale().x, row.earSizeX, 1e-5f);
        EXPECT_NEAR(head.GetChild(2)->localScale().y, row.earSizeY, 1e-5f);
        EXPECT_NEAR(CatBones::GetTailRoot(*unit->_body)->localScale().x, float(row.tail), 1e-5f);
    }
    EXPECT_NEAR(CatBones::GetHeadBoneSize(0.05f).y, 0.8f, 1e-6f);
    EXPECT_NEAR(CatBones::GetHeadTransSize(0.05f).z, 1 / 0.7f, 1e-5f);
}

// The eye layer swells as far as the fur round it, a kitten's too, whose model is smaller than the
// head space its eye layer is built in: else the finely drawn fur's face covers the eyes.
TEST_F(CatBodyTest, TheEyeLayerSwellsAsFarAsTheFur) {
    for (bool kitten : {false, true}) {
        SCOPED_TRACE(kitten ? "kitten" : "cat");
        std::shared_ptr<Unit> unit = Body(Snow, kitten);
        GameObject& body = *unit->_body;
        MeshRenderer* fur = CatBody::Fur(body);
        MeshRenderer* eyes = CatBody::EyeLayer(body);
        GameObject* head = CatBones::GetHead(body);
        ASSERT_TRUE(fur && eyes && head);
        Mat4 headRest{1};
        for (const MeshRenderer::Bone& bone : fur->bones())
            if (bone.object.TryGet() == head) headRest = bone.restInverse;
        // How far one unit of swelling reaches in the world, where each mesh is drawn.
        const float furReach = glm::length(Vec3((head->localToWorld() * headRest)[1]));
        const float eyeReach = glm::length(Vec3(eyes->transform().localToWorld()[1]));
        const float furSwell = fur->sharedMaterial()->GetFloat("_Fat", -1);
        ASSERT_GT(furSwell, 0);
        EXPECT_NEAR(eyes->sharedMaterial()->GetFloat("_Fat", -1) * eyeReach, furSwell * furReach, 1e-6f);
    }
}

TEST_F(CatBodyTest, EarsFoldUnderHeadgearAndComeBackAtTheTypesSize) {
    std::shared_ptr<Unit> unit = Body(Siamese);
    GameObject& head = *unit->_headBone;
    CatBones::HideEar(*unit, true);
    EXPECT_EQ(head.GetChild(1)->localScale(), Vec3(0));
    EXPECT_EQ(head.GetChild(2)->localScale(), Vec3(0));
    CatBones::HideEar(*unit, false);
    const Entity_CatType::Param& row = *unit->_asset;
    EXPECT_EQ(head.GetChild(2)->localScale(), Vec3(row.earSizeX, row.earSizeY, row.earSizeZ));
}

// The body material by the type's translucency, glow and rim: see-through wins over glow.
TEST_F(CatBodyTest, TheCoatsShaderFollowsTheTypesAlphaGlowAndRim) {
    struct Case {
        float alpha, glowFactor, rimFactor;
        const char* glowHash;
        const char* shader;
        bool shadow;
    };
    const Case cases[] = {
        {0.99f, 0, 0, "", "Custom/OutlineUnit", true},
        {0.98f, 0.5f, 0.3f, "FF0000", "Custom/OutlineUnit_Alpha", false},
        {1, 0.4f, 0, "", "Custom/OutlineUnit_GlowRimLight", true},
        {1, 0, 0.2f, "", "Custom/OutlineUnit_GlowRimLight", true},
        {1, 0, 0, "FFFFFF", "Custom/OutlineUnit", true},
        {1, 0, 0, "80FF80", "Custom/OutlineUnit_GlowRimLight", true},
    };
    auto& list = AssetManager::Instance().asset_catType.list;
    Entity_CatType::Param& row = const_cast<Entity_CatType::Param&>(*list.Find(Ginger));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shader);
        Entity_CatType::Param kept = row;
        row.alphaFactor = c.alpha;
        row.glowFactor = c.glowFactor;
        row.rimFactor = c.rimFactor;
        row.glowColorHash = c.glowHash;
        auto unit = std::make_shared<Unit>();
        unit->_data = Record(Ginger);
        UnitFactory::SpawnBody(*unit, 1, false);
        UnitFactory::SpawnShadow(*unit, false);
        EXPECT_EQ(unit->_renderer->sharedMaterial()->shader(), c.shader);
        EXPECT_EQ(unit->_shadow->activeSelf(), c.shadow);
        row = kept;
    }
}

TEST_F(CatBodyTest, NamesAndDisplayIndicesAndTheOutlineReadOnce) {
    auto kitten = std::make_shared<Unit>();
    kitten->_data = Record(Ginger, UnitData::KittyId);
    auto cat = std::make_shared<Unit>();
    cat->_data = Record(Ginger, UnitData::KittyId - 1);
    EXPECT_TRUE(kitten->IsKitty());
    EXPECT_EQ(kitten->DisplayIndex(), 0);
    EXPECT_FALSE(cat->IsKitty());
    EXPECT_EQ(cat->DisplayIndex(), 4999);
    EXPECT_EQ(Unit().DisplayIndex(), -1);
    EXPECT_FALSE(Unit().IsKitty());
    UnitFactory::SpawnBody(*kitten, 1, true);
    UnitFactory::SpawnShadow(*kitten, true);
    EXPECT_EQ(kitten->_body->GetName(), "Kitty_00");
    EXPECT_EQ(kitten->_shadow->GetName(), "Kitty_00_Shadow");
    const float width = UnitFactory::_outlineWidth;
    EXPECT_GT(width, 0);
    UnitFactory::SpawnBody(*cat, 2, false);
    EXPECT_EQ(cat->_body->GetName(), "Cat_4999");
    EXPECT_EQ(UnitFactory::_outlineWidth, width);
    EXPECT_FLOAT_EQ(cat->_renderer->sharedMaterial()->GetFloat("_OutlineWidth", 0), 2 * width);
}

// A kitten is built again after every trip: its shadow shrinks once and it blinks with one routine.
TEST_F(CatBodyTest, BuildingAKittenAgainNeitherShrinksItsShadowNorAddsABlink) {
    auto kitten = std::make_shared<Unit>();
    kitten->_data = Record(Ginger, UnitData::KittyId + 1);
    factory->SpawnKitty(kitten, false, 1);
    ASSERT_TRUE(kitten->_shadow);
    const Vec3 once = kitten->_shadow->localScale();
    const RoutineHandle blink = kitten->_twinkleCoroutine;
    for (int trip = 0; trip < 3; ++trip)
        factory->SpawnKitty(kitten, false, 1);
    EXPECT_EQ(kitten->_shadow->localScale(), once);
    EXPECT_EQ(kitten->_twinkleCoroutine, blink);
    EXPECT_TRUE(Routines::IsRunning(kitten->_twinkleCoroutine));
}

// The shadow follows the skeleton on the ground and never rises with the body.
TEST_F(CatBodyTest, TheShadowStaysOnTheGround) {
    std::shared_ptr<Unit> unit = Body(Ginger);
    UnitFactory::SpawnShadow(*unit, false);
    unit->_body->SetPosition(Vec3(1, 0.8f, 2));
    Frames(1);
    const Vec3 at = unit->_shadow->position();
    EXPECT_NEAR(at.x, unit->_bip->position().x, 1e-5f);
    EXPECT_NEAR(at.z, unit->_bip->position().z, 1e-5f);
    EXPECT_EQ(at.y, 0);
    unit->_body->SetPosition(Vec3(0, -1000, 0));
    Frames(1);
    EXPECT_EQ(unit->_shadow->position().y, -1000);
}

} // namespace
} // namespace mb
