#pragma once
#include "state/SlotCodec.h"

#include <string>
#include <string_view>

namespace mb {

// This device's copy of the town: the slot bytes as Base64 text in the local preferences under
// "Local_" and the user id, with two notes kept beside it under the same id.
class LocalBackup {
public:
    static constexpr const char* KeyPrefix = "Local_";
    // A cloud write was sent and has not answered Ok yet: the backup may be ahead of the cloud.
    static constexpr const char* CloudWritePendingPrefix = "CloudWritePending_";
    // The cloud could not be read and a new town began: it must not reach the cloud slot.
    static constexpr const char* CloudHoldPrefix = "CloudHold_";

    static std::string Key(std::string_view userId);
    // The backup's text; empty when there is none.
    static std::string Read(std::string_view userId);
    static void Write(std::string_view userId, const Bytes& slot);
    static void Blank(std::string_view userId);

    static bool IsCloudWritePending(std::string_view userId);
    static void SetCloudWritePending(std::string_view userId, bool pending);
    static bool IsCloudHeld(std::string_view userId);
    static void SetCloudHold(std::string_view userId, bool held);
};

} // namespace mb
