#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"

namespace mb {

class GameObject;
class Penguin;
class PirateMonkey;
class RedPanda;

// The animals bought in the shop that live on a place of their own, a group of the stage's world
// owner: the pirate monkey on the balloon place, the penguin at the fishing place, the red panda at
// the claw crane. It places them and passes the shows of the HUD on to them.
class Neighbours : public MethodGroup<Neighbours> {
public:
    void SpawnPirateMonkey();
    void SpawnPenguin();
    void SpawnRedpanda();

    void DiscoveredOn();
    void DiscoveredOff();
    void Monkey_Exciting();

    void PenguinFishingStart();
    void PenguinFishingHard();
    void PenguinFishingImpact(int fishIndex);
    void PenguinFishingFinish();
    void RedpandaCraningStart();
    void RedpandaCraningHard();
    void RedpandaCraningImpact(int ballIndex);
    void RedpandaCraningFinish();

    Ref<GameObject> penguin, redPanda, pirateMonkey;

private:
    PirateMonkey* Monkey() const;
    Penguin* PenguinScript() const;
    RedPanda* RedPandaScript() const;
};

} // namespace mb
