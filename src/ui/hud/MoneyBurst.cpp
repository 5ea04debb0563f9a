/*
 * Throws coin sprites out around a point, flies them to a target icon and makes that icon swell as
 * they land. Play gives each coin a random spread and a negative age as its start delay; Update
 * ages the coins and works out place and size from age alone. Landed coins are hidden and kept in
 * a spare list, from which TakeCoin serves the next burst before creating new objects.
 */
#include "ui/hud/MoneyBurst.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/widgets/Sprite.h"

#include <algorithm>
#include <cmath>

namespace mb {
namespace {

const RegisterComponent<MoneyBurst> registration("MoneyBurst");

constexpr float BounceSeconds = 0.15f, BounceScale = 0.25f;
constexpr int CoinDepth = 20;

float EaseOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

float EaseIn(float t) {
    return t * t;
}

} // namespace

void MoneyBurst::SetSprite(std::string atlasName, std::string name) {
    atlas = std::move(atlasName);
    sprite = std::move(name);
}

GameObject* MoneyBurst::TakeCoin() {
    while (!spare.empty()) {
        Ref<GameObject> reused = spare.back();
        // Popped before the check, so a reference whose object is gone leaves the list for good
        // and the loop tries the next.
        spare.pop_back();
        if (GameObject* coin = reused.TryGet()) return coin;
    }
    GameObject* coin = GameObject::Create("coin", &gameObject());
    auto* picture = coin->AddComponent<Sprite>();
    picture->SetSize(CoinSize, CoinSize);
    picture->SetDepth(CoinDepth);
    return coin;
}

void MoneyBurst::Play(Vec2 from, int count) {
    for (int i = 0; i < count; ++i) {
        GameObject* object = TakeCoin();
        auto* picture = object->GetComponent<Sprite>();
        picture->SetAtlas(atlas);
        picture->SetSprite(sprite);
        const float angle = Random::Range(0.0f, 6.2831853f);
        const float reach = Random::Range(0.35f, 1.0f) * SpreadRadius;
        const Vec2 spread{std::cos(angle) * reach, std::sin(angle) * reach};
        object->SetPosition({from.x, from.y, 0});
        object->SetLocalScale({0, 0, 1});
        object->SetActive(true);
        // The negative age is the wait: coin 4 starts at -0.1, stays at scale 0 until its age
        // passes 0, and lands 0.9 s after Play.
        coins.push_back({object, from, spread, -Stagger * float(i)});
    }
}

Vec2 MoneyBurst::TargetPoint() const {
    if (GameObject* icon = target.TryGet()) return {icon->position().x, icon->position().y};
    return {0, 0};
}

void MoneyBurst::Land(Coin& coin) {
    if (GameObject* object = coin.object.TryGet()) {
        object->SetActive(false);
        spare.push_back(coin.object);
    }
    bounce = BounceSeconds;
}

void MoneyBurst::Update() {
    const float dt = Time::deltaTime();
    const Vec2 goal = TargetPoint();
    for (Coin& coin : coins) {
        coin.age += dt;
        GameObject* object = coin.object.TryGet();
        if (!object) continue;
        const float age = std::max(coin.age, 0.0f);
        const Vec2 out = coin.from + coin.spread * EaseOut(std::min(age / SpreadSeconds, 1.0f));
        const float flight = std::clamp((age - SpreadSeconds) / FlightSeconds, 0.0f, 1.0f);
        // The spread ends at age 0.25 with the coin full size. At 0.525 the flight is half done in
        // time but a quarter of the way, at size 0.85; at 0.8 the coin is on the goal at 0.7.
        const Vec2 at = out + (goal - out) * EaseIn(flight);
        const float size = std::min(age / SpreadSeconds, 1.0f) * (1 - 0.3f * flight);
        object->SetPosition({at.x, at.y, 0});
        object->SetLocalScale({size, size, 1});
    }
    const float arrival = SpreadSeconds + FlightSeconds;
    for (Coin& coin : coins)
        if (coin.age >= arrival) Land(coin);
    // Uses the same age test as the landing loop above, so a coin lands once and is gone before
    // the next frame.
    std::erase_if(coins, [&](const Coin& coin) { return coin.age >= arrival || !coin.object; });
    if (GameObject* icon = target.TryGet()) {
        bounce = std::max(bounce - dt, 0.0f);
        // The sine is 0 at both ends and peaks at 1.25 times size with 0.075 s left. The scale is
        // written every frame, so one set on the icon elsewhere does not last.
        const float grow = 1 + BounceScale * std::sin(bounce / BounceSeconds * 3.14159265f);
        icon->SetLocalScale({grow, grow, 1});
    }
}

} // namespace mb
