/*
 * Start slows the clips, and a coroutine running while the component is enabled picks and plays a
 * motion, then holds it. motionIndex is both the last motion played and a switch: at 0 the loop
 * keeps waiting but plays nothing until it is set otherwise.
 */
#include "stage/effects/SwanUIMotion.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "foundation/RandomHelpers.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace mb {
namespace {
const RegisterComponent<SwanUIMotion> registration("SwanUIMotion");

// Playback speeds by motion name; a clip the player does not have is skipped in Start.
const std::array<std::pair<const char*, float>, 7> ClipSpeeds{{{"jump", 0.4f},
                                                               {"idle", 0.2f},
                                                               {"eat", 0.3f},
                                                               {"wing", 0.2f},
                                                               {"look", 0.2f},
                                                               {"fly", 0.6f},
                                                               {"run", 0.5f}}};
// By motion index, 1 to 5.
const std::array<const char*, SwanUIMotion::Motions + 1> MotionClips{"",    "idle", "wing",
                                                                     "eat", "look", "jump"};
// Must stay the index of "look" in MotionClips, or the longer hold goes to another motion.
constexpr int LookMotion = 4;
const WaitSeconds ShortHold{1}, LookHold{2};

// The player's clip for a motion: named so, or so after the bird's own prefix ("bird_idle").
std::string ClipFor(const ClipPlayer& player, std::string_view motion) {
    // The underscore is required, so "bird_wing" matches "wing" but "bwing" does not. The first
    // match in the player's list wins.
    for (const std::string& clip : player.clips)
        if (clip == motion || (clip.size() > motion.size() && clip.ends_with(motion) &&
                               clip[clip.size() - motion.size() - 1] == '_'))
            return clip;
    return std::string(motion);
}
} // namespace

void SwanUIMotion::Start() {
    if (ClipPlayer* player = GetComponent<ClipPlayer>())
        for (const auto& [clip, speed] : ClipSpeeds)
            if (PlayingClip* state = player->State(ClipFor(*player, clip))) state->speed = speed;
}

void SwanUIMotion::OnEnable() {
    // Stopping the old loop first keeps a single one running.
    StopCoroutine(loop_);
    loop_ = StartCoroutine(Loop(Ref<SwanUIMotion>(this)), "SwanUIMotion.Loop");
}

void SwanUIMotion::OnDisable() {
    StopCoroutine(loop_);
    loop_ = {};
}

Routine SwanUIMotion::Loop(Ref<SwanUIMotion> self) {
    while (self) {
        if (self->motionIndex != 0) {
            int m = 1 + RandomHelpers::GetRandom(Motions);
            // A repeat moves on to the next motion, 3 to 4 and 5 round to 1, so no second draw is
            // needed.
            if (m == self->motionIndex) m = m % Motions + 1;
            self->motionIndex = m;
            if (ClipPlayer* player = self->GetComponent<ClipPlayer>())
                player->Play(ClipFor(*player, MotionClips[size_t(m)]));
        }
        co_await (self->motionIndex == LookMotion ? LookHold : ShortHold);
    }
}

} // namespace mb
