/*
 * Keeps one record of trouble for each place behind a single mutex and turns reports of failed and
 * successful writes into notices. Report and Clear only update a record; TakeUntold, which has to
 * be polled, decides what is told and when a spell of failing has ended. The remaining functions
 * turn errno values into causes, and notices and causes into text keys.
 */
#include "engine/device/SaveTrouble.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/device/DataFolder.h"

#include <array>
#include <cerrno>
#include <mutex>

namespace mb {
namespace {

struct PlaceState {
    bool failing = false;
    SaveTrouble::Cause cause = SaveTrouble::Cause::Other;
    // The player heard of this spell of failing; a spell that ends after that is told too.
    bool told = false;
    // When the place was first seen saving again since its last failure (a told spell only).
    std::optional<double> savingSince;
};

struct State {
    std::mutex mutex;
    // Indexed by the numeric value of Place, so a new place needs a larger array and an entry in
    // TakeUntold's loop.
    std::array<PlaceState, 2> places;
};

State& S() {
    static State state;
    return state;
}

PlaceState& Of(State& s, SaveTrouble::Place place) {
    return s.places[size_t(place)];
}

const bool registered = [] {
    Engine::OnReset([] {
        std::lock_guard lock(S().mutex);
        S().places = {};
    });
    return true;
}();

} // namespace

SaveTrouble::Cause SaveTrouble::FromErrno(int error) {
    switch (error) {
    case EROFS:
    case EACCES:
    case EPERM:
        return Cause::ReadOnly;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Cause::Full;
    case ENOENT:
    case ENOTDIR:
        return Cause::Missing;
    default:
        return Cause::Other;
    }
}

void SaveTrouble::Report(Place place, Cause cause) {
    (void)registered;
    // A file missing from a folder the game may not even make is a write the game is not allowed.
    if (cause == Cause::Missing && DataFolder::CannotBeMade()) cause = Cause::ReadOnly;
    std::lock_guard lock(S().mutex);
    PlaceState& state = Of(S(), place);
    // The first failure fixes the cause until recovery is told, so both notices of a spell name
    // the same one.
    if (!state.failing && !state.told) state.cause = cause;
    state.failing = true;
    state.savingSince.reset();
}

void SaveTrouble::Clear(Place place) {
    std::lock_guard lock(S().mutex);
    PlaceState& state = Of(S(), place);
    // A failure cleared before TakeUntold saw it is never told. told stays set, as the hold still
    // has to run.
    state.failing = false;
}

bool SaveTrouble::IsFailing(Place place) {
    std::lock_guard lock(S().mutex);
    return Of(S(), place).failing;
}

std::optional<SaveTrouble::Notice> SaveTrouble::TakeUntold() {
    double now = Clock::Current().RealtimeSeconds();
    std::lock_guard lock(S().mutex);
    for (Place place : {Place::Device, Place::Cloud}) {
        PlaceState& state = Of(S(), place);
        if (state.failing && !state.told) {
            state.told = true;
            return Notice{place, state.cause, false};
        }
        if (state.failing || !state.told) continue;
        // The hold starts at the first poll that finds the place saving, not at Clear: seen at
        // 100, recovery is told by the first poll from 160 on, and a failure at 130 starts the
        // count over.
        if (!state.savingSince) state.savingSince = now;
        if (now - *state.savingSince >= RecoveryHoldSeconds) {
            state.told = false;
            state.savingSince.reset();
            return Notice{place, state.cause, true};
        }
    }
    return std::nullopt;
}

std::string SaveTrouble::TextKey(const Notice& notice) {
    const char* place = notice.place == Place::Device ? "device" : "cloud";
    // A recovered cloud notice gives "save_trouble_cloud_recovered".
    return std::string("save_trouble_") + place + (notice.recovered ? "_recovered" : "");
}

std::string SaveTrouble::CauseKey(Cause cause) {
    switch (cause) {
    case Cause::ReadOnly:
        return "save_cause_readOnly";
    case Cause::Full:
        return "save_cause_full";
    case Cause::Missing:
        return "save_cause_missing";
    case Cause::Other:
        break;
    }
    return "save_cause_other";
}

} // namespace mb
