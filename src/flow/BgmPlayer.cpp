/*
 * Hands the component's clip to the stage on enable and asks for a random track on disable. Both
 * do nothing without a stage or a clip.
 */
#include "flow/BgmPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/ComponentType.h"
#include "stage/Spawn.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {
const RegisterComponent<BgmPlayer> registration("BgmPlayer");
} // namespace

std::shared_ptr<AudioClip> BgmPlayer::clip() const {
    return clipName.empty() ? nullptr : AudioClip::Load(clipName);
}

void BgmPlayer::OnEnable() {
    Spawn* stage = Spawn::Instance();
    std::shared_ptr<AudioClip> own = clip();
    // A clip that is already playing is not handed over a second time.
    if (!stage || !own || stage->IsPlayingBgm(own)) return;
    stage->InstanceBgm(std::move(own));
}

void BgmPlayer::OnDisable() {
    Spawn* stage = Spawn::Instance();
    std::shared_ptr<AudioClip> own = clip();
    if (!stage || !own) return;
    // The observatory keeps its music while a screen it opened is in front of it.
    const auto& stack = UI_Control::Instance().GetLastUIStack();
    if (!stack.empty() && stack.back()->Id == eGUISetID::Observatory) return;
    // If other music has taken over since, it is left playing.
    if (stage->IsPlayingBgm(own)) stage->PlayRandomBgm();
}

} // namespace mb
