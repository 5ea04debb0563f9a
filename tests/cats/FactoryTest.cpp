// The factory finds a cat by its very record, keeps its first work, and removes it whole.
#include "CatsFixture.h"
#include "cats/CatEquipment.h"
#include "cats/CatLooks.h"
#include "collections/Equipment.h"
#include "engine/animation/Animator.h"
#include "engine/core/Routine.h"
#include "foundation/AssetManager.h"
#include "foundation/ResourceManager.h"

namespace mb {
namespace {

// Drives the unit factory through adding, adding again and deleting, and checks its lists, the
// bodies and the links between unit and work. Cats are counted in one list and kittens in another,
// with kitten indices offset by KittyId. The tests hold their own pointers to units, so they can
// still look at a cat after the factory has dropped it.
constexpr int Ginger = 23;

class UnitFactoryTest : public CatsFixture {
protected:
    // Builds a work by hand with just its record, stored flag and table row.
    static std::shared_ptr<Work> AWork(int index, bool stored = false) {
        auto work = std::make_shared<Work>();
        work->_data = std::make_shared<WorkData>();
        work->_data->_assetIndex = index;
        work->_data->_isStored = stored ? 1 : 0;
        work->_asset = AssetManager::Instance().asset_work.list.Find(index);
        return work;
    }
};

TEST_F(UnitFactoryTest, OneRecordIsOneUnitWithOneBodyAndItsFirstWork) {
    auto record = Record(Ginger, 3);
    auto first = AWork(0), second = AWork(7);
    std::shared_ptr<Unit> unit = factory->SetUnit(record, first, false);
    ASSERT_TRUE(unit->_body);
    GameObject* body = unit->_body.TryGet();
    // The second call returns the same unit and body. The links then differ by side: the unit
    // keeps its first work, while the second work still points to the unit.
    EXPECT_EQ(factory->SetUnit(record, second, false), unit);
    EXPECT_EQ(factory->units.size(), 1u);
    EXPECT_EQ(unit->_body.TryGet(), body);
    EXPECT_EQ(unit->_work.lock(), first);
    EXPECT_EQ(second->_unit, unit);
    // Another record with the same index is another cat.
    EXPECT_NE(factory->SetUnit(Record(Ginger, 3)), unit);
    EXPECT_EQ(factory->units.size(), 2u);
}

// Away from the tower every cat body runs the cat's graph, a kitten's the kitten's.
TEST_F(UnitFactoryTest, ABodyOutsideTheTowerRunsItsKindsGraph) {
    // These bodies are made without a unit, so the test destroys them itself.
    const ResourceManager& resources = ResourceManager::Instance();
    CatBody::Look coat;
    coat.coat = CatLooks::DefaultCoat;
    for (bool sample : {false, true}) {
        auto [cat, catGraph] = UnitFactory::GetInstanceCatBody(false, sample, coat);
        auto [kitten, kittenGraph] = UnitFactory::GetInstanceCatBody(true, sample, coat);
        EXPECT_EQ(catGraph->controller, resources.controller_cat);
        EXPECT_EQ(kittenGraph->controller, resources.controller_kitty);
        GameObject::Destroy(cat);
        GameObject::Destroy(kitten);
    }
}

TEST_F(UnitFactoryTest, ACatWhoseWorkIsStoredGetsNoBody) {
    std::shared_ptr<Unit> unit = factory->SetUnit(Record(Ginger, 1), AWork(0, true), false);
    // The unit is still listed, so code that walks the list has to allow for a cat without a body.
    EXPECT_FALSE(unit->_body);
    EXPECT_EQ(factory->units.size(), 1u);
}

TEST_F(UnitFactoryTest, ACatAddedNowWaitsOutOfSightALoadedOneStandsAtOnce) {
    // The third argument decides the placing: true parks the new body at height 100, false puts it
    // elsewhere with its blinking routine already running.
    std::shared_ptr<Unit> added = factory->SetUnit(Record(Ginger, 1), AWork(0), true);
    EXPECT_EQ(added->_body->position(), Vec3(0, 100, 0));
    std::shared_ptr<Unit> loaded = factory->SetUnit(Record(Ginger, 2), AWork(0), false);
    EXPECT_NE(loaded->_body->position(), Vec3(0, 100, 0));
    EXPECT_TRUE(Routines::IsRunning(loaded->_twinkleCoroutine));
}

TEST_F(UnitFactoryTest, DeletingACatRemovesItsBodyAndShadowAndLeavesKittens) {
    std::shared_ptr<Unit> cat = factory->SetUnit(Record(Ginger, 4), AWork(0), false);
    auto kittenWork = AWork(402);
    std::shared_ptr<Unit> kitten = factory->SetKitty(Record(Ginger, UnitData::KittyId + 4), kittenWork);
    ASSERT_TRUE(cat->_shadow && kitten->_body);
    // Delete_Unit given a kitten's index leaves the kitten in its list.
    factory->Delete_Unit(UnitData::KittyId + 4);
    EXPECT_EQ(factory->kitties.size(), 1u);
    factory->Delete_Unit(4);
    // One frame passes before the body and shadow handles are read, so their removal is checked
    // after a frame and not straight after the call.
    Frames(1);
    EXPECT_TRUE(factory->units.empty());
    EXPECT_FALSE(cat->_body);
    EXPECT_FALSE(cat->_shadow);
    EXPECT_TRUE(kitten->_body);
    // An index that no cat has must be tolerated, even with the list empty.
    factory->Delete_Unit(99);
}

} // namespace
} // namespace mb
