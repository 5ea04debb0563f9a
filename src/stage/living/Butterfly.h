#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace mb {

class ParticleSystem;

// The butterfly sitting on the field: sparkles while it waits, a burst as it flies off. A tap opens
// the reward; the reward pays travel points once and calls a kitten.
class Butterfly : public Component {
public:
    static constexpr int NormalReward = 10, DoubledReward = 20;

    bool canEvent = false;
    Ref<ParticleSystem> pt_Loop;
    Ref<ParticleSystem> pt_End;
    MB_FIELDS(Butterfly, MB_FIELD(pt_Loop), MB_FIELD(pt_End))

    void Init();
    void ShowParticle(bool end);
    bool IsLoop() const;
    bool IsEnd() const;
    void ButterflyEvent();
    void AfterReward(bool viewAds);

protected:
    void Awake() override;
};

} // namespace mb
