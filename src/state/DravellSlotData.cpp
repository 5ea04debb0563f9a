/*
 * Packs the dictionary into one byte array and reads it back, in full or for a single key. The
 * array is a count followed by entries of length, key and value bytes, with the time of writing as
 * the first entry. That fixed place lets the time be read without unpacking the rest.
 */
#include "state/DravellSlotData.h"

#include "engine/core/Utf.h"
#include "state/records/UnitData.h"

namespace mb {

uint64_t DravellSlotData::MakeHash(std::string_view text, int begin, int length) {
    // Begin and length count UTF-16 units, not bytes, and are clamped to the text: "hello" with
    // begin 1 and length 3 hashes "ell", a negative begin counts as 0, and a length below 1 takes
    // everything from begin on.
    std::u16string units = Utf8ToUtf16(text);
    size_t from = size_t(std::max(begin, 0));
    size_t count = length < 1 ? units.size() : size_t(length);
    if (from > units.size()) from = units.size();
    count = std::min(count, units.size() - from);
    return SlotHash(Utf16ToUtf8(units.substr(from, count)));
}

int32_t DravellSlotData::MakeHash32(std::string_view text, int begin, int length) {
    return int32_t(uint32_t(MakeHash(text, begin, length)));
}

Bytes DravellSlotData::MakeSlotDataToByte(DateTime now) const {
    Bytes out;
    SlotWriter w(out);
    // Holds the place of the entry count, which is known only after the loop. The length 12 that
    // follows covers a 4-byte key and 8 bytes of ticks, so the head is 4 + 4 + 4 + 8 = 20 bytes,
    // equal to HeaderSize.
    w.Raw<int32_t>(0);
    w.Raw<int32_t>(12);
    w.Raw<int32_t>(UpdateTimeKey);
    w.Raw<int64_t>(now.ticks);
    // Starts at 1 because the time entry counts as well.
    int32_t written = 1;
    for (const auto& [key, bytes] : entries_) {
        if (key == UpdateTimeKey || bytes.empty()) continue;
        // The length includes the key: a 10-byte value is written with length 14.
        w.Raw<int32_t>(int32_t(4 + bytes.size()));
        w.Raw<int32_t>(key);
        w.Append(bytes.data(), bytes.size());
        ++written;
    }
    std::memcpy(out.data(), &written, 4);
    return out;
}

void DravellSlotData::ResetFromBytes(const Bytes& bytes, std::string_view canAddKey) {
    entries_.Clear();
    SlotReader r(bytes.data(), bytes.size());
    int32_t count = r.Count(8);
    std::optional<int32_t> only;
    if (!canAddKey.empty()) only = SlotKey(canAddKey);
    for (int32_t i = 0; i < count; ++i) {
        int32_t length = r.Raw<int32_t>();
        if (length < 4) throw SlotDataError("slot entry shorter than its key");
        SlotReader entry = r.Sub(size_t(length));
        int32_t key = entry.Raw<int32_t>();
        if (key == UpdateTimeKey) continue;
        // Filtering comes before the duplicate check, so with canAddKey given only a repeat of
        // that key throws.
        if (only && key != *only) continue;
        if (entries_.Contains(key)) throw SlotDataError("repeated slot key");
        entries_[key] = Bytes(entry.Here(), entry.Here() + entry.Left());
    }
}

DateTime DravellSlotData::GetUpdateSlotDataTime(const Bytes* bytes) {
    return bytes ? SavedTimeOf(*bytes).value_or(BeginTime()) : BeginTime();
}

std::optional<DateTime> DravellSlotData::SavedTimeOf(const Bytes& bytes) {
    if (bytes.size() < HeaderSize) return std::nullopt;
    SlotReader r(bytes.data(), bytes.size());
    int32_t count = r.Raw<int32_t>();
    r.Skip(4);
    int32_t key = r.Raw<int32_t>();
    int64_t ticks = r.Raw<int64_t>();
    // Ticks outside the range of DateTime count as no saved time, so callers get nullopt and not
    // an impossible date.
    if (count <= 0 || key != UpdateTimeKey || ticks <= 0 || ticks > SlotCodec<DateTime>::MaxTicks)
        return std::nullopt;
    return DateTime{ticks};
}

int DravellSlotData::GetUnitCountSlow(const Bytes* bytes) {
    constexpr const char* UnitKey = "unit";
    if (!bytes || bytes->size() < sizeof(int32_t)) return 0;
    DravellSlotData slot;
    // Keeps only the unit entry, so no other value gets decoded just to count the cats.
    slot.ResetFromBytes(*bytes, UnitKey);
    return int(slot.Load(UnitKey, std::vector<UnitData>{}).size());
}

} // namespace mb
