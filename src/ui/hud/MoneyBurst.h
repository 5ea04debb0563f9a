#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace mb {

class GameObject;

// A burst of coins (or leaves, gems, stars) that springs out where money was earned and flies to
// its counter, which gives a little bounce as each one lands. One burst object per currency is
// reused for every gain; a new burst while one flies adds to it.
class MoneyBurst : public Component {
public:
    static constexpr float SpreadSeconds = 0.25f, FlightSeconds = 0.55f;
    static constexpr float SpreadRadius = 90, CoinSize = 56;
    // Coins leave one after another, this far apart.
    static constexpr float Stagger = 0.025f;

    void SetTarget(Ref<GameObject> counterIcon) { target = counterIcon; }
    void SetSprite(std::string atlas, std::string name);
    // Sends count coins from a point of the canvas.
    void Play(Vec2 from, int count);
    int Flying() const { return int(coins.size()); }

protected:
    void Update() override;

private:
    struct Coin {
        Ref<GameObject> object;
        Vec2 from, spread;
        float age;
    };
    GameObject* TakeCoin();
    void Land(Coin& coin);
    Vec2 TargetPoint() const;

    Ref<GameObject> target;
    std::string atlas = "icons", sprite = "icon_gold";
    std::vector<Coin> coins;
    std::vector<Ref<GameObject>> spare;
    float bounce = 0;
};

} // namespace mb
