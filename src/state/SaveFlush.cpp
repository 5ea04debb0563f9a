#include "state/SaveFlush.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "state/ports/GameFlowPort.h"

#include <optional>

namespace mb {
namespace {

// While a long press is held or the world sleeps, the frame's flush gathers the changes rather
// than handing the slot on every frame, but it holds none back past the backup's own second: the
// cats go on cooking and earning while the world sleeps, and a game killed then must lose no more
// than awake. The second runs from the slot's last handover, so a change after a quiet spell goes
// out on its own frame.
constexpr double LongestHoldSeconds = 1;
// A frame at least this long is slow: the next flush may come long after the backup's second is up.
constexpr double SlowFrameSeconds = 0.25;

// When the flush last handed the slot on (real seconds since the start).
std::optional<double>& HandedAt() {
    static std::optional<double> at;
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
    const std::optional<double>& handedAt = HandedAt();
    bool slow = FrameWasSlow();
    if (existSave && (flow.IsPressOn() || flow.IsSleepMode(isStageScene)) && handedAt &&
        Clock::Current().RealtimeSeconds() - *handedAt < LongestHoldSeconds)
        return;
    SaveActionInvoke();
    // Frames that come a long while apart would hold a change back until the first one after the
    // backup's second; the copy is made now and written when the second is up instead.
    if (existSave && slow && CloudData::HoldBackupUntilDue()) {
        existSave = false;
        HandedAt() = Clock::Current().RealtimeSeconds();
    }
}

void SaveFlush::SaveActionInvoke() {
    if (!existSave || esFile.Sync() == CloudData::SaveMode::Fail) return;
    existSave = false;
    HandedAt() = Clock::Current().RealtimeSeconds();
}

void SaveFlush::SaveBeforeLeaving() {
    if (existSave && CloudData::WriteBackupNow()) existSave = false;
}

} // namespace mb
