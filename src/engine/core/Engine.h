#pragma once
#include <functional>
#include <string>

namespace mb {

// The frame loop. Each frame runs, in order: input, Start of new components, Update, routines,
// animation and its events, LateUpdate, drawing, end-of-frame waits, the frame's end (saving and
// the like), then deferred destruction and any scene load. Systems of later folders hook into the
// phases that are theirs.
class Engine {
public:
    enum class Phase { Input, Animation, Draw, EndOfFrame, Count };

    static void AddSystem(Phase phase, std::string name, std::function<void()> run);
    // Runs one frame that took realDelta seconds; drawing is skipped when draw is false.
    static void Frame(double realDelta, bool draw = true);
    // Everything the engine holds goes: scenes, routines, systems' state; then each reset hook runs
    // so that every single instance starts afresh and one process can start the game twice.
    static void Reset();
    // Registers what must forget its state on Reset.
    static void OnReset(std::function<void()> hook);
    static bool IsDrawing();
};

} // namespace mb
