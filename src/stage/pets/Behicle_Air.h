#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace mb {

class ClipPlayer;
class ParticleSystem;

// A flying accessory that only changes its clip and effect while its cat is in the air.
class Behicle_Air : public Component {
public:
    Ref<ParticleSystem> pt;
    int idleIndex = 0;
    int moveIndex = 1;
    MB_FIELDS(Behicle_Air, MB_FIELD(pt), MB_FIELD(idleIndex), MB_FIELD(moveIndex))

    Ref<ClipPlayer> animSpeed;

    void AirMoveStart();
    void AirMoveFinish();

protected:
    void Awake() override;

private:
    void Fade(int clip);
};

} // namespace mb
