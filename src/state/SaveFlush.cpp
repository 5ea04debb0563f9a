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
// A frame at least this long is slow: the next flush may come long after the backup's second is up.
constexpr double SlowFrameSeconds = 0.25;

// The end of the last frame that left nothing unsaved: every change still held came after it.
std::optional<DateTime>& CleanAt() {
    static std::optional<DateTime> at;
    static const bool resetHooked = (Engine::OnReset([] { at.reset(); }), true);
    (void)resetHooked;
    return at;
}

// Whether the time since the last frame's flush was slow; the first flush after a start is, as the
// frame that loaded the town and the first drawings of it take long.
bool FrameWasSlow() {
    static std::optional<double> lastAt;
    static const bool resetHooked = (Engine::OnReset([] { lastAt.reset(); }), true);
    (void)resetHooked;
    double now = Clock::Current().RealtimeSeconds();
    bool slow = !lastAt || now - *lastAt >= SlowFrameSeconds;
    lastAt = now;
    return slow;
}

} // namespace

void SaveFlush::SaveActionFrame(bool isStageScene) {
    const GameFlowPort& flow = GameFlowPort::Current();
    const DateTime now = Clock::Current().UtcNow();
    std::optional<DateTime>& cleanAt = CleanAt();
    bool slow = FrameWasSlow();
    if (existSave && (flow.IsPressOn() || flow.IsSleepMode(isStageScene)) && cleanAt &&
        std::abs((now - *cleanAt).TotalSeconds()) < LongestHoldSeconds)
        return;
    SaveActionInvoke();
    // Frames that come a long while apart would hold a change back until the first one after the
    // backup's second; the copy is made now and written when the second is up instead.
    if (existSave && slow && CloudData::HoldBackupUntilDue()) existSave = false;
    if (!existSave) cleanAt = now;
}

void SaveFlush::SaveActionInvoke() {
    if (existSave && esFile.Sync() != CloudData::SaveMode::Fail) existSave = false;
}

void SaveFlush::SaveBeforeLeaving() {
    if (existSave && CloudData::WriteBackupNow()) existSave = false;
}

} // namespace mb
