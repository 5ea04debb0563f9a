/*
 * Resolves setting keys, restores defaults and keeps the list of muted work places. A key is
 * tested as a sound key first and as a field name otherwise, and a restored default is stored at
 * once through the data manager.
 */
#include "state/DravellLocalData.h"

#include "state/DataManager.h"

#include <charconv>

namespace mb {

int DravellLocalData::GetWorkIdFromWorkSFXKey(std::string_view key) {
    std::string_view prefix = Work_SFXKey;
    if (!key.starts_with(prefix) || key.size() == prefix.size()) return -1;
    std::string_view rest = key.substr(prefix.size());
    int workId = 0;
    // The whole rest must be one int: "sfxOff12" gives 12, while "sfxOff12a" and a number too
    // large for int give -1. A minus sign parses too, so "sfxOff-3" gives -3, which IsContain
    // turns down by asking for 0 or more.
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), workId);
    return error == std::errc() && end == rest.data() + rest.size() ? workId : -1;
}

bool DravellLocalData::IsFieldKey(std::string_view key) {
    return std::apply([&](const auto&... field) { return ((field.name == key) || ...); }, Fields());
}

bool DravellLocalData::IsContain(std::string_view key) {
    return IsFieldKey(key) || GetWorkIdFromWorkSFXKey(key) >= 0;
}

void DravellLocalData::MakeDefaultValue(std::string_view key) {
    if (!IsContain(key)) return;
    if (int workId = GetWorkIdFromWorkSFXKey(key); workId >= 0) {
        SetWorkSound(workId, true);
    } else {
        DravellLocalData fresh;
        ForEachFieldPair(*this, fresh, [&](std::string_view name, auto& mine, const auto& theirs) {
            if (name == key) mine = theirs;
        });
    }
    Store();
}

void DravellLocalData::SetWorkSound(int workId, bool on) {
    // The list holds the muted ids, each at most once, so switching off twice adds nothing.
    if (on)
        std::erase(notOnWorkSFX, workId);
    else if (std::find(notOnWorkSFX.begin(), notOnWorkSFX.end(), workId) == notOnWorkSFX.end())
        notOnWorkSFX.push_back(workId);
}

void DravellLocalData::Store() const {
    DataManager::Instance().SaveDravellLocalData();
}

} // namespace mb
