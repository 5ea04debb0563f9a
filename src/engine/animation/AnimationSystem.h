#pragma once

namespace mb {

class Animator;
class ClipPlayer;

// Moves every enabled clip player and animator on in the animation phase of each frame, drawn or
// not: events that pay the player fire even off screen.
class AnimationSystem {
public:
    static void Add(ClipPlayer* player);
    static void Remove(ClipPlayer* player);
    static void Add(Animator* animator);
    static void Remove(Animator* animator);
};

} // namespace mb
