// The body services the cat screens reach: removing a body, and taking every piece off.
#include "CatsFixture.h"
#include "cats/CatBodies.h"
#include "cats/CatEquipment.h"
#include "foundation/AssetManager.h"

namespace mb {
namespace {

// A type whose head is drawn smaller than 1, and a hood that folds the ears.
constexpr int SmallHead = 0, FrogHood = 103, Vest = 1;

using BodyServicesTest = CatsFixture;

// A cat whose rest work was stored while it rested forgets it with its body, so that it cannot later
// finish at that place and unlink whichever cat rests there by then.
TEST_F(BodyServicesTest, RemovingABodyForgetsTheRestWork) {
    std::shared_ptr<Unit> unit = factory->SetUnit(Record(SmallHead, 1));
    auto rest = std::make_shared<Work>();
    rest->_unit = unit;
    unit->_restWork = rest;
    CatBodies::DeleteUnitBody(unit);
    EXPECT_TRUE(unit->_restWork.expired());
    EXPECT_EQ(rest->_unit, nullptr);
    EXPECT_FALSE(unit->_body);
    EXPECT_FALSE(unit->_shadow);
    CatBodies::DeleteUnitBody(nullptr);
}

// Taking everything off rebuilds the bare look exactly as the body was first built: the head keeps
// the type's head size, the ears come back, and the saved slots stay unless asked to be emptied.
TEST_F(BodyServicesTest, TakingEverythingOffKeepsTheHeadAsBuilt) {
    std::shared_ptr<Unit> unit = factory->SetUnit(Record(SmallHead, 1));
    ASSERT_NE(unit->_asset->headSize, 1);
    const Vec3 head = unit->_headBone->localScale();
    const Vec3 ears = unit->_headBone->GetChild(1)->localScale();
    CatEquipment::ChangeEquip(*unit, FrogHood, false);
    CatEquipment::ChangeEquip(*unit, Vest, false);
    CatBodies::UnEquipAndRefreshBody(*unit, false);
    EXPECT_EQ(unit->_headBone->localScale(), head);
    EXPECT_EQ(unit->_headBone->GetChild(1)->localScale(), ears);
    EXPECT_FALSE(unit->_headTrans);
    EXPECT_EQ(unit->_data->_equipSlot[0], FrogHood) << "the saved slots stay";
    CatBodies::UnEquipAndRefreshBody(*unit, true);
    EXPECT_EQ(unit->_data->_equipSlot[0], 0);
    EXPECT_EQ(unit->_data->_equipSlot[1], 0);
}

} // namespace
} // namespace mb
