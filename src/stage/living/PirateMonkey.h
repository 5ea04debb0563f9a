#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace mb {

class Animator;
class EventObject;
class ParticleSystem;

// The pirate monkey on the balloon place: it idles, spots the gold balloon, gets excited while it
// taps it and plays its music when tapped itself.
class PirateMonkey : public Component {
public:
    enum MoveType { Idle = 0, Noticing = 1, Excited = 2 };
    Ref<ParticleSystem> pt_music;
    Ref<ParticleSystem> pt_discover;
    MB_FIELDS(PirateMonkey, MB_FIELD(pt_music), MB_FIELD(pt_discover))

    Ref<Animator> myAnim;
    Ref<EventObject> eventObject;
    bool showDiscoverEffect = false;
    bool discovered = false;

    void DiscoveredOn();
    void Monkey_Exciting();
    void DiscoveredOff();
    void ShowMusicEffect() { EventHandler(MusicEvent); }
    void ShowDiscoverEffect() { EventHandler(DiscoverEvent); }
    void EventHandler(int index);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static constexpr int DiscoverEvent = 1, MusicEvent = 2;
    static Routine RandomMotion(Ref<PirateMonkey> self);
    void SetMoveType(int type);
    bool started_ = false;
};

} // namespace mb
