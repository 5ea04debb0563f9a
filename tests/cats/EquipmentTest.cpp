// What a cat wears: hats over the ears, a garment over the fur, pieces that change hands, and the
// blinking eyes.
#include "collections/Equipment.h"
#include "CatsFixture.h"
#include "cats/CatAccessories.h"
#include "cats/CatBones.h"
#include "cats/CatEquipment.h"
#include "cats/CatLooks.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "foundation/AssetManager.h"
#include "foundation/ResourceManager.h"

#include <set>

namespace mb {
namespace {

constexpr int Ginger = 29;
// A chef's hat that leaves the ears out, a hood that hides them, and a vest.
constexpr int ChefHat = 102, FrogHood = 103, Vest = 1, RoundGlasses = 201;
// A hat that hides the ears and an accessory worn on the head.
constexpr int HidingHat = 110;

class CatEquipmentTest : public CatsFixture {
protected:
    std::shared_ptr<Unit> Cat(int index) {
        std::shared_ptr<Unit> unit = factory->SetUnit(Record(Ginger, index));
        EXPECT_TRUE(unit->_body);
        return unit;
    }
    static Vec3 Ear(const Unit& unit) { return unit._headBone->GetChild(1)->localScale(); }
    static int Slot(const Unit& unit, int slot) { return unit._data->_equipSlot[size_t(slot)]; }
    static void Own(int index, int level) {
        auto record = std::make_shared<EquipData>();
        record->_assetIndex = index;
        record->_level = level;
        Equipment::Instance().GetEquipDataAll().push_back(record);
    }
};

// At a place where the cat works bare-headed, the hat goes and the accessory shows; with the hat
// back, a hat that hides accessories hides one on the head, and not one that stands on its own.
TEST_F(CatEquipmentTest, AtWorkTheHatAndAnAccessoryItHidesTakeTurns) {
    for (bool onHead : {true, false}) {
        SCOPED_TRACE(onHead);
        std::shared_ptr<Unit> unit = Cat(1);
        CatEquipment::ChangeEquip(*unit, HidingHat, false);
        ASSERT_TRUE(unit->_headTrans);
        GameObject* head = CatBones::GetHead(*unit->_body);
        ASSERT_TRUE(head);
        GameObject* worn = GameObject::Create("acce", onHead ? head : nullptr);
        unit->_acceTrans = Ref<GameObject>(worn);

        worn->SetActive(false);
        CatEquipment::ViewHead_DoWork(*unit, false);
        EXPECT_FALSE(unit->_headTrans->activeSelf());
        EXPECT_TRUE(worn->activeSelf());
        worn->SetActive(onHead);
        CatEquipment::ViewHead_DoWork(*unit, true);
        EXPECT_TRUE(unit->_headTrans->activeSelf());
        EXPECT_EQ(worn->activeSelf(), !onHead);
        GameObject::Destroy(worn);
    }
}

TEST_F(CatEquipmentTest, AHatThatHidesTheEarsFoldsThemAndTakingItOffBringsThemBack) {
    std::shared_ptr<Unit> unit = Cat(1);
    const Vec3 ears = Ear(*unit);
    CatEquipment::ChangeEquip(*unit, ChefHat, false);
    EXPECT_EQ(Slot(*unit, CatEquipment::Hat), ChefHat);
    EXPECT_EQ(Ear(*unit), ears);
    EXPECT_TRUE(unit->_headTrans);
    EXPECT_EQ(CatEquipment::LookOf(*unit).hat, "equip102");
    CatEquipment::ChangeEquip(*unit, FrogHood, false);
    EXPECT_EQ(Ear(*unit), Vec3(0));
    // Equipping the piece worn takes it off.
    CatEquipment::ChangeEquip(*unit, FrogHood, false);
    EXPECT_EQ(Slot(*unit, CatEquipment::Hat), 0);
    EXPECT_EQ(Ear(*unit), ears);
    EXPECT_FALSE(unit->_headTrans);
    EXPECT_EQ(CatEquipment::LookOf(*unit).hat, "");
}

// Every hat on the shelf has a model of its own that a cat and a kitten wear, the ears folded where
// its row says; dressing builds the fur with the hat merged in, so a broken model shows as a fault.
TEST_F(CatEquipmentTest, EveryHatIsWornByACatAndByAKitten) {
    for (bool kitten : {false, true}) {
        std::shared_ptr<Unit> unit = Body(Ginger, kitten);
        const Vec3 ears = Ear(*unit);
        for (const Entity_Equip::Param* row : AssetManager::Instance().asset_equip.list.Rows()) {
            if (row->K_type() != EquipTypeKind::hat) continue;
            SCOPED_TRACE(row->resName + (kitten ? " on a kitten" : " on a cat"));
            CatEquipment::ChangeEquip(*unit, row->index, false);
            EXPECT_EQ(CatEquipment::LookOf(*unit).hat, row->resName);
            EXPECT_TRUE(unit->_headTrans);
            EXPECT_EQ(Ear(*unit), row->is_hideEar() ? Vec3(0) : ears);
        }
    }
}

// Every garment on the shelf is a tile of its own laid over the fur of a cat and of a kitten; a
// missing tile shows as a fault.
TEST_F(CatEquipmentTest, EveryGarmentIsWornByACatAndByAKitten) {
    std::set<std::string> tiles;
    for (bool kitten : {false, true}) {
        std::shared_ptr<Unit> unit = Body(Ginger, kitten);
        for (const Entity_Equip::Param* row : AssetManager::Instance().asset_equip.list.Rows()) {
            if (row->K_type() != EquipTypeKind::cloth || row->index == 0) continue;
            SCOPED_TRACE(row->resName + (kitten ? " on a kitten" : " on a cat"));
            CatEquipment::ChangeEquip(*unit, row->index, false);
            EXPECT_EQ(CatEquipment::LookOf(*unit).cloth, "cloth/" + row->resName);
            tiles.insert(CatEquipment::LookOf(*unit).cloth);
        }
    }
    EXPECT_EQ(tiles.size(), 83u);
}

// Every accessory has a model of its own. One worn on the head or a spine bone is merged into the
// fur of a cat and of a kitten on its bone; a floating pet or a ride is an object of its own, built
// here whole.
TEST_F(CatEquipmentTest, EveryAccessoryIsWornByACatAndByAKitten) {
    int worn = 0;
    for (bool kitten : {false, true}) {
        std::shared_ptr<Unit> unit = Body(Ginger, kitten);
        for (const Entity_Equip::Param* row : AssetManager::Instance().asset_equip.list.Rows()) {
            if (row->K_type() != EquipTypeKind::accessory) continue;
            SCOPED_TRACE(row->resName + (kitten ? " on a kitten" : " on a cat"));
            ASSERT_TRUE(Models::Exists(row->resName));
            CatEquipment::ChangeEquip(*unit, row->index, false);
            EXPECT_EQ(CatEquipment::AcceHideValue(*unit), row->hideAcce);
            const CatAccessories::Place place = CatAccessories::PlaceOf(row->hideAcce);
            if (const char* bone = CatAccessories::BoneOf(place)) {
                EXPECT_EQ(CatEquipment::LookOf(*unit).acce, row->resName);
                ASSERT_TRUE(unit->_acceTrans);
                EXPECT_EQ(unit->_acceTrans->GetName(), bone);
                ++worn;
            } else {
                EXPECT_TRUE(place == CatAccessories::Place::Pet || place == CatAccessories::Place::Ride);
                GameObject::Destroy(Models::Instantiate(row->resName));
            }
        }
    }
    EXPECT_EQ(worn, 2 * 60);
}

// Every friend has a model of its own, standing on the ground beside its cat or kitten.
TEST_F(CatEquipmentTest, EveryFriendHasAModelOfItsOwn) {
    std::set<std::string> models;
    for (bool kitten : {false, true}) {
        std::shared_ptr<Unit> unit = Body(Ginger, kitten);
        for (const Entity_Equip::Param* row : AssetManager::Instance().asset_equip.list.Rows()) {
            if (row->K_type() != EquipTypeKind::friends) continue;
            SCOPED_TRACE(row->resName + (kitten ? " with a kitten" : " with a cat"));
            ASSERT_TRUE(Models::Exists(row->resName));
            CatEquipment::ChangeEquip(*unit, row->index, false);
            EXPECT_EQ(Slot(*unit, CatEquipment::Friends), row->index);
            GameObject::Destroy(Models::Instantiate(row->resName));
            models.insert(row->resName);
        }
    }
    EXPECT_EQ(models.size(), 40u);
}

// Every cat type wears a coat of its own, all of whose tiles are drawn.
TEST_F(CatEquipmentTest, EveryBreedHasItsOwnCoat) {
    std::set<std::string> coats;
    for (const auto* type : AssetManager::Instance().asset_catType.list.Rows()) {
        SCOPED_TRACE(type->resName);
        std::shared_ptr<Unit> unit = Body(type->index);
        const std::string coat = CatEquipment::LookOf(*unit).coat;
        EXPECT_EQ(coat, ResourceManager::Instance().bodyTex[size_t(type->index)]);
        coats.insert(coat);
    }
    EXPECT_EQ(coats.size(), ResourceManager::Instance().bodyTex.size());
}

TEST_F(CatEquipmentTest, ACatLoadedInItsHoodHasItsEarsFolded) {
    auto record = Record(Ginger, 1);
    record->_equipSlot = {FrogHood, Vest, 0, 0};
    std::shared_ptr<Unit> unit = factory->SetUnit(record);
    Frames(2);
    EXPECT_EQ(Ear(*unit), Vec3(0));
    EXPECT_EQ(CatEquipment::LookOf(*unit).hat, "equip103");
    EXPECT_EQ(CatEquipment::LookOf(*unit).cloth, "cloth/equip1");
}

// Glasses ride the head's accessory bone; a hat that hides accessories takes them off the face,
// and they come back with the hat off.
TEST_F(CatEquipmentTest, AHeadAccessoryRidesItsBoneUnlessAHatHidesIt) {
    std::shared_ptr<Unit> unit = Cat(1);
    CatEquipment::ChangeEquip(*unit, RoundGlasses, false);
    EXPECT_EQ(CatEquipment::LookOf(*unit).acce, "equip201");
    EXPECT_EQ(CatEquipment::LookOf(*unit).acceAt, "acceHead");
    ASSERT_TRUE(unit->_acceTrans);
    EXPECT_EQ(unit->_acceTrans->parent(), unit->_headBone.TryGet());
    const Entity_Equip::Param& hood = *AssetManager::Instance().asset_equip.list.Find(FrogHood);
    Entity_Equip::Param& hat = const_cast<Entity_Equip::Param&>(hood);
    const int kept = hat.hideAcce;
    hat.hideAcce = 1;
    CatEquipment::ChangeEquip(*unit, FrogHood, false);
    EXPECT_EQ(CatEquipment::LookOf(*unit).acce, "");
    CatEquipment::ChangeEquip(*unit, FrogHood, false);
    EXPECT_EQ(CatEquipment::LookOf(*unit).acce, "equip201");
    hat.hideAcce = kept;
    // Taking everything off leaves the rig whole.
    CatEquipment::UnEquipAll(*unit);
    Frames(1);
    EXPECT_NE(unit->_body->FindDeep("Bip001 Head Acce"), nullptr);
}

TEST_F(CatEquipmentTest, AGarmentIsLaidOverTheFurAndBareFurComesBack) {
    std::shared_ptr<Unit> unit = Cat(1);
    EXPECT_EQ(CatEquipment::LookOf(*unit).cloth, "");
    CatEquipment::ChangeEquip(*unit, Vest, false);
    EXPECT_EQ(CatEquipment::LookOf(*unit).cloth, "cloth/equip1");
    EXPECT_EQ(CatEquipment::LookOf(*unit).coat, "ginger");
    CatEquipment::ChangeEquip(*unit, Vest, false);
    EXPECT_EQ(CatEquipment::LookOf(*unit).cloth, "");
}

TEST_F(CatEquipmentTest, APieceNotOwnedIsRefusedAndARowWithoutRecordIsTaken) {
    std::shared_ptr<Unit> unit = Cat(1);
    Own(ChefHat, 0);
    CatEquipment::ChangeEquip(*unit, ChefHat, false);
    EXPECT_EQ(Slot(*unit, CatEquipment::Hat), 0);
    CatEquipment::ChangeEquip(*unit, FrogHood, false);
    EXPECT_EQ(Slot(*unit, CatEquipment::Hat), FrogHood);
}

TEST_F(CatEquipmentTest, APieceLeavesTheFirstOtherCatThatWoreIt) {
    std::shared_ptr<Unit> a = Cat(1), b = Cat(2), c = Cat(3);
    CatEquipment::ChangeEquip(*a, FrogHood, false);
    CatEquipment::ChangeEquip(*b, FrogHood, false);
    CatEquipment::ChangeEquip(*c, FrogHood, true);
    EXPECT_EQ(Slot(*a, CatEquipment::Hat), 0);
    EXPECT_EQ(Ear(*a), Vec3(a->_asset->earSizeX, a->_asset->earSizeY, a->_asset->earSizeZ));
    EXPECT_EQ(Slot(*b, CatEquipment::Hat), FrogHood);
    EXPECT_EQ(Slot(*c, CatEquipment::Hat), FrogHood);
}

TEST_F(CatEquipmentTest, ARecordWithThreeSlotsIsPaddedAndAccessoriesSetTheStoppingDistance) {
    auto unit = std::make_shared<Unit>();
    unit->_data = Record(Ginger, 1);
    unit->_data->_equipSlot = {0, 0, 0};
    factory->SpawnCat(unit, false, true, 1);
    EXPECT_EQ(unit->_data->_equipSlot, std::vector<int>(4, 0));
    EXPECT_FLOAT_EQ(CatEquipment::AcceDistance(*unit), 0.4f);
    EXPECT_EQ(CatEquipment::AcceHideValue(*unit), 0);
}

TEST_F(CatEquipmentTest, EyesBlinkEveryOneToTwoSecondsUnlessAnEventHoldsThem) {
    std::shared_ptr<Unit> unit = Cat(1);
    const Vec2 open = unit->_matEye->textureOffset();
    auto shut = [&] {
        for (int frame = 0; frame < 3 * 30; ++frame) {
            Frames(1);
            if (unit->_matEye->textureOffset() != open) return true;
        }
        return false;
    };
    EXPECT_TRUE(shut());
    Frames(6);
    EXPECT_EQ(unit->_matEye->textureOffset(), open);
    unit->_behavior = 2;
    CatEquipment::ShowEyes(*unit, 0);
    EXPECT_FALSE(shut());
    unit->_behavior = 0;
    EXPECT_TRUE(shut());
    unit->isTwinkle = false;
    Frames(6);
    EXPECT_FALSE(shut());
}

} // namespace
} // namespace mb
