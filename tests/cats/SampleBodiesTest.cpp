// The display bodies: dressed like a cat, shown one at a time among a screen's widgets, placed
// and parked, and a cat with no body of its own dressed without losing anything.
#include "ScreenCatsFixture.h"
#include "cats/CatBodies.h"
#include "cats/CatBones.h"
#include "cats/CatEquipment.h"
#include "cats/SampleMotion.h"
#include "collections/Equipment.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "stage/pets/Pet.h"

namespace mb {
namespace {

constexpr int Ginger = 23, SeeThrough = 36;
constexpr int ChefHat = 102, FrogHood = 103, Vest = 1;
// A balloon that floats beside its cat on a line.
constexpr int Balloon = 222;

class SampleBodiesTest : public ScreenCatsFixture {
protected:
    std::shared_ptr<Unit> Cat(int type, int index, std::initializer_list<int> equip = {}) {
        std::shared_ptr<Unit> unit = factory->SetUnit(Record(type, index));
        for (int item : equip)
            CatEquipment::ChangeEquip(*unit, item, false);
        return unit;
    }
    static Vec3 Ear(const SampleBody& body) { return body._earL->localScale(); }
};

TEST_F(SampleBodiesTest, TheScreenCatIsDressedLikeTheCatAndShownAlone) {
    std::shared_ptr<Unit> unit = Cat(Ginger, 1, {FrogHood, Vest});
    bodies().RefreshSampleCat(*unit, true, false);
    const SampleBody& shown = bodies().sampleBody_Cat;
    EXPECT_TRUE(shown._headTrans) << "the hat";
    EXPECT_EQ(Ear(shown), Vec3(0)) << "the hood folds the ears";
    EXPECT_EQ(shown._headBone->localScale(), unit->_headBone->localScale());
    EXPECT_EQ(shown._eyeTex, unit->_eyeTex);
    EXPECT_EQ(shown._bodyMat->shader(), unit->_renderer->sharedMaterial()->shader());
    EXPECT_EQ(shown._bodyMat->GetFloat("_AmbientFactor", -1), 0) << "screens are unlit";
    EXPECT_NE(shown._bodyMat, unit->_renderer->sharedMaterial()) << "a material of its own";
    EXPECT_EQ(shown._body->layer(), Canvas::UiLayer);
    EXPECT_EQ(shown._body->localPosition(), Vec3(0));
    EXPECT_EQ(bodies().sampleBody_Kitty._body->localPosition(), DEFINE::SAMPLEBODY_LOCALHIDE);
    EXPECT_EQ(shown._anim->currentState(), "idle0");

    // Taking the hood off shows the ears again on the next dressing; the field cat is untouched.
    CatEquipment::ChangeEquip(*unit, FrogHood, false);
    bodies().RefreshSampleCat(*unit, true, true);
    EXPECT_FALSE(bodies().sampleBody_Cat._headTrans);
    EXPECT_EQ(Ear(bodies().sampleBody_Cat), unit->_headBone->GetChild(1)->localScale());

    // A see-through cat's screen body is see-through too.
    std::shared_ptr<Unit> ghost = Cat(SeeThrough, 2);
    ASSERT_TRUE(ghost->_asset && ghost->_asset->Active_Alpha());
    bodies().RefreshSampleCat(*ghost, true, true);
    EXPECT_EQ(bodies().sampleBody_Cat._bodyMat->shader(), CatBones::Shader_Unit_Alpha());
}

TEST_F(SampleBodiesTest, AKittenIsShownOnTheKittenBodyRaisedToTheSameFloor) {
    auto data = Record(Ginger, UnitData::KittyId + 1);
    std::shared_ptr<Unit> kitten = std::make_shared<Unit>();
    kitten->_data = data;
    factory->kitties.push_back(kitten);
    bodies().RefreshSampleCat(*kitten, true, true);
    EXPECT_TRUE(bodies().sampleBody_Kitty._isKitty);
    EXPECT_EQ(bodies().sampleBody_Kitty._body->localPosition(), Vec3(0));
    EXPECT_EQ(bodies().sampleBody_Cat._body->localPosition(), DEFINE::SAMPLEBODY_LOCALHIDE);
    GameObject* holder = bodies().d_sampleBody->parent();
    GameObject* placed = bodies().SetSampleBodyTransform({0, 100, 0}, Quat(1, 0, 0, 0), false, 0, false);
    EXPECT_EQ(placed, bodies().sampleBody_Kitty._body.TryGet());
    EXPECT_NEAR(holder->localPosition().y, 100 + 19.6875f, 1e-3f);
    bodies().SetSampleBodyTransform({0, 100, 0}, Quat(1, 0, 0, 0), false, 0, true);
    EXPECT_NEAR(holder->position().y, 100, 1e-3f) << "a world place is not raised";
    // The usual call shows the cat.
    EXPECT_EQ(bodies().SetSampleCatTransform({0, 100, 0}, Quat(1, 0, 0, 0), false, 0, false),
              bodies().sampleBody_Cat._body.TryGet());
    EXPECT_NEAR(holder->localPosition().y, 100, 1e-3f);
}

// A floating pet stands beside the screen cat as an object of its own, under the same holder as the
// two bodies: shown with the cat, gone while the kitten body is shown instead.
TEST_F(SampleBodiesTest, AFloatingPetBesideTheScreenCatComesAndGoesWithIt) {
    auto owned = std::make_shared<EquipData>();
    owned->_assetIndex = Balloon;
    owned->_level = 1;
    Equipment::Instance().GetEquipDataAll().push_back(owned);
    std::shared_ptr<Unit> unit = Cat(Ginger, 1, {Balloon});
    bodies().RefreshSampleCat(*unit, true, false);
    GameObject* pet = bodies().sampleBody_Cat._acceTrans.TryGet();
    ASSERT_TRUE(pet && pet->GetComponent<Pet>());
    ASSERT_FALSE(pet->IsChildOf(*bodies().sampleBody_Cat._body)) << "a companion of its own";
    bodies().SetSampleBody_Active(true);
    EXPECT_FALSE(pet->activeSelf()) << "the kitten is shown without the cat's pet";
    bodies().SetSampleBody_Active(false);
    EXPECT_TRUE(pet->activeSelf());
}

// A screen puts the bodies among its widgets; parking takes them back to the scene root, so that
// the screen going away leaves them whole.
TEST_F(SampleBodiesTest, ParkingTakesTheBodiesBackFromAScreen) {
    GameObject* screen = GameObject::Create("screen");
    screen->AddComponent<Panel>();
    bodies().SetSampleBodyParent(screen);
    bodies().SetSampleCatTransform({0, -200, 0}, Quat(1, 0, 0, 0), false, 0, false);
    GameObject* holder = bodies().d_sampleBody->parent();
    EXPECT_EQ(holder->parent(), screen);
    bodies().Park();
    EXPECT_EQ(holder->parent(), nullptr);
    GameObject::Destroy(screen);
    Frames(1);
    EXPECT_TRUE(bodies().IsReady());
}

// A cat kept in storage has no body: one is built for the dressing and only its nodes are removed
// again, so the cat stays as it was (no body, its rest work and any offered mission kept).
TEST_F(SampleBodiesTest, ACatWithoutABodyIsDressedFromABodyBuiltForTheMoment) {
    auto unit = std::make_shared<Unit>();
    unit->_data = Record(Ginger, 3);
    unit->_data->_equipSlot = {ChefHat, Vest, 0, 0};
    factory->units.push_back(unit);
    auto rest = std::make_shared<Work>();
    unit->_restWork = rest;
    bodies().RefreshSampleCat(*unit, true, true);
    EXPECT_FALSE(unit->_body);
    EXPECT_FALSE(unit->_shadow);
    EXPECT_FALSE(unit->_restWork.expired());
    EXPECT_TRUE(bodies().sampleBody_Cat._headTrans) << "the chef's hat";
    EXPECT_FALSE(unit->_eyeTex[0].empty());
    EXPECT_EQ(bodies().sampleBody_Cat._eyeTex, unit->_eyeTex);
}

TEST_F(SampleBodiesTest, BeforeTheBodiesAreMadeNothingIsPlaced) {
    SampleBodies lone;
    EXPECT_EQ(lone.SetSampleBodyTransform({0, 0, 0}, Quat(1, 0, 0, 0), false, 0, false), nullptr);
}

} // namespace
} // namespace mb
