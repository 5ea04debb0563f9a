#pragma once
#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "state/SlotCodec.h"

#include <optional>
#include <string>
#include <string_view>

namespace mb {

// The slot dictionary: every saved part of the player state, each under the key of its name,
// as the encoded bytes of one value. Packed into one byte array, headed by the time of writing,
// for the cloud slot and the local backup.
class DravellSlotData {
public:
    static constexpr const char* UpdateTimeName = "UpdateSlotDataTime";
    static constexpr int32_t UpdateTimeKey = int32_t(0x598772A9);
    static constexpr size_t HeaderSize = 20;

    // The hash of length UTF-16 units of text from begin; a length below 1 takes the whole text.
    static uint64_t MakeHash(std::string_view text, int begin = 0, int length = 0);
    static int32_t MakeHash32(std::string_view text, int begin = 0, int length = 0);

    template <class T>
    void Save(std::string_view key, const T& value) {
        Bytes bytes = EncodeSlotValue(value); // throws before anything is replaced
        if (bytes.empty()) return;
        entries_[SlotKey(key)] = std::move(bytes);
    }
    // A shared record that is empty stores nothing and keeps the earlier bytes.
    template <class T>
    void Save(std::string_view key, const std::shared_ptr<T>& value) {
        if (value) Save(key, *value);
    }
    template <class T>
    T Load(std::string_view key, T fallback) const {
        const Bytes* bytes = entries_.Find(SlotKey(key));
        if (!bytes) return fallback;
        return DecodeSlotValue<T>(*bytes);
    }
    bool KeyExists(std::string_view key) const { return entries_.Contains(SlotKey(key)); }
    void DeletKey(std::string_view key) { entries_.Erase(SlotKey(key)); }
    void Clear() { entries_.Clear(); }
    size_t Count() const { return entries_.Size(); }
    // The raw bytes under a key, for tests and the save chooser.
    const Bytes* RawEntry(std::string_view key) const { return entries_.Find(SlotKey(key)); }

    // The whole dictionary as slot bytes, headed by the given time of writing.
    Bytes MakeSlotDataToByte(DateTime now) const;
    // Replaces the content with a slot's entries: all of them, or only the one named canAddKey.
    // Damaged bytes throw SlotDataError; the entries read before that stay.
    void ResetFromBytes(const Bytes& bytes, std::string_view canAddKey = "");

    // The time written at the head of a slot, or the clock's begin time when there is none.
    static DateTime GetUpdateSlotDataTime(const Bytes* bytes);
    // The time written at the head of a slot; none when the bytes do not begin with one.
    static std::optional<DateTime> SavedTimeOf(const Bytes& bytes);
    static DateTime BeginTime() { return DateTime::FromParts(2020, 1, 1); }
    // How many cats a slot holds under "unit"; 0 for no slot. Damaged bytes throw SlotDataError.
    static int GetUnitCountSlow(const Bytes* bytes);

private:
    OrderedMap<int32_t, Bytes> entries_;
};

} // namespace mb
