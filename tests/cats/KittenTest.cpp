// A kitten in its house: placed at once when loaded, settling into its seat or onto its ride, out
// of sight while it is away.
#include "CatsFixture.h"
#include "cats/WorkPlaceInfo.h"
#include "engine/animation/Animator.h"
#include "foundation/AssetManager.h"

namespace mb {
namespace {

constexpr int House = 402;

class KittenTest : public CatsFixture {
protected:
    // A house at x 2 with its seat and ride points, by a row of its own riding as asked.
    std::shared_ptr<Work> AHouse(int riding) {
        row = *AssetManager::Instance().asset_work.list.Find(House);
        row.riding = riding;
        GameObject* place = GameObject::Create("Place_402_0");
        place->SetPosition(Vec3(2, 0, 0));
        GameObject::Create("unitPos", place)->SetLocalPosition(Vec3(0.3f, 0, 0.2f));
        GameObject::Create("d_ride", place)->SetLocalPosition(Vec3(0, 0.1f, 0));
        auto* info = place->AddComponent<WorkPlaceInfo>();
        auto work = std::make_shared<Work>();
        work->_data = std::make_shared<WorkData>();
        work->_data->_assetIndex = House;
        work->_asset = &row;
        work->_place = Ref<GameObject>(place);
        work->_info = Ref<WorkPlaceInfo>(info);
        return work;
    }
    Entity_Work::Param row;
};

TEST_F(KittenTest, ALoadedKittenSitsAtOnceThenPlaysItsHomeStateAndItsHouseIsChecked) {
    std::shared_ptr<Work> house = AHouse(0);
    std::shared_ptr<Unit> kitten = factory->SetKitty(Record(23, UnitData::KittyId), house);
    ASSERT_TRUE(kitten->_body);
    EXPECT_TRUE(kitten->IsKitty());
    EXPECT_EQ(house->_unit, kitten);
    const Vec3 seat = house->_info->bodyPoint->position();
    EXPECT_TRUE(math::Approximately(kitten->_body->position(), seat));
    Frames(2);
    EXPECT_EQ(kitten->_motionIndex, 0);
    EXPECT_FALSE(kitten->_return_ing);
    EXPECT_TRUE(math::Approximately(kitten->_body->position(), seat));
    EXPECT_EQ(kitten->_anim->currentState(), "idle0");
    EXPECT_TRUE(Routines::IsRunning(house->_timeCheckCoroutine));
}

TEST_F(KittenTest, InARidingHouseTheKittenSlidesFromItsSeatOntoTheRide) {
    std::shared_ptr<Work> house = AHouse(1);
    std::shared_ptr<Unit> kitten = factory->SetKitty(Record(23, UnitData::KittyId), house);
    const Vec3 ride = house->_info->d_ride->position();
    // Built on the ride point, put at the seat by the direct return, then sliding back at 2 a second.
    Frames(1);
    Seconds(1);
    EXPECT_TRUE(math::Approximately(kitten->_body->position(), ride));
}

TEST_F(KittenTest, AKittenAwayWaitsFarBelowItsHouse) {
    std::shared_ptr<Work> house = AHouse(0);
    house->_data = std::make_shared<WorkData>();
    house->_data->_assetIndex = House;
    house->_data->_currentValue = 1;
    std::shared_ptr<Unit> kitten = factory->SetKitty(Record(23, UnitData::KittyId + 1), house);
    ASSERT_TRUE(kitten->_body);
    EXPECT_EQ(kitten->_body->position(), Vec3(2, -1000, 0));
    EXPECT_TRUE(kitten->_shadow);
    EXPECT_TRUE(Routines::IsRunning(house->_timeCheckCoroutine));
}

} // namespace
} // namespace mb
