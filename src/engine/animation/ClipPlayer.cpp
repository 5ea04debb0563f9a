/*
 * Plays named clips on one object, keeping a slot of time, weight and fade for each clip that
 * loaded. Play and CrossFade only set up slots; the pose changes in Step, which advances each
 * active slot, fires its events on the way and hands the slots to pose_ as one weighted blend.
 * Lookups by name go through Find, which first loads any newly listed clips.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {
const RegisterComponent<ClipPlayer> registration("ClipPlayer");
} // namespace

// Clips may be listed after the player woke; each is read once, when first wanted.
void ClipPlayer::Load() {
    for (const std::string& name : clips) {
        bool known = std::any_of(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.name == name; });
        // A name that yields no clip gets no slot, so it is tried again at each lookup.
        if (!known)
            if (auto clip = AnimationClip::Get(name)) slots_.push_back({name, {clip}});
    }
}

void ClipPlayer::Awake() {
    Load();
    if (playAutomatically) Play();
}

void ClipPlayer::OnEnable() {
    AnimationSystem::Add(this);
}

void ClipPlayer::OnDisable() {
    AnimationSystem::Remove(this);
    // Nothing steps it now to tell its parts when it comes near.
    pose_.Release();
}

ClipPlayer::Slot* ClipPlayer::Find(const std::string& name) {
    Load();
    for (Slot& slot : slots_)
        if (slot.name == name) return &slot;
    return nullptr;
}

const ClipPlayer::Slot* ClipPlayer::Find(const std::string& name) const {
    const_cast<ClipPlayer*>(this)->Load();
    for (const Slot& slot : slots_)
        if (slot.name == name) return &slot;
    return nullptr;
}

bool ClipPlayer::Play(const std::string& name) {
    Slot* chosen = Find(name);
    if (!chosen) {
        Faults::Report("clip", gameObject().Path(), "the player has no clip '" + name + "'");
        return false;
    }
    for (Slot& slot : slots_)
        slot.active = false;
    chosen->active = true;
    // A hair below zero, so that an event at time 0 lies inside the first step's range, from -1e-9
    // to delta.
    chosen->playing.time = -1e-9;
    chosen->playing.weight = 1;
    chosen->fadeLength = 0;
    return true;
}

bool ClipPlayer::CrossFade(const std::string& name, float seconds) {
    Slot* chosen = Find(name);
    if (!chosen) {
        Faults::Report("clip", gameObject().Path(), "the player has no clip '" + name + "'");
        return false;
    }
    for (Slot& slot : slots_) {
        bool target = &slot == chosen;
        if (!slot.active && !target) continue;
        if (target && !slot.active) {
            slot.playing.time = -1e-9;
            slot.playing.weight = 0;
        }
        slot.active = true;
        // A clip already playing keeps its time and fades on from its present weight: rising from
        // 0.4 over 2 seconds, it stands at 0.7 after one.
        slot.fadeFrom = slot.playing.weight;
        slot.fadeTo = target ? 1.0f : 0.0f;
        slot.fadeTime = 0;
        slot.fadeLength = std::max(seconds, 0.0f);
    }
    return true;
}

void ClipPlayer::Stop() {
    for (Slot& slot : slots_)
        slot.active = false;
}

void ClipPlayer::Stop(const std::string& name) {
    if (Slot* slot = Find(name)) slot->active = false;
}

void ClipPlayer::Rewind() {
    for (Slot& slot : slots_)
        slot.playing.time = -1e-9;
}

bool ClipPlayer::IsPlaying() const {
    for (const Slot& slot : slots_)
        if (IsPlaying(slot.name)) return true;
    return false;
}

bool ClipPlayer::IsPlaying(const std::string& name) const {
    const Slot* slot = Find(name);
    if (!slot || !slot->active) return false;
    // A clip that does not loop counts as stopped past its end, though its slot stays active and
    // Step goes on posing it.
    return slot->playing.clip->loop || slot->playing.time < double(slot->playing.clip->length);
}

float ClipPlayer::Length(const std::string& name) const {
    const Slot* slot = Find(name);
    return slot ? slot->playing.clip->length : 0.0f;
}

PlayingClip* ClipPlayer::State(const std::string& name) {
    Slot* slot = Find(name);
    // Points into slots_, so it holds only until Load adds another slot.
    return slot ? &slot->playing : nullptr;
}

void ClipPlayer::Step(double delta) {
    std::vector<const PlayingClip*> blend;
    Ref<GameObject> self(&gameObject());
    for (Slot& slot : slots_) {
        if (!slot.active) continue;
        if (slot.fadeLength > 0) {
            slot.fadeTime += float(delta);
            float share = std::min(1.0f, slot.fadeTime / slot.fadeLength);
            slot.playing.weight = slot.fadeFrom + (slot.fadeTo - slot.fadeFrom) * share;
            if (share >= 1) {
                slot.fadeLength = 0;
                // Out from the next step on; in this one it still joins the blend at weight 0,
                // which Write skips.
                if (slot.fadeTo <= 0) slot.active = false;
            }
        }
        slot.playing.Advance(delta, gameObject());
        // An event handler may have destroyed this object, and slots_ with it.
        if (!self) return;
        blend.push_back(&slot.playing);
    }
    // Asked last, so that time and events run on even while no pose is wanted.
    if (!blend.empty() && pose_.Wanted(gameObject())) pose_.Write(gameObject(), blend);
}

} // namespace mb
