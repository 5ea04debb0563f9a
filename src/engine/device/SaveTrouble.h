#pragma once
#include <optional>
#include <string>

namespace mb {

// The places the town is kept that could not be written: this device's save (the preferences
// file) and the town's cloud copy. Any thread reports; the game tells the player on the main
// thread, once for each place while it stays failing, and once more when it saves again. A disk
// that is nearly full lets one write through and refuses the next: the place saves again only
// once its writes have held for RecoveryHoldSeconds, and a failure before that is the same spell.
class SaveTrouble {
public:
    static constexpr double RecoveryHoldSeconds = 60;
    enum class Place { Device, Cloud };
    enum class Cause { ReadOnly, Full, Missing, Other };
    struct Notice {
        Place place = Place::Device;
        Cause cause = Cause::Other;
        // True: the place saves again, after the player was told it could not.
        bool recovered = false;
    };

    // The cause of a failed system call's errno.
    static Cause FromErrno(int error);
    static void Report(Place place, Cause cause);
    // A write to the place went through.
    static void Clear(Place place);
    static bool IsFailing(Place place);
    // The next thing the player has not been told yet; nothing when there is none (main thread:
    // the hold is measured by the game's clock).
    static std::optional<Notice> TakeUntold();
    // The text key of a notice (shown with its cause's key filled in).
    static std::string TextKey(const Notice& notice);
    static std::string CauseKey(Cause cause);
};

} // namespace mb
