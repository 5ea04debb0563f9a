// The cat screens in the tower: what they put on the stand-in cat reaches the same cat walking on
// the shown floor, a piece worn by another cat leaves it, portraits come back after a change, the
// screen body shows one of the floor's cats, and the cat screen keeps to what the tower has.
#include "TowerFixture.h"
#include "cats/CatBodies.h"
#include "cats/CatBody.h"
#include "cats/CatEquipment.h"
#include "cats/Portraits.h"
#include "cats/SampleBodies.h"
#include "cats/UnitFactory.h"
#include "collections/Equipment.h"
#include "economy/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "foundation/AssetManager.h"
#include "tower/SpawnTower.h"
#include "tower/UI_Tower.h"
#include "ui/framework/UI_Control.h"

#include <set>

namespace mb {
namespace {

constexpr int Hat = 102, OtherHat = 104;

class TowerCatScreenTest : public TowerFixture {
protected:
    // Cats on floor 1, then one living in the forest; the two hats are theirs. Cat k wears what
    // hats[k] says (0: nothing) before the tower opens.
    void OpenWithCats(int inTower, std::vector<int> hats = {}) {
        DataManager& dm = DataManager::Instance();
        dm.ResetAllData();
        for (int k = 0; k <= inTower; ++k) {
            std::shared_ptr<UnitData> cat = dm.AddUnitData(1 + k, 0, k == 0);
            cat->_equipSlot.resize(4, 0);
            if (size_t(k) < hats.size()) cat->_equipSlot[0] = hats[size_t(k)];
            cat->_catTowerFloor = k < inTower ? 1 : 0;
            cats.push_back(cat);
        }
        for (int index : {Hat, OtherHat})
            if (std::shared_ptr<EquipData> record = Equipment::Instance().GetEquipData(*Row(index)))
                record->_level = 1;
        dm.AddLayerData(1);
        dm.loadDataComplete = true;
        Enter("cattower");
        Frames(3);
        manager = Tower_Manager::Instance();
        ASSERT_NE(manager, nullptr);
        owner = SpawnTower::Instance();
        ASSERT_NE(owner, nullptr);
        for (int frame = 0; frame < 60 && !owner->PortraitsDone(); ++frame)
            Frames(1);
    }

    static const Entity_Equip::Param* Row(int index) {
        return AssetManager::Instance().asset_equip.list.Find(index);
    }

    // The stand-in dressed as cat k, as the Tower Cats list does before it opens the cat screen.
    Unit& StandIn(int k) {
        owner->unitFactory->Set_CatTowerDummyUnit(cats[size_t(k)], owner->DummyUnit());
        return *owner->DummyUnit();
    }
    Unit& Walking(int k) {
        std::shared_ptr<Unit> cat = SpawnTower::TowerCat(cats[size_t(k)]->_index);
        EXPECT_TRUE(cat) << "cat " << k << " walks on the shown floor";
        return *cat;
    }
    static const Mesh* Fur(const Unit& unit) { return CatBody::Fur(*unit._body)->mesh().get(); }

    std::vector<std::shared_ptr<UnitData>> cats;
    SpawnTower* owner = nullptr;
};

TEST_F(TowerCatScreenTest, AHatPutOnInTheCatScreenIsWornByThatCatWalkingInTheTower) {
    OpenWithCats(2);
    const Mesh* bare = Fur(Walking(0));
    const Mesh* neighbour = Fur(Walking(1));
    ASSERT_FALSE(Walking(0)._headTrans);
    CatBodies::ChangeEquip(StandIn(0), Row(Hat), true);
    EXPECT_EQ(cats[0]->_equipSlot[0], Hat);
    EXPECT_TRUE(Walking(0)._headTrans) << "the walking cat wears the hat";
    EXPECT_NE(Fur(Walking(0)), bare);
    EXPECT_EQ(Fur(Walking(1)), neighbour) << "another cat is not touched";
    // The same hat again takes it off.
    CatBodies::ChangeEquip(StandIn(0), Row(Hat), true);
    EXPECT_EQ(cats[0]->_equipSlot[0], 0);
    EXPECT_FALSE(Walking(0)._headTrans);
    EXPECT_EQ(Fur(Walking(0)), bare);
}

TEST_F(TowerCatScreenTest, TakingAllOffInTheWardrobeUndressesTheWalkingCatAndTheWardrobesCat) {
    OpenWithCats(2, {Hat, OtherHat});
    const Mesh* neighbour = Fur(Walking(1));
    UI_Control::Instance().UIOn_EquipInven(owner->DummyUnit(), 0);
    Frames(2);
    CatBodies::UnEquipAndRefreshBody(StandIn(0), true);
    EXPECT_EQ(cats[0]->_equipSlot[0], 0);
    EXPECT_FALSE(Walking(0)._headTrans);
    EXPECT_EQ(Fur(Walking(0)), CatBody::FurMesh(false, CatEquipment::LookOf(Walking(0))).get())
        << "drawn bare";
    EXPECT_EQ(Fur(Walking(1)), neighbour);
    Frames(2);
    EXPECT_EQ(CatBody::Fur(*owner->sampleBody_Cat._body)->mesh(),
              CatBody::FurMesh(false, CatEquipment::LookOf(*owner->DummyUnit())))
        << "the wardrobe's cat is dressed as the stand-in now is";
}

TEST_F(TowerCatScreenTest, APieceTakenFromAnotherCatLeavesItsRecordAndTheCatWalkingThere) {
    // Cat 1 walks in the hat, the forest cat wears the other one.
    OpenWithCats(2, {0, Hat, OtherHat});
    const int wearer = cats[1]->_index;
    ASSERT_TRUE(Walking(1)._headTrans);
    ASSERT_TRUE(owner->Cached(wearer));
    CatBodies::ChangeEquip(StandIn(0), Row(Hat), true);
    EXPECT_EQ(cats[0]->_equipSlot[0], Hat);
    EXPECT_EQ(cats[1]->_equipSlot[0], 0) << "one cat wears a piece at a time";
    EXPECT_FALSE(Walking(1)._headTrans) << "and the cat walking in it is drawn without it";
    EXPECT_FALSE(owner->Cached(wearer)) << "its portrait is drawn again";
    // A cat outside the tower gives its piece up too.
    CatBodies::ChangeEquip(StandIn(1), Row(OtherHat), true);
    EXPECT_EQ(cats[1]->_equipSlot[0], OtherHat);
    EXPECT_EQ(cats[2]->_equipSlot[0], 0);
    EXPECT_TRUE(Walking(1)._headTrans);
}

TEST_F(TowerCatScreenTest, APortraitLetGoIsDrawnAgainWhenAskedForAndShowsTheNewLook) {
    OpenWithCats(1);
    const int index = cats[0]->_index;
    const std::shared_ptr<UiTexture> first = owner->Cached(index);
    ASSERT_TRUE(first) << "every cat's portrait was drawn on entering";
    CatBodies::ChangeEquip(StandIn(0), Row(Hat), true);
    EXPECT_FALSE(owner->Cached(index)) << "a change lets the portrait go";
    auto* widget = GameObject::Create("portrait")->AddComponent<TextureWidget>();
    owner->GetPortrait(index, widget);
    Frames(3);
    ASSERT_TRUE(owner->Cached(index));
    EXPECT_NE(owner->Cached(index), first);
    EXPECT_EQ(widget->texture(), owner->Cached(index));
    // No record, no picture.
    owner->GetPortrait(9999, widget);
    Frames(3);
    EXPECT_FALSE(owner->Cached(9999));
}

TEST_F(TowerCatScreenTest, TheScreenBodyShowsOneOfTheFloorsCatsChosenOnce) {
    OpenWithCats(3);
    EXPECT_EQ(UI_Tower::Instance()->SampleCat()._body.TryGet(), owner->sampleBody_Cat._body.TryGet())
        << "the HUD holds the screen body";
    std::set<int> floor;
    for (int k = 0; k < 3; ++k)
        floor.insert(cats[size_t(k)]->_index);
    // The first screen to open parks the body, which chooses.
    UI_Control::Instance().UIOn_CatTower_CatArrange();
    Frames(2);
    const int chosen = owner->LastUnitIndex();
    EXPECT_TRUE(floor.count(chosen)) << chosen;
    UI_Control::Instance().CloseAllUI();
    Frames(2);
    owner->Park();
    EXPECT_EQ(owner->LastUnitIndex(), chosen) << "later placings keep the cat chosen first";
}

TEST_F(TowerCatScreenTest, TheCatScreenInTheTowerHidesTheForestsButtonsAndTellsTheFloor) {
    OpenWithCats(1);
    auto shown = [](const char* path) {
        GameObject* screen = UI_Control::Instance().GetUIObj(eGUISetID::UnitInfo);
        GameObject* part = screen ? screen->Find(path) : nullptr;
        return part && part->activeInHierarchy();
    };
    auto floorText = [] {
        GameObject* screen = UI_Control::Instance().GetUIObj(eGUISetID::UnitInfo);
        return screen->Find("window/tower_info/txt")->GetComponent<Label>()->Text();
    };
    for (int k : {0, 1}) {
        StandIn(k);
        UI_Control::Instance().UIOn_UnitInfo(owner->DummyUnit());
        Frames(3);
        EXPECT_FALSE(shown("window/set_equip/bt_units")) << "no jobs to swap in the tower";
        EXPECT_FALSE(shown("window/set_heart/bt_heartInfo"));
        EXPECT_FALSE(shown("window/tabs"));
        EXPECT_TRUE(shown("window/tower_info"));
        EXPECT_EQ(floorText(),
                  k == 0 ? "Lives on floor 1 of the tower" : "Lives in the forest, not in the tower");
        UI_Control::Instance().CloseAllUI();
        Frames(2);
    }
}

} // namespace
} // namespace mb
