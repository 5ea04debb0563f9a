#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/sheets/WorkKinds.h"

#include <map>
#include <string>
#include <vector>

namespace mb {

class ClipPlayer;
class MeshRenderer;
class ParticleSystem;

// The hot-air balloon that drifts across the forest with a pile of gold and a mouse under it.
// Every tap pays the balloon income; the last paid tap empties it, the mouse lets go and the
// balloon flies off. It approaches fast while unseen, slows when seen and rests while a screen is
// open; a pass nobody taps goes after a while out of sight.
class Balloon_Root : public Component {
public:
    static constexpr const char* BalloonClip = "balloon_float";
    static constexpr const char* HitClip = "balloon_hit";
    static constexpr const char* ProvokeClip = "mouse_provoke";
    static constexpr const char* HangClip = "mouse_hang";
    static constexpr const char* RunClip = "mouse_run";
    static constexpr const char* FallbackSkin = "Balloon/skinballoon0";

    std::string mouse_og;
    MB_FIELDS(Balloon_Root, MB_FIELD(mouse_og))

    Ref<GameObject> goldPile;
    Ref<ParticleSystem> pt_gold;
    Ref<ParticleSystem> pt_fire;
    std::map<BalloonSkinKind, Ref<GameObject>> balloon_dic;
    Ref<MeshRenderer> myRenderer;
    int count = 0;
    Ref<ClipPlayer> myAnimation;
    Ref<GameObject> mouse;
    Ref<ClipPlayer> anim_mouse;
    bool isSuper = false;
    bool _auto = false;
    BalloonSkinKind curKind = BalloonSkinKind::기본_열기구;
    float speed = 0.5f;
    Vec3 moveDir{0, 0, -1};
    bool finish = false;
    float duration = 0;

    void ShowBalloon(bool super);
    void SetBalloonObject();
    void SpawnMouse();
    void BalloonEvent();
    void Auto_BalloonEvent();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void HangMouse();
    // The renderer of the current skin's envelope, whose visibility steers the flight.
    Ref<MeshRenderer> EnvelopeRenderer() const;
    void Fly(float delta);
};

} // namespace mb
