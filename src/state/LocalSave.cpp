/*
 * Routes each settings call by its key: DravellLocalData::IsContain decides between the record
 * inside the live GameData and the device preferences. The test is repeated on every call, so a
 * key must be known to the record before its first use, or its value lands on the device.
 */
#include "state/LocalSave.h"

#include "engine/device/Preferences.h"
#include "state/DataManager.h"

namespace mb {
namespace {

DravellLocalData& Record() {
    return DataManager::Instance().mGameData.dravellLocalData;
}

bool InRecord(std::string_view key) {
    return DravellLocalData::IsContain(key);
}

} // namespace

bool LocalSave::HasKey(std::string_view key) {
    return InRecord(key) || Preferences::HasKey(key);
}

// A record key cannot be removed: HasKey still answers true after this call.
void LocalSave::DeleteKey(std::string_view key) {
    if (InRecord(key))
        Record().MakeDefaultValue(key);
    else
        Preferences::DeleteKey(key);
}

float LocalSave::GetFloat(std::string_view key, float fallback) {
    return InRecord(key) ? Record().GetValue<float>(key) : Preferences::GetFloat(key, fallback);
}

void LocalSave::SetFloat(std::string_view key, float value) {
    if (InRecord(key))
        Record().SetValue(key, value);
    else
        Preferences::SetFloat(key, value);
}

int LocalSave::GetInt(std::string_view key, int fallback) {
    return InRecord(key) ? Record().GetValue<int>(key) : Preferences::GetInt(key, fallback);
}

void LocalSave::SetInt(std::string_view key, int value) {
    if (InRecord(key))
        Record().SetValue(key, value);
    else
        Preferences::SetInt(key, value);
}

bool LocalSave::GetBool(std::string_view key, bool fallback) {
    if (InRecord(key)) return Record().GetValue<bool>(key);
    // Only a stored 1 counts as true, so a 2 reads as false. The fallback is turned into 1 or 0 to
    // pass the same comparison.
    return Preferences::GetInt(key, fallback ? 1 : 0) == 1;
}

void LocalSave::SetBool(std::string_view key, bool value) {
    if (InRecord(key))
        Record().SetValue(key, value);
    else
        Preferences::SetInt(key, value ? 1 : 0);
}

} // namespace mb
