// The flat trees of the forest beyond the edge: where they stand round the view, and how the pool
// recycles them as the camera moves.
#include "stage/ForestTrees.h"
#include "engine/core/GameObject.h"
#include "stage/StageField.h"
#include "state/DataManager.h"
#include "support/FreshTownTest.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace mb {
namespace {

constexpr int Forest = 0, Beach = 3, Spooky = 4;

class ForestTreesTest : public FreshTownTest {
protected:
    void SetUp() override {
        FreshTownTest::SetUp();
        // A 5 x 5 field round the origin and the ring of edge cells round it.
        std::vector<Vector2Int> field, edge;
        for (int x = -3; x <= 3; ++x)
            for (int y = -3; y <= 3; ++y)
                (std::max(std::abs(x), std::abs(y)) < 3 ? field : edge).emplace_back(x, y);
        DataManager::Instance().SetFieldData(field, true);
        StageField::Instance().edgeArea = edge;
    }
    void TearDown() override {
        ForestTrees::ResetLone();
        StageField::ResetLone();
        FreshTownTest::TearDown();
    }
    static void Theme(int theme) { DataManager::Instance().mGameData.themeType = theme; }
    static std::vector<Vector2Int> Standing() {
        std::vector<Vector2Int> cells;
        for (const ForestTrees::TreeObj& tree : ForestTrees::Instance().trees)
            if (tree._isActive) cells.push_back(tree._pos);
        std::sort(cells.begin(), cells.end(),
                  [](Vector2Int a, Vector2Int b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        return cells;
    }
    static bool Has(const std::vector<Vector2Int>& cells, Vector2Int cell) {
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    }
};

TEST_F(ForestTreesTest, TreesStandRoundTheViewOffTheFieldAndItsEdgeAndArePooledAsTheCameraMoves) {
    Theme(Forest);
    ForestTrees& forest = ForestTrees::Instance();
    // Far out in the forest the whole band carries trees.
    const Vec3 far(60, 0, -60);
    forest.RefreshBgObj(far);
    const size_t band = forest.trees.size();
    EXPECT_EQ(Standing().size(), band);

    forest.RefreshBgObj(Vec3(0));
    const std::vector<Vector2Int> home = Standing();
    ASSERT_FALSE(home.empty());
    EXPECT_LT(home.size(), band);
    // The band runs from the camera's cell, 4 steps behind it and 14 ahead, widest 10 steps ahead;
    // the field and its edge have none, the ring just beyond the edge has its trees.
    struct Case {
        Vector2Int cell;
        bool tree;
    };
    for (Case c : std::vector<Case>{{{4, 0}, true},
                                    {{0, -4}, true},
                                    {{4, -4}, true},
                                    {{-4, 0}, true},
                                    {{14, -11}, true},
                                    {{10, -15}, true},
                                    {{3, 0}, false},
                                    {{0, 0}, false},
                                    {{0, 5}, false},
                                    {{-5, 0}, false},
                                    {{15, -11}, false},
                                    {{10, -16}, false}})
        EXPECT_EQ(Has(home, c.cell), c.tree) << c.cell.x << "," << c.cell.y;
    EXPECT_EQ(std::adjacent_find(home.begin(), home.end()), home.end());
    // Each tree stands a little behind and beside its cell.
    for (const ForestTrees::TreeObj& tree : forest.trees) {
        const Vec3 at = tree._trans->position();
        EXPECT_NEAR(at.x, (float(tree._pos.x) - 0.1f) * StageField::CellSize, 1e-4f);
        EXPECT_NEAR(at.z, (float(tree._pos.y) + 0.1f) * StageField::CellSize, 1e-4f);
    }
    // Between cells each step goes to the nearest cell: 0.6 and -0.4 cells from the origin move the
    // band one cell along x only.
    forest.RefreshBgObj(Vec3(0.6f, 0, -0.4f) * StageField::CellSize);
    const std::vector<Vector2Int> moved = Standing();
    EXPECT_TRUE(Has(moved, Vector2Int(15, -11)));
    EXPECT_FALSE(Has(moved, Vector2Int(16, -11)));
    EXPECT_TRUE(Has(moved, Vector2Int(5, 0)) && !Has(home, Vector2Int(5, 0)));
    // Out and back, the pool serves: no tree is made again.
    forest.RefreshBgObj(far);
    forest.RefreshBgObj(Vec3(0));
    EXPECT_EQ(forest.trees.size(), band);
    EXPECT_EQ(Standing(), home);
}

TEST_F(ForestTreesTest, TheSpookyForestKeepsATreeOnItsCellAndTheBeachesLeaveTheTreesAsTheyWere) {
    auto on = [](Vector2Int at) -> GameObject* {
        for (const ForestTrees::TreeObj& tree : ForestTrees::Instance().trees)
            if (tree._isActive && tree._pos == at) return tree._trans.Get();
        return nullptr;
    };
    // Behind the field, in the middle of the view.
    const Vector2Int cell(4, -4);
    const Vec3 stepFurther(StageField::CellSize, 0, -StageField::CellSize);
    ForestTrees& forest = ForestTrees::Instance();
    for (int theme : {Spooky, Forest}) {
        Theme(theme);
        forest.DeleteAllTree();
        forest.RefreshBgObj(Vec3(0));
        GameObject* tree = on(cell);
        ASSERT_NE(tree, nullptr);
        // A step further on, the spooky forest's cell keeps its own tree, so its mixed pictures
        // stay put; the green forest hands its trees out afresh.
        forest.RefreshBgObj(stepFurther);
        ASSERT_NE(on(cell), nullptr);
        EXPECT_EQ(on(cell) == tree, theme == Spooky) << theme;
    }

    Theme(Beach);
    const std::vector<Vector2Int> before = Standing();
    forest.RefreshBgObj(Vec3(30, 0, -30));
    EXPECT_EQ(Standing(), before);
}

} // namespace
} // namespace mb
