#pragma once
#include <string_view>

namespace mb {

// The settings store. A key of the settings record (volumes, vibration, some guides, the work
// places' sound switches) lives in the record of the current player state and travels with the
// town; every other key lives in this device's preferences. A record key answers the record's
// value, whatever default the caller gives.
class LocalSave {
public:
    static bool HasKey(std::string_view key);
    // A record key goes back to its new value; any other key is removed from the device.
    static void DeleteKey(std::string_view key);
    static float GetFloat(std::string_view key, float fallback);
    static void SetFloat(std::string_view key, float value);
    static int GetInt(std::string_view key, int fallback);
    static void SetInt(std::string_view key, int value);
    // On the device a flag is the int 1 or 0.
    static bool GetBool(std::string_view key, bool fallback);
    static void SetBool(std::string_view key, bool value);
};

} // namespace mb
