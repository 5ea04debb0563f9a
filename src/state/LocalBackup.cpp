/*
 * Keeps a town's backup and its two cloud notes in the device preferences, under keys made of a
 * prefix and the user id. Write and Read deal in Base64 text, and decoding is left to the reader.
 * The notes are independent of the text, so writing or blanking a backup leaves them as they were.
 * At start-up the code also registers a finder that lists the backed-up towns for ProfileRescue.
 */
#include "state/LocalBackup.h"

#include "engine/device/Codec.h"
#include "engine/device/Preferences.h"
#include "platform/desktop/ProfileRescue.h"
#include "state/DravellSlotData.h"

namespace mb {
namespace {

std::string Joined(std::string_view prefix, std::string_view userId) {
    std::string key(prefix);
    key += userId;
    return key;
}

bool IsNoted(std::string_view prefix, std::string_view userId) {
    return Preferences::GetInt(Joined(prefix, userId), 0) != 0;
}

// A note that is off has no key at all, which IsNoted reads as 0.
void Note(std::string_view prefix, std::string_view userId, bool on) {
    if (on)
        Preferences::SetInt(Joined(prefix, userId), 1);
    else
        Preferences::DeleteKey(Joined(prefix, userId));
}

// The towns this device keeps, for a profile that no longer says whose town is here.
std::vector<dravell::ProfileRescue::Town> BackedUpTowns() {
    std::vector<dravell::ProfileRescue::Town> towns;
    std::string_view prefix = LocalBackup::KeyPrefix;
    for (const std::string& key : Preferences::KeysStartingWith(prefix)) {
        std::optional<std::string> text = Codec::Base64Decode(Preferences::GetString(key));
        // Skips text that does not decode, backups emptied by Blank, and a bare prefix with no
        // user id. For "Local_42" the prefix is 6 characters long, so the id is "42".
        if (!text || text->empty() || key.size() == prefix.size()) continue;
        Bytes slot(text->begin(), text->end());
        DateTime savedAt = DravellSlotData::GetUpdateSlotDataTime(&slot);
        towns.push_back({key.substr(prefix.size()), double(savedAt.ToUnixSeconds())});
    }
    return towns;
}

const bool registered = [] {
    dravell::ProfileRescue::AddFinder(BackedUpTowns);
    return true;
}();

} // namespace

std::string LocalBackup::Key(std::string_view userId) {
    return Joined(KeyPrefix, userId);
}

std::string LocalBackup::Read(std::string_view userId) {
    (void)registered;
    return Preferences::GetString(Key(userId));
}

void LocalBackup::Write(std::string_view userId, const Bytes& slot) {
    Preferences::SetString(Key(userId), Codec::Base64Encode(std::string_view(
                                            reinterpret_cast<const char*>(slot.data()), slot.size())));
}

// The key stays with empty text, so Read answers the same as for no backup.
void LocalBackup::Blank(std::string_view userId) {
    Preferences::SetString(Key(userId), "");
}

bool LocalBackup::IsCloudWritePending(std::string_view userId) {
    return IsNoted(CloudWritePendingPrefix, userId);
}

void LocalBackup::SetCloudWritePending(std::string_view userId, bool pending) {
    // Compares first so that repeating the same state does not touch the preferences.
    if (pending != IsCloudWritePending(userId)) Note(CloudWritePendingPrefix, userId, pending);
}

bool LocalBackup::IsCloudHeld(std::string_view userId) {
    return IsNoted(CloudHoldPrefix, userId);
}

void LocalBackup::SetCloudHold(std::string_view userId, bool held) {
    if (held != IsCloudHeld(userId)) Note(CloudHoldPrefix, userId, held);
}

} // namespace mb
