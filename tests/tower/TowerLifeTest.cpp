// The cats' life in the tower: every spot of every prop is used and the cat stands again after it; a
// rebuild in mid-use frees the prop and its tool; cats never head for cells under furniture; a cat
// comes in, walks and sits however it is dressed.
#include "TowerFixture.h"
#include "cats/CatLooks.h"
#include "cats/UnitFactory.h"
#include "economy/Unit.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "foundation/AssetManager.h"
#include "foundation/ResourceManager.h"
#include "stage/SpawnRoot.h"
#include "tower/Props_DynamicDirecting.h"
#include "tower/SpawnTower.h"
#include "tower/TowerAnimationListener.h"
#include "tower/TowerExtensions.h"
#include "tower/Tower_InteractionPoint.h"
#include "tower/Tower_PropsInfo.h"

#include <algorithm>
#include <set>

namespace mb {
namespace {

constexpr int Stove = 11;
// Long enough for the longest use (a bed's sleep) twice over and the walks between.
constexpr int PropFrames = 30 * 45;

class TowerLifeTest : public TowerFixture {
protected:
    // A cat on floor 1, wearing those pieces, that goes for furniture at every choice and at once.
    void OpenWithCat(const std::vector<int>& dress = std::vector<int>(4, 0)) {
        DataManager& dm = DataManager::Instance();
        dm.ResetAllData();
        cat = dm.AddUnitData(1, 0, true);
        cat->_catTowerFloor = 1;
        cat->_equipSlot = dress;
        dm.AddLayerData(1);
        for (const Entity_TowerProp::Param* row : AssetManager::Instance().asset_TowerProp.list)
            dm.AddPropData(row->index, 1, true);
        dm.loadDataComplete = true;
        Enter("cattower");
        Frames(3);
        manager = Tower_Manager::Instance();
        ASSERT_NE(manager, nullptr);
        Tower_DB& db = *manager->DB;
        db.UnitInteractionPointMoveRate = 1;
        db.UnitFirstActionMinWaitTime = db.UnitFirstActionMaxWaitTime = 0.1f;
    }

    // Only this prop in the room, and the cat made again beside it.
    Tower_PropsInfo* Furnish(const Entity_TowerProp::Param& row) {
        manager->StoreAllObject();
        const GridCoord plane = TowerExtensions::ToDefaultGridCoord(&row);
        const bool wall = plane == GridCoord::LeftWall || plane == GridCoord::RightWall;
        Put(plane, wall ? Vector2Int{1, 0} : Vector2Int{3, 3}, row.index,
            plane == GridCoord::LeftWall ? ObjectInfo::RotLeft : ObjectInfo::RotRight);
        manager->Stage.Remake();
        manager->RefreshNavMesh();
        Frames(2);
        manager->T_Units.Remake();
        for (Tower_PropsInfo* info : manager->Props.GetAllTower_PropsInfo())
            if (info->AssetIndex == row.index) return info;
        return nullptr;
    }

    Unit& Cat() { return *manager->T_Units.Units->front(); }
    Tower_InteractionPoint* Focus() {
        TowerAnimationListener* listener = Cat()._towerAnimListener.TryGet();
        return listener ? listener->FocusTower_InteractionPoint.TryGet() : nullptr;
    }

    std::shared_ptr<UnitData> cat;
};

bool IsFurniture(const Entity_TowerProp::Param& row) {
    return row.type == PropType::Furniture_floor || row.type == PropType::Furniture_wall;
}

// The tower's world owner is the scene's, and its world never sleeps; its living cats run the
// tower's own graph, while kittens and the screens' display bodies keep theirs.
TEST_F(TowerLifeTest, TheTowersOwnerIsTheScenesAndItsLivingCatsRunTheTowersGraph) {
    OpenWithCat();
    SpawnRoot* root = SpawnRoot::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root, static_cast<SpawnRoot*>(SpawnTower::Instance()));
    EXPECT_FALSE(root->IsSleepMode());
    manager->T_Units.Remake();
    EXPECT_EQ(Cat()._anim->controller, Tower_Units::TowerController);
    const ResourceManager& resources = ResourceManager::Instance();
    CatBody::Look coat;
    coat.coat = CatLooks::DefaultCoat;
    struct Case {
        bool kitten, sample;
        std::string graph;
    };
    const Case cases[] = {{false, false, Tower_Units::TowerController},
                          {false, true, resources.controller_cat},
                          {true, false, resources.controller_kitty},
                          {true, true, resources.controller_kitty}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.graph);
        auto [body, anim] = UnitFactory::GetInstanceCatBody(c.kitten, c.sample, coat);
        ASSERT_TRUE(body && anim);
        EXPECT_EQ(anim->controller, c.graph);
        GameObject::Destroy(body);
    }
}

TEST_F(TowerLifeTest, ACatUsesEverySpotOfEveryPropAndStandsAgainAfterEachUse) {
    OpenWithCat();
    for (const Entity_TowerProp::Param* row : AssetManager::Instance().asset_TowerProp.list) {
        if (!IsFurniture(*row)) continue;
        SCOPED_TRACE("prop " + std::to_string(row->index) + " " + row->resName);
        Tower_PropsInfo* prop = Furnish(*row);
        ASSERT_NE(prop, nullptr);
        ASSERT_FALSE(prop->InteractionPoints.empty()) << "every piece of furniture is something a cat uses";
        std::set<ObjectId> used;
        ObjectId inUse{};
        for (int frame = 0; frame < PropFrames && used.size() < prop->InteractionPoints.size(); ++frame) {
            Frames(1);
            Tower_InteractionPoint* focus = Focus();
            if (focus && inUse == ObjectId{}) {
                inUse = focus->GetId();
                EXPECT_FALSE(focus->GetInteractionName().empty());
                // The cat has stepped onto the spot itself, not stopped short of it.
                EXPECT_LT(math::Distance(Cat()._body->position(), focus->gameObject().position()), 0.05f);
                EXPECT_TRUE(prop->IsInteracting());
            }
            if (!focus && inUse != ObjectId{}) {
                EXPECT_EQ(Cat()._anim->currentState(), Tower_Units::IdleState);
                EXPECT_FALSE(prop->IsInteracting());
                EXPECT_TRUE(Cat().isTwinkle) << "a use ends with the eyes open";
                used.insert(inUse);
                inUse = ObjectId{};
            }
        }
        EXPECT_EQ(used.size(), prop->InteractionPoints.size()) << "spots used";
        ASSERT_EQ(Faults::Count(), 0u) << FaultText();
    }
}

// A hat with each kind of accessory (on the head, on a spine bone, floating, worn as wings, a ride)
// and each kind of friend: the cat enters, walks to the sofa and sits, in its hat, with neither its
// accessory nor its friend beside it.
TEST_F(TowerLifeTest, ACatInAnyDressEntersWalksAndUsesASofa) {
    constexpr int Sofa = 8;
    // Hat, garment, accessory and friend.
    const std::vector<int> dresses[] = {{103, 0, 201, 301}, {110, 1, 201, 305}, {102, 0, 222, 302},
                                        {101, 3, 209, 314}, {104, 0, 216, 303}, {105, 0, 210, 304},
                                        {106, 0, 226, 306}, {107, 0, 228, 307}, {108, 0, 227, 308}};
    OpenWithCat(dresses[0]);
    ASSERT_EQ(Faults::Count(), 0u) << FaultText();
    const Entity_TowerProp::Param& sofa = *AssetManager::Instance().asset_TowerProp.list.Find(Sofa);
    for (const std::vector<int>& dress : dresses) {
        SCOPED_TRACE("accessory " + std::to_string(dress[2]) + ", friend " + std::to_string(dress[3]));
        cat->_equipSlot = dress;
        Tower_PropsInfo* prop = Furnish(sofa);
        ASSERT_NE(prop, nullptr);
        EXPECT_TRUE(Cat()._headTrans) << "the hat is worn";
        EXPECT_FALSE(Cat()._acceTrans) << "no accessory in the tower";
        EXPECT_FALSE(Cat()._petTrans) << "no friend in the tower";
        bool walked = false;
        for (int frame = 0; frame < PropFrames && !Focus(); ++frame) {
            Frames(1);
            walked = walked || Cat()._anim->currentState() == Tower_Units::WalkState;
        }
        EXPECT_TRUE(walked);
        EXPECT_NE(Focus(), nullptr) << "the cat never sat on the sofa";
        ASSERT_EQ(Faults::Count(), 0u) << FaultText();
    }
}

TEST_F(TowerLifeTest, ARebuildInMidUseFreesThePropAndPutsItsToolBack) {
    OpenWithCat();
    Tower_PropsInfo* stove = Furnish(*AssetManager::Instance().asset_TowerProp.list.Find(Stove));
    ASSERT_NE(stove, nullptr);
    Props_DynamicDirecting* directing = stove->DynamicDirecting();
    ASSERT_NE(directing, nullptr);
    GameObject* kettle = directing->_tool.TryGet();
    ASSERT_NE(kettle, nullptr);
    for (int frame = 0; frame < PropFrames && !Focus(); ++frame)
        Frames(1);
    ASSERT_NE(Focus(), nullptr) << "the cat never made tea";
    Frames(30);
    ASSERT_NE(kettle->parent(), &stove->gameObject()) << "the kettle is in the cat's paw";
    // The cat made again must not go straight back to the stove, or the kettle leaves with it once more.
    manager->DB->UnitInteractionPointMoveRate = 0;
    manager->T_Units.Remake();
    EXPECT_FALSE(stove->IsInteracting());
    EXPECT_EQ(kettle->parent(), &stove->gameObject());
    Frames(30);
    EXPECT_EQ(kettle->localPosition(), directing->tool_Pos);
}

TEST_F(TowerLifeTest, CatsHeadOnlyForCellsNoPropCovers) {
    OpenWithCat();
    const Entity_TowerProp::Param& sofa = *AssetManager::Instance().asset_TowerProp.list.Find(8);
    Furnish(sofa);
    Tower_Units& units = manager->T_Units;
    const size_t before = units.ValidCellsRandom().size();
    // The sofa moves: as many cells are free as before, but others.
    std::shared_ptr<ObjectInfo> record = manager->UserData.PlaneSlot(GridCoord::Floor)->front();
    record->RoundPos = {5, 5};
    record->ResetRangePos();
    manager->Props.Remake(GridCoord::Floor);
    manager->Stage.Remake();
    units.SetInteractionPoints();
    const std::vector<Vector2Int>& cells = units.ValidCellsRandom();
    EXPECT_EQ(cells.size(), before);
    for (Vector2Int covered : record->ArrangementRange())
        EXPECT_EQ(std::count(cells.begin(), cells.end(), covered), 0) << covered.x << "," << covered.y;
}

} // namespace
} // namespace mb
