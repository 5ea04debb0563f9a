#include "engine/core/EngineFixture.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshModifierVolume.h"
#include "engine/navigation/NavMeshSourceTag.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace mb::test {
namespace {

// The forest stage's bake: a 0.3 radius, 2 high agent on 0.05 voxels in 64-voxel tiles.
NavMeshBuildSettings StageSettings() {
    NavMeshBuildSettings settings;
    settings.agentRadius = 0.3f;
    settings.agentHeight = 2;
    settings.voxelSize = 0.05f;
    settings.tileSize = 64;
    settings.minRegionArea = 400;
    return settings;
}

const Bounds Volume{{0, 0, 0}, {16, 6, 16}};

// Distance on the ground: the mesh lies within a voxel of the boxes' tops.
float Across(Vec3 a, Vec3 b) {
    return math::Distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}
constexpr int BakeFrames = 3;

class NavigationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NavMeshBuilder::SetCompletionFrames(BakeFrames);
        instance_ = NavMesh::AddNavMeshData(data_);
    }
    void TearDown() override {
        NavMeshBuilder::SetCompletionFrames(0);
        EngineTest::TearDown();
    }

    static GameObject* Ground(const char* name, Vec3 position, Vec3 size) {
        GameObject* object = GameObject::Create(name);
        object->SetPosition(position);
        object->AddComponent<BoxCollider>()->size = size;
        object->AddComponent<NavMeshSourceTag>();
        return object;
    }
    NavMeshAsyncOperation Rebake() {
        return NavMeshBuilder::UpdateNavMeshDataAsync(data_, StageSettings(), NavMeshSourceTag::Collect(),
                                                      Volume);
    }
    static NavMeshAgent* Agent(Vec3 position) {
        GameObject* cat = GameObject::Create("cat");
        cat->SetPosition(position);
        return cat->AddComponent<NavMeshAgent>();
    }

    NavMeshData data_;
    NavMesh::Instance instance_ = 0;
};

TEST_F(NavigationTest, AnAgentOffTheMeshBeforeTheBakeReachesItsGoalAndGoesRoundANewBox) {
    // A 10 x 10 clearing; after erosion its walkable edge is at x = -4.7.
    Ground("ground", {0, -0.1f, 0}, {10, 0.2f, 10});
    NavMeshAsyncOperation first = Rebake();
    NavMeshAgent* cat = Agent({-6.2f, 0, 0}); // 1.5 units beyond the edge
    const Vec3 goal{4, 0, 0};
    EXPECT_FALSE(cat->SetDestination(goal));
    EXPECT_FALSE(cat->isOnNavMesh());
    EXPECT_EQ(cat->remainingDistance(), 0);

    Frames(BakeFrames + 1);
    ASSERT_TRUE(first.isDone());
    ASSERT_TRUE(cat->isOnNavMesh());
    ASSERT_TRUE(cat->hasPath());
    EXPECT_GT(cat->transform().position().x, -4.75f);

    // Halfway, a crate lands across the route and the mesh is baked again.
    int frames = 0;
    while (cat->transform().position().x < -2 && frames++ < 300)
        Frames(1);
    Ground("crate", {1.5f, 0.5f, 0}, {1, 1, 4});
    Rebake();
    float widest = 0;
    bool enteredCrate = false;
    for (frames = 0; frames < 600 && Across(cat->transform().position(), goal) > 0.01f; ++frames) {
        Frames(1);
        Vec3 at = cat->transform().position();
        widest = std::max(widest, std::abs(at.z));
        // The crate's footprint, narrowed by a hair for rounding at its corners.
        enteredCrate |= at.x > 1.05f && at.x < 1.95f && std::abs(at.z) < 1.95f;
    }
    EXPECT_LT(Across(cat->transform().position(), goal), 0.01f);
    EXPECT_NEAR(cat->transform().position().y, 0, 0.06f);
    EXPECT_FALSE(enteredCrate);
    EXPECT_GT(widest, 2.0f); // it went round the end of the crate
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(NavigationTest, PathsStoppingAndRemainingDistance) {
    Ground("ground", {0, -0.1f, 0}, {10, 0.2f, 10});
    Ground("island", {0, -0.1f, 7}, {4, 0.2f, 1.5f}); // walkable but cut off from the ground
    ASSERT_TRUE(
        NavMeshBuilder::UpdateNavMeshData(data_, StageSettings(), NavMeshSourceTag::Collect(), Volume));
    NavMeshAgent* cat = Agent({-3, 0, 0});
    Frames(1);
    ASSERT_TRUE(cat->isOnNavMesh());

    // A route worked out ahead, handed over later.
    NavMeshPath path;
    ASSERT_TRUE(cat->CalculatePath({3, 0, 0}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(path.Length(), 6, 0.05f);
    EXPECT_FALSE(NavMesh::CalculatePath({40, 0, 40}, {3, 0, 0}, path)); // starts nowhere near a mesh
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    ASSERT_TRUE(cat->CalculatePath({3, 0, 0}, path));
    ASSERT_TRUE(cat->SetPath(path));
    EXPECT_NEAR(cat->remainingDistance(), 6, 0.05f); // valid at once

    // Stopped, it stays; resumed, it walks at its speed.
    cat->Stop();
    Frames(10);
    EXPECT_NEAR(cat->transform().position().x, -3, 1e-3f);
    cat->Resume();
    cat->speed = 3;
    Frames(10);
    EXPECT_NEAR(cat->transform().position().x, -2, 0.02f);
    EXPECT_TRUE(math::Approximately(cat->steeringTarget(), path.corners().back()));

    // A stopping distance ends the walk short of the goal.
    cat->stoppingDistance = 1;
    Frames(90);
    EXPECT_NEAR(cat->remainingDistance(), 1, 0.02f);
    EXPECT_NEAR(cat->transform().position().x, 2, 0.02f);
    // However the rounding falls, a halted agent reads as within its stopping distance.
    cat->stoppingDistance = 0.1f;
    Frames(90);
    EXPECT_LE(cat->remainingDistance(), cat->stoppingDistance);

    // The island is out of reach: the route is partial and ends at the ground's far edge.
    cat->stoppingDistance = 0;
    EXPECT_TRUE(cat->SetDestination({0, 0, 7}));
    EXPECT_EQ(cat->pathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_GT(cat->pathCorners().back().z, 4.5f);
    EXPECT_LT(cat->pathCorners().back().z, 5.0f);
    cat->ResetPath();
    EXPECT_FALSE(cat->hasPath());
    EXPECT_EQ(cat->remainingDistance(), 0);

    // Put somewhere else by the game, it walks on from there.
    cat->SetDestination({3, 0, 3});
    cat->transform().SetPosition({-3, 0, 3});
    Frames(1);
    EXPECT_NEAR(cat->remainingDistance(), 6 - cat->speed / 30, 0.05f);
}

TEST_F(NavigationTest, RepeatedQuestionsGetTheAnswersOfTheirOwnSpotAndReach) {
    Ground("ground", {0, -0.1f, 0}, {10, 0.2f, 10});
    ASSERT_TRUE(
        NavMeshBuilder::UpdateNavMeshData(data_, StageSettings(), NavMeshSourceTag::Collect(), Volume));
    // The same spot, asked with a short reach and then a long one, and the short one again.
    NavMeshHit hit;
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(NavMesh::SamplePosition({5.5f, 0, 0}, hit, 0.2f)) << round;
        ASSERT_TRUE(NavMesh::SamplePosition({5.5f, 0, 0}, hit, 1.5f)) << round;
        EXPECT_LT(hit.position.x, 5) << round;
    }
    // A cat standing still plans the same route each time; moved, it plans from where it stands.
    NavMeshPath first, again, moved;
    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0, 0}, {3, 0, 0}, first));
    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0, 0}, {3, 0, 0}, again));
    EXPECT_EQ(first.corners(), again.corners());
    ASSERT_TRUE(NavMesh::CalculatePath({-1, 0, 2}, {3, 0, 0}, moved));
    EXPECT_NEAR(moved.corners().front().x, -1, 0.05f);
    EXPECT_NEAR(moved.corners().front().z, 2, 0.05f);
    EXPECT_NEAR(moved.Length(), std::sqrt(20.0f), 0.05f);
}

TEST_F(NavigationTest, OverlappingAndCancelledBakesLandInStartOrder) {
    GameObject* ground = Ground("ground", {0, -0.1f, 0}, {10, 0.2f, 10});
    NavMeshAsyncOperation wide = Rebake();
    ground->SetLocalScale({0.5f, 1, 0.5f});
    NavMeshAsyncOperation narrow = Rebake();
    Frames(BakeFrames + 1);
    ASSERT_TRUE(wide.isDone() && narrow.isDone());
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({4, 0, 0}, hit, 0.2f)); // the later, narrower bake stands
    EXPECT_TRUE(NavMesh::SamplePosition({2, 0, 0}, hit, 0.2f));

    uint64_t version = data_.version();
    ground->SetLocalScale({1, 1, 1});
    NavMeshAsyncOperation cancelled = Rebake();
    cancelled.Cancel();
    Frames(BakeFrames + 1);
    EXPECT_TRUE(cancelled.isDone());
    EXPECT_EQ(data_.version(), version);
    EXPECT_FALSE(NavMesh::SamplePosition({4, 0, 0}, hit, 0.2f));

    NavMesh::RemoveNavMeshData(instance_);
    EXPECT_FALSE(NavMesh::SamplePosition({2, 0, 0}, hit, 0.2f));
}

TEST_F(NavigationTest, MeshSourcesAndMirroredBoxesAreWalkable) {
    // A 4 x 4 mesh square at x 6..10 (two triangles), and a box mirrored through its scale.
    NavMeshBuildSource square;
    square.shape = NavMeshBuildSource::Shape::Mesh;
    square.transform = glm::translate(Mat4(1), Vec3(-8, 0, -2));
    square.vertices = {{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0}};
    square.indices = {0, 1, 2, 0, 2, 3};
    NavMeshBuildSource mirrored;
    mirrored.transform = glm::scale(glm::translate(Mat4(1), Vec3(4, -0.1f, 0)), Vec3(-1, 1, 1));
    mirrored.size = {4, 0.2f, 4};
    ASSERT_TRUE(NavMeshBuilder::UpdateNavMeshData(data_, StageSettings(), {square, mirrored}, Volume));
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({-6, 0, 0}, hit, 0.1f));
    EXPECT_TRUE(NavMesh::SamplePosition({4, 0, 0}, hit, 0.1f));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.1f));
    EXPECT_FALSE(data_.IsEmpty());
    EXPECT_FALSE(data_.Triangles().empty());
}

TEST_F(NavigationTest, AMarkedObjectWithoutABoxIsWalkedOnAsItIsDrawn) {
    // A drawn 4 x 4 deck at x -8..-4 and a box at x 2..6; the deck comes first among the sources.
    GameObject* deck = GameObject::Create("deck");
    deck->SetPosition({-8, 0, -2});
    auto mesh = std::make_shared<Mesh>();
    for (Vec3 corner : {Vec3(0, 0, 0), Vec3(0, 0, 4), Vec3(4, 0, 4), Vec3(4, 0, 0)})
        mesh->Vertices().push_back({.position = corner});
    mesh->Indices() = {0, 1, 2, 0, 2, 3};
    deck->AddComponent<MeshRenderer>()->SetMesh(mesh);
    deck->AddComponent<NavMeshSourceTag>();
    Ground("ground", {4, -0.1f, 0}, {4, 0.2f, 4});
    std::vector<NavMeshBuildSource> sources = NavMeshSourceTag::Collect();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0].shape, NavMeshBuildSource::Shape::Mesh);
    EXPECT_EQ(sources[0].vertices.size(), 4u);
    EXPECT_EQ(sources[1].shape, NavMeshBuildSource::Shape::Box);
    ASSERT_TRUE(NavMeshBuilder::UpdateNavMeshData(data_, StageSettings(), sources, Volume));
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({-6, 0, 0}, hit, 0.1f));
    EXPECT_TRUE(NavMesh::SamplePosition({4, 0, 0}, hit, 0.1f));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.1f));
}

TEST_F(NavigationTest, APostMarkedWithABoxIsWalkedRound) {
    // A lamp post on a clearing, with no collider, only its box: a cat crossing the clearing straight
    // at it goes round it.
    Ground("ground", {0, -0.1f, 0}, {10, 0.2f, 10});
    GameObject* post = GameObject::Create("post");
    post->AddComponent<NavMeshSourceTag>()->box = {0.36f, 2, 0.36f};
    ASSERT_TRUE(
        NavMeshBuilder::UpdateNavMeshData(data_, StageSettings(), NavMeshSourceTag::Collect(), Volume));
    NavMeshAgent* cat = Agent({-3, 0, 0.05f});
    const Vec3 goal{3, 0, 0.05f};
    Frames(1);
    ASSERT_TRUE(cat->SetDestination(goal));
    float nearest = 10;
    for (int frames = 0; frames < 300 && Across(cat->transform().position(), goal) > 0.01f; ++frames) {
        Frames(1);
        nearest = std::min(nearest, Across(cat->transform().position(), Vec3(0)));
    }
    EXPECT_LT(Across(cat->transform().position(), goal), 0.01f);
    EXPECT_GT(nearest, 0.4f); // the post's half width and the cat's radius, less a voxel
}

TEST_F(NavigationTest, ARouteGoesRoundCostlierGroundUnlessThereIsNoWayRound) {
    // A clearing with a patch of costlier ground on the way from one side to the other: a square in the
    // middle, or a band right across.
    struct Case {
        const char* what;
        Vec3 patch;
        float cost;
        bool crosses;
    };
    const Case cases[] = {
        {"a square of plain cost", {2, 2, 2}, 1, true},
        {"a costlier square", {2, 2, 2}, 4, false},
        {"a costlier band", {2, 2, 10}, 4, true},
    };
    Ground("ground", {0, -0.1f, 0}, {10, 0.2f, 10});
    GameObject* patch = GameObject::Create("patch");
    auto* volume = patch->AddComponent<NavMeshModifierVolume>();
    constexpr int Patch = 1;
    volume->area = Patch;
    for (const Case& c : cases) {
        volume->size = c.patch;
        NavMesh::SetAreaCost(Patch, c.cost);
        std::vector<NavMeshBuildSource> sources = NavMeshSourceTag::Collect();
        for (NavMeshBuildSource& v : NavMeshModifierVolume::Collect())
            sources.push_back(std::move(v));
        ASSERT_TRUE(NavMeshBuilder::UpdateNavMeshData(data_, StageSettings(), sources, Volume)) << c.what;
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath({-3, 0, 0.05f}, {3, 0, 0.05f}, path)) << c.what;
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete) << c.what;
        // Steps along the route, inside the patch by more than a voxel.
        bool crossed = false;
        const std::vector<Vec3>& corners = path.corners();
        for (size_t i = 1; i < corners.size(); ++i)
            for (float t = 0; t <= 1; t += 0.05f) {
                const Vec3 at = glm::mix(corners[i - 1], corners[i], t);
                crossed |= std::abs(at.x) < c.patch.x / 2 - 0.05f && std::abs(at.z) < c.patch.z / 2 - 0.05f;
            }
        EXPECT_EQ(crossed, c.crosses) << c.what;
    }
}

} // namespace
} // namespace mb::test
