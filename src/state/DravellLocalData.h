#pragma once
#include "engine/core/Fields.h"

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace mb {

// Saved settings that travel with the player's slot: volumes, vibration, guides already shown and
// the work places whose sound is off. Read and written by key: a field's own name, or "sfxOff"
// followed by a work id for that work place's sound switch, which reads true while the sound is on.
struct DravellLocalData {
    float vol_bgm = 1;
    float vol_sfx = 1;
    float vol_ui = 1;
    float vol_cat = 0.5f;
    bool vibration = true;
    bool ViewWorkSkinPackage = false;
    bool ViewBalloonSkinPackage = false;
    bool ViewCatGiftInfo = false;
    bool BalloonTouch = false;
    bool monthlyEventGuide = false;
    bool seasonEventGuide = false;
    bool furnitureShopGuide = false;
    std::vector<int> notOnWorkSFX;

    MB_FIELDS(DravellLocalData, MB_FIELD(vol_bgm), MB_FIELD(vol_sfx), MB_FIELD(vol_ui), MB_FIELD(vol_cat),
              MB_FIELD(vibration), MB_FIELD(ViewWorkSkinPackage), MB_FIELD(ViewBalloonSkinPackage),
              MB_FIELD(ViewCatGiftInfo), MB_FIELD(BalloonTouch), MB_FIELD(monthlyEventGuide),
              MB_FIELD(seasonEventGuide), MB_FIELD(furnitureShopGuide), MB_FIELD(notOnWorkSFX))

    static constexpr const char* Work_SFXKey = "sfxOff";

    // The work id of a sound key; -1 for any other key.
    static int GetWorkIdFromWorkSFXKey(std::string_view key);
    static bool IsFieldKey(std::string_view key);
    // A field key, or a sound key of a work id 0 or more.
    static bool IsContain(std::string_view key);

    // The value under a key, as T; T's default for a key the record does not hold. Asking with a
    // type other than the field's own throws std::bad_cast.
    template <class T>
    T GetValue(std::string_view key) const {
        if (!IsContain(key)) return T{};
        if (int workId = GetWorkIdFromWorkSFXKey(key); workId >= 0) {
            if constexpr (std::is_same_v<T, bool>)
                return std::find(notOnWorkSFX.begin(), notOnWorkSFX.end(), workId) == notOnWorkSFX.end();
            else
                throw std::bad_cast();
        }
        T value{};
        ForEachField(*this, [&](std::string_view name, const auto& field) {
            if (name == key) value = CastField<T>(field);
        });
        return value;
    }
    // Sets the value under a key and stores the record again; nothing for a key it does not hold.
    template <class T>
    void SetValue(std::string_view key, const T& value) {
        if (!IsContain(key)) return;
        if (int workId = GetWorkIdFromWorkSFXKey(key); workId >= 0) {
            if constexpr (std::is_same_v<T, bool>)
                SetWorkSound(workId, value);
            else
                throw std::bad_cast();
        } else {
            ForEachField(*this, [&](std::string_view name, auto& field) {
                if (name == key) field = CastField<std::remove_cvref_t<decltype(field)>>(value);
            });
        }
        Store();
    }
    // Back to a new record's value, stored again.
    void MakeDefaultValue(std::string_view key);

private:
    template <class To, class From>
    static To CastField(const From& from) {
        if constexpr (std::is_same_v<To, From>)
            return from;
        else
            throw std::bad_cast();
    }
    void SetWorkSound(int workId, bool on);
    // Through the data manager, which writes "dravellLocalData" and marks the state.
    void Store() const;
};

} // namespace mb
