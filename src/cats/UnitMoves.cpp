/*
 * Moves and turns bodies frame by frame and picks points to stand at around a work. The move
 * routines step towards a goal until the position equals it exactly, turning part of the way on
 * each step. Bodies and target nodes are held as references and tested again after each wait,
 * since they may be gone by the next frame.
 */
#include "cats/UnitMoves.h"

#include "cats/WorkPlaceInfo.h"
#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mb {
namespace {

// Shorter than this a direction gives no facing.
constexpr float MinTurn = 1e-5f;
constexpr float LookSeconds = 1;
constexpr float ZeroWithin = 0.001f;
// The world's forward, for a way that has no length.
const Vec3 Forward(0, 0, 1);
// A diagonal of 0.6 on both axes is about 0.85 long, so all the offsets lie about equally far from
// the centre.
constexpr float Near = 0.85f, Diagonal = 0.6f;
const std::array<Vec3, 8> AroundDiff = {Vec3(0, 0, -Near),
                                        Vec3(0, 0, Near),
                                        Vec3(-Near, 0, 0),
                                        Vec3(Near, 0, 0),
                                        Vec3(-Diagonal, 0, -Diagonal),
                                        Vec3(-Diagonal, 0, Diagonal),
                                        Vec3(Diagonal, 0, -Diagonal),
                                        Vec3(Diagonal, 0, Diagonal)};
const std::array<Vec3, 5> AroundDiff_WithoutBack = {
    Vec3(0, 0, Near), Vec3(-Near, 0, 0), Vec3(-Diagonal, 0, -Diagonal), Vec3(-Diagonal, 0, Diagonal),
    Vec3(Diagonal, 0, Diagonal)};

void Turn(GameObject& body, Vec3 direction, float share) {
    if (math::Magnitude(direction) < MinTurn) return;
    Quat facing = math::LookRotation(math::Normalized(direction), Vec3(0, 1, 0));
    // The share is a part of the angle still left, so turning slows as it nears the goal. The
    // clamp stops long frames from overshooting: a turn of 5 over 0.3 seconds gives 1.5, used as
    // 1.
    body.SetRotation(math::Slerp(body.rotation(), facing, std::clamp(share, 0.0f, 1.0f)));
}

} // namespace

Vec3 UnitMoves::StepAwayPoint(Vec3 place, Vec3 from, float distance) {
    Vec3 away = from - place;
    away.y = 0;
    // Only the flat direction counts, and the result is put at height 0: place (2, 1, 3), from (2,
    // 5, 7) and distance 1.5 give (2, 0, 4.5).
    const Vec3 at = place + (math::Magnitude(away) > 0 ? math::Normalized(away) : Forward) * distance;
    return Vec3(at.x, 0, at.z);
}

Vec3 UnitMoves::ApproachPoint(const Work& work, float distance) {
    const Vec3 place = work._place ? work._place->position() : Vec3(0);
    const WorkPlaceInfo* info = work._info.TryGet();
    // The move point comes before the body point. With neither, the place itself is passed on,
    // which has no direction and so steps forward along z.
    GameObject* towards = info ? (info->d_move ? info->d_move.TryGet() : info->bodyPoint.TryGet()) : nullptr;
    return StepAwayPoint(place, towards ? towards->position() : place, distance);
}

void UnitMoves::TurnTowards(GameObject& body, Vec3 direction, float share) {
    direction.y = 0;
    Turn(body, direction, share);
}

Routine UnitMoves::MoveDestWithRotate(Ref<GameObject> body, Vec3 target, Vec3 lookAt, float speed,
                                      float turn) {
    if (!body) {
        co_await WaitFrame{};
        co_return;
    }
    // The exact comparison can end because MoveTowards lands on the target once it is within one
    // step. The speed must be above zero, or a body short of its target never arrives.
    while (body && body->position() != target) {
        co_await WaitFrame{};
        if (!body) co_return;
        const float delta = Time::deltaTime();
        body->SetPosition(math::MoveTowards(body->position(), target, speed * delta));
        // Taken after the step: when `lookAt` is also the target, the arriving step has no
        // direction left and the facing is kept.
        TurnTowards(*body, lookAt - body->position(), turn * delta);
    }
}

Routine UnitMoves::MoveDestWithRotate(Ref<GameObject> body, Ref<GameObject> target, float speed, float turn) {
    if (!body) {
        co_await WaitFrame{};
        co_return;
    }
    while (body && target && body->position() != target->position()) {
        co_await WaitFrame{};
        if (!body || !target) co_return;
        const float delta = Time::deltaTime();
        // The target's position is read anew each frame, so a moving node is followed.
        body->SetPosition(math::MoveTowards(body->position(), target->position(), speed * delta));
        TurnTowards(*body, target->position() - body->position(), turn * delta);
    }
}

// A move that has nowhere to go still takes its frame, as every caller waits for one.
Routine UnitMoves::MoveDest(Ref<GameObject> body, Vec3 target, float speed, float turn) {
    if (body && body->position() == target) co_await WaitFrame{};
    co_await MoveDestWithRotate(body, target, target, speed, turn);
}

Routine UnitMoves::MoveDest(Ref<GameObject> body, Ref<GameObject> target, float speed, float turn) {
    co_await MoveDestWithRotate(body, target, speed, turn);
}

Routine UnitMoves::RotateLookPos(Ref<GameObject> body, Vec3 target, float turn) {
    if (!body) {
        co_await WaitFrame{};
        co_return;
    }
    // Ends by time, not by the angle reached. With frames of 0.25 seconds it turns five times, as
    // an elapsed time of exactly 1 still passes.
    for (float elapsed = 0; elapsed <= LookSeconds;) {
        co_await WaitFrame{};
        if (!body) co_return;
        const float delta = Time::deltaTime();
        // The height difference is kept here, unlike in TurnTowards, so a higher or lower target
        // also tilts the body.
        Turn(*body, target - body->position(), turn * delta);
        elapsed += delta;
    }
}

Vec3 UnitMoves::AroundDiffPos(bool useBack) {
    // Relies on the integer Range leaving out its upper bound, which gives indices 0 to 7 here.
    if (useBack) return AroundDiff[size_t(Random::Range(0, int(AroundDiff.size())))];
    return AroundDiff_WithoutBack[size_t(Random::Range(0, int(AroundDiff_WithoutBack.size())))];
}

Vec3 UnitMoves::TransAroundPos(const GameObject* node, float mul, bool useBack) {
    Vec3 offset = AroundDiffPos(useBack);
    // A factor of zero or less leaves the offset at its full size.
    if (mul > 0) offset *= mul;
    return node ? node->position() + offset : offset;
}

Vec3 UnitMoves::WorkAroundPos(const Work& work, float mul) {
    // A stored work counts as having no place, so the point is then taken around the world's
    // origin.
    const GameObject* place =
        work._data && work._data->isStoredAtFacilityStorage() ? nullptr : work._place.TryGet();
    const bool useBack = work._asset && work._asset->ShowButterfly();
    return TransAroundPos(place, mul, useBack);
}

bool UnitMoves::IsZero(Vec3 v) {
    // Each axis is tested by itself, so (0.0009, 0.0009, 0.0009) counts as zero.
    return std::abs(v.x) < ZeroWithin && std::abs(v.y) < ZeroWithin && std::abs(v.z) < ZeroWithin;
}

} // namespace mb
