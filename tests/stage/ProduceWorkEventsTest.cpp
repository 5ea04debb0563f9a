// The clip events of the slicing, corn, strawberry, apple and red-bean works: how many events make a
// cycle, and what the guard turns away.
#include "stage/ProduceWorkEvents.h"
#include "economy/WorkTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace mb {
namespace {

class ProduceWorkEventsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }

    // A staffed work of the row with a target object of `pieces` children (the strawberry's under a
    // bowl), its cycle counters at zero.
    std::shared_ptr<Unit> Staff(int index, int pieces) {
        row.index = index;
        row.type = WorkType::Material;
        work = std::make_shared<Work>();
        work->_asset = &row;
        work->_data = std::make_shared<WorkData>();
        work->_data->_assetIndex = index;
        GameObject* target = GameObject::Create("targetObj");
        GameObject* holder = index == StrawberryWork ? GameObject::Create("berries", target) : target;
        for (int i = 0; i < pieces; ++i)
            GameObject::Create("piece", holder);
        work->_targetObj = Ref<GameObject>(target);
        auto unit = std::make_shared<Unit>();
        unit->_work = work;
        work->_unit = unit;
        return unit;
    }

    static constexpr int StrawberryWork = 42;
    Entity_Work::Param row;
    std::shared_ptr<Work> work;
};

struct CycleCase {
    int index;
    int pieces;
    // The events of one cycle, after the reload's; the last one ends it.
    std::vector<int> events;
    void (*handler)(const std::shared_ptr<Unit>&, int);
};

TEST_F(ProduceWorkEventsTest, EachWorkEndsItsCycleOnItsLastEventAndNotBefore) {
    const std::vector<CycleCase> cases = {
        // Thirteen slices, twelve for the carrot: the cycle ends on the 12th impact (the 11th).
        {4, 1, std::vector<int>(12, 0), &ProduceWorkEvents::Impact_Slice},
        {55, 1, std::vector<int>(11, 0), &ProduceWorkEvents::Impact_Slice},
        // The corn: five turns of the roller.
        {9, 1, std::vector<int>(5, 0), &ProduceWorkEvents::Impact_Rolling},
        // Five berries: the first drops in with event 2, three more fill the bowl.
        {StrawberryWork, 5, {2, 7, 0, 7, 0, 7, 0}, &ProduceWorkEvents::Impact_Strawberry},
        // One apple a cycle.
        {57, 2, {1, 0, 3}, &ProduceWorkEvents::Impact_Apple},
        // The red-bean ladle: the fourth stir.
        {59, 1, {1, 2, 0, 4, 5, 3, 1, 2, 0, 3, 1, 2, 0, 3, 1, 2, 0, 3}, &ProduceWorkEvents::Impact_Redbean},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.index);
        std::shared_ptr<Unit> unit = Staff(c.index, c.pieces);
        c.handler(unit, -1);
        c.handler(unit, 1);
        for (size_t i = 0; i + 1 < c.events.size(); ++i) {
            c.handler(unit, c.events[i]);
            ASSERT_EQ(work->_workCount, 0) << "event " << i;
        }
        c.handler(unit, c.events.back());
        EXPECT_EQ(work->_workCount, 1);
    }
}

TEST_F(ProduceWorkEventsTest, TheStrawberryCountRunsPastTheLimitUntilTheFullBowlGoesAside) {
    std::shared_ptr<Unit> unit = Staff(StrawberryWork, 5);
    work->_workCount = 4;
    ProduceWorkEvents::Impact_Strawberry(unit, 2);
    for (int berry = 0; berry < 3; ++berry)
        ProduceWorkEvents::Impact_Strawberry(unit, 0);
    // The count runs past the limit unchecked: only the full bowl going aside (event 8) delivers.
    EXPECT_EQ(work->_workCount, 5);
    GameObject& bowl = *work->_targetObj->GetChild(0);
    EXPECT_TRUE(bowl.GetChild(4)->activeSelf());
    EXPECT_FALSE(bowl.GetChild(3)->activeSelf());
}

TEST_F(ProduceWorkEventsTest, StoredWorksAndCatsOnTheirWayIgnoreEvents) {
    std::shared_ptr<Unit> unit = Staff(57, 2);
    work->_data->_isStored = 1;
    ProduceWorkEvents::Impact_Apple(unit, 3);
    work->_data->_isStored = 0;
    unit->_workingFinish = true;
    ProduceWorkEvents::Impact_Apple(unit, 3);
    ProduceWorkEvents::Impact_Slice(unit, 0);
    EXPECT_EQ(work->_workCount, 0);
    unit->_workingFinish = false;
    ProduceWorkEvents::Impact_Apple(unit, 3);
    EXPECT_EQ(work->_workCount, 1);
}

} // namespace
} // namespace mb
