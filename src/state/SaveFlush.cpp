#include "state/SaveFlush.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "state/ports/GameFlowPort.h"

#include <cmath>
#include <optional>

namespace mb {
namespace {

// While a long press is held or the world sleeps, the frame's flush gathers the changes rather
// than handing the slot on every frame, but it holds none back longer than this: the cats go on
// cooking and earning while the world sleeps, and a game killed then must lose no more than awake.
constexpr double LongestHoldSeconds = 1;

// The end of the last frame that left nothing unsaved: every change still held came after it.
std::optional<DateTime>& CleanAt() {
    static std::optional<DateTime> at;
    static const bool resetHooked = (Engine::OnReset([] { at.reset(); }), true);
    (void)resetHooked;
    return at;
}

} // namespace

void SaveFlush::SaveActionFrame(bool isStageScene) {
    const GameFlowPort& flow = GameFlowPort::Current();
    const DateTime now = Clock::Current().UtcNow();
    std::optional<DateTime>& cleanAt = CleanAt();
    if (existSave && (flow.IsPressOn() || flow.IsSleepMode(isStageScene)) && cleanAt &&
        std::abs((now - *cleanAt).TotalSeconds()) < LongestHoldSeconds)
        return;
    SaveActionInvoke();
    if (!existSave) cleanAt = now;
}

void SaveFlush::SaveActionInvoke() {
    if (existSave && esFile.Sync() != CloudData::SaveMode::Fail) existSave = false;
}

void SaveFlush::SaveBeforeLeaving() {
    if (existSave && CloudData::WriteBackupNow()) existSave = false;
}

} // namespace mb
