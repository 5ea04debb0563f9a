/*
 * Checks ray casts against 3D boxes and point queries against 2D ones, with layers, scale,
 * mirroring and rotation in play. No test here runs a frame: colliders are placed and asked about
 * straight away, so the answers must come from the current transforms. Expected distances and
 * bounds follow from each box's size times its scale, laid about its position.
 */
#include "engine/physics/Physics.h"
#include "engine/core/EngineFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"

namespace mb::test {
namespace {

class PhysicsTest : public EngineTest {
protected:
    // The size is the collider's own, before the object's scale: a width of 2 under a scale of -2
    // spans 4 units in the world.
    BoxCollider* Box(const char* name, Vec3 position, Vec3 size, int layer = 0, Vec3 scale = Vec3(1),
                     Vec3 euler = Vec3(0)) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(layer);
        object->SetLocalPosition(position);
        object->SetLocalScale(scale);
        object->SetLocalEulerAngles(euler);
        auto* box = object->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
};

TEST_F(PhysicsTest, RaysHitTheNearestBoxOnTheirLayers) {
    Box("near", {0, 0, 5}, {1, 1, 1}, 0);
    Box("far", {0, 0, 10}, {1, 1, 1}, 0);
    Box("other layer", {0, 0, 3}, {1, 1, 1}, 8);
    // Flat panels: a zero-thickness floor, and one mirrored and turned.
    Box("floor", {0, -2, 0}, {10, 0, 10}, 9);
    // Half its scaled width is 2, so a ray at x = 1.5 hits and one at 2.5 misses. The negative
    // scale and half turn must not upset that or the distance.
    Box("mirrored wall", {0, 0, 20}, {2, 2, 0}, 10, Vec3(-2, 1, 1), Vec3(0, 180, 0));
    struct Case {
        Ray ray;
        float maxDistance;
        int mask;
        const char* hit; // nullptr: no hit
        float distance;
    };
    // Distances run to the near face: the box at z = 3 is 1 deep, so it is met at 2.5, and the one
    // at 5 is met at 4.5, out of reach for a ray of length 4. A ray starting inside a box hits it
    // at 0.
    const Case cases[] = {
        {{{0, 0, 0}, {0, 0, 1}}, 100, Physics::AllLayers, "other layer", 2.5f},
        {{{0, 0, 0}, {0, 0, 1}}, 100, Physics::LayerBit(0), "near", 4.5f},
        {{{0, 0, 0}, {0, 0, 1}}, 4, Physics::LayerBit(0), nullptr, 0},
        {{{0, 0, 7.5f}, {0, 0, 1}}, 100, Physics::LayerBit(0), "far", 2},
        {{{0, 0, 5}, {0, 0, 1}}, 100, Physics::LayerBit(0), "near", 0}, // starts inside
        {{{3, 5, 1}, {0, -1, 0}}, 100, Physics::AllLayers, "floor", 7},
        {{{3, -2, 1}, {1, 0, 0}}, 100, Physics::LayerBit(9), nullptr, 0}, // lies in the floor's plane
        {{{1.5f, 0, 0}, {0, 0, 1}}, 100, Physics::LayerBit(10), "mirrored wall", 20},
        {{{2.5f, 0, 0}, {0, 0, 1}}, 100, Physics::LayerBit(10), nullptr, 0}, // beyond its scaled width
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool found = Physics::Raycast(c.ray, hit, c.maxDistance, c.mask);
        ASSERT_EQ(found, c.hit != nullptr) << (c.hit ? c.hit : "none");
        // A miss leaves nothing to compare, and c.hit is null in those cases.
        if (!found) continue;
        EXPECT_EQ(hit.gameObject->GetName(), c.hit);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.hit;
        EXPECT_TRUE(hit.collider);
    }
}

TEST_F(PhysicsTest, NormalsAndBoundsFollowThePose) {
    // A quarter turn about y swaps the extents along x and z, so 2, 4, 6 becomes 6, 4, 2 in the
    // world. The mirrored z must not make a size negative.
    BoxCollider* box = Box("turned", {1, 2, 3}, {2, 4, 6}, 0, Vec3(1, 1, -1), Vec3(0, 90, 0));
    Bounds bounds = box->bounds();
    EXPECT_TRUE(math::Approximately(bounds.center, Vec3(1, 2, 3)));
    EXPECT_TRUE(math::Approximately(bounds.size, Vec3(6, 4, 2)));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{-10, 2, 3}, {1, 0, 0}}, hit));
    // The box reaches 3 to each side of x = 1, so its left face is at -2. The normal points back
    // against the ray although the box is mirrored.
    EXPECT_TRUE(math::Approximately(hit.point, Vec3(-2, 2, 3)));
    EXPECT_TRUE(math::Approximately(hit.normal, Vec3(-1, 0, 0)));
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({{-10, 2, 3}, {1, 0, 0}}, hit));
}

TEST_F(PhysicsTest, PointQueriesSeeAColliderMovedInTheSameFrame) {
    GameObject* object = GameObject::Create("button");
    auto* box = object->AddComponent<BoxCollider2D>();
    box->size = {2, 1};
    // With the offset the box covers x from 0 to 2. Centred on the object it would cover -1 to 1,
    // and both of the next two checks would fail.
    box->offset = {1, 0};
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.4f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({-0.5f, 0}), nullptr);
    object->SetPosition({10, 10, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.4f}), nullptr);
    // The box now covers 10 to 12 by 9.5 to 10.5, with no frame run since the move.
    EXPECT_EQ(Physics2D::OverlapPoint({11.5f, 10.4f}), box);
    // The same point misses once the mask holds only layer 3, which the object was never put on.
    EXPECT_EQ(Physics2D::OverlapPoint({11.5f, 10.4f}, Physics::LayerBit(3)), nullptr);
}

} // namespace
} // namespace mb::test
