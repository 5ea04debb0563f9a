// A tired cat getting onto a ride: along the ground to the spot under the ride point, still facing
// the way it came, then up onto the seat; the ride's own facing does not turn it.
#include "cats/CatsFixture.h"
#include "engine/core/Math.h"
#include "foundation/OrvetCoroutine.h"
#include "stage/Delivery.h"

#include <cmath>

namespace mb {
namespace {

constexpr int Ginger = 23;

class RideTest : public CatsFixture {};

TEST_F(RideTest, ACatGetsOnAlongTheGroundFacingTheWayItCameAndHopsOntoTheSeat) {
    struct Case {
        int riding;
        // How near the spot under the ride point the cat counts as on.
        float within;
    };
    // 1: a jump and a straight move; 21: a jump and an easing, on within sqrt(0.1).
    for (Case c : {Case{1, 0.0001f}, Case{21, 0.32f}}) {
        SCOPED_TRACE(c.riding);
        std::shared_ptr<Unit> cat = Body(Ginger);
        ASSERT_TRUE(cat->_body && cat->_anim);
        // The seat stands raised and turned away from the cat's way to it.
        GameObject* ride = GameObject::Create("d_ride");
        ride->SetPosition(Vec3(1.2f, 0.42f, 0.3f));
        ride->SetRotation(math::Euler(0, -100, 0));
        const Vec3 way = math::Normalized(Vec3(1.2f, 0, 0.3f));

        RoutineHandle handle =
            OrvetCoroutine::Start(Delivery::GetOn(cat, Ref<GameObject>(ride), c.riding), "test");
        float highestOnTheWay = 0;
        for (int frame = 0; frame < 300 && Routines::IsRunning(handle); ++frame) {
            Frames(1);
            const Vec3 at = cat->_body->position();
            const float off = std::hypot(at.x - 1.2f, at.z - 0.3f);
            if (off > c.within) highestOnTheWay = std::max(highestOnTheWay, at.y);
        }
        ASSERT_FALSE(Routines::IsRunning(handle));
        EXPECT_EQ(highestOnTheWay, 0) << "the cat makes for the ground under the ride point";
        const Vec3 at = cat->_body->position();
        EXPECT_LE(std::hypot(at.x - 1.2f, at.z - 0.3f), c.within);
        EXPECT_FLOAT_EQ(at.y, 0.42f) << "and then sits on the seat";
        const Vec3 facing = cat->_body->forward();
        EXPECT_GT(glm::dot(facing, way), 0.5f) << "it still faces the way it came";
        EXPECT_LT(glm::dot(facing, ride->forward()), 0.5f) << "the ride's facing does not turn it";
        GameObject::Destroy(ride);
    }
}

} // namespace
} // namespace mb
