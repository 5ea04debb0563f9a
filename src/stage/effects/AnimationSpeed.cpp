/*
 * Awake copies the player's clip names into clipName and gives each clip with an entry in list its
 * speed, so that the play calls can work with plain indices. Both play calls go through Usable,
 * which checks the index and records it in lastIndex.
 */
#include "stage/effects/AnimationSpeed.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {
const RegisterComponent<AnimationSpeed> registration("AnimationSpeed");
} // namespace

void AnimationSpeed::Awake() {
    anim = Ref<ClipPlayer>(GetComponent<ClipPlayer>());
    ClipPlayer* player = anim.TryGet();
    if (list.empty() || !player) return;
    for (size_t i = 0; i < player->clips.size(); ++i) {
        clipName.push_back(player->clips[i]);
        if (i < list.size())
            if (PlayingClip* state = player->State(player->clips[i])) state->speed = list[i];
    }
}

ClipPlayer* AnimationSpeed::Usable(int index) {
    ClipPlayer* player = anim.TryGet();
    if (!player) return nullptr;
    // Both bounds count: with four speeds but two clips, index 2 fits list and is caught by
    // clipName. A refused index leaves lastIndex as it was.
    if (index < 0 || index >= int(list.size()) || index >= int(clipName.size())) {
        player->Stop();
        return nullptr;
    }
    lastIndex = index;
    return player;
}

void AnimationSpeed::AnimPlay(int _index) {
    if (ClipPlayer* player = Usable(_index)) player->Play(clipName[size_t(_index)]);
}

void AnimationSpeed::AnimCrossFade(int _index, float _duration) {
    if (ClipPlayer* player = Usable(_index)) player->CrossFade(clipName[size_t(_index)], _duration);
}

void AnimationSpeed::Anim_Finish() {
    ClipPlayer* player = anim.TryGet();
    if (!player) return;
    if (list.size() > 1)
        AnimCrossFade(int(list.size()) - 1, FinishFade);
    else
        player->Stop();
}

} // namespace mb
