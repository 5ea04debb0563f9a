#include "state/SaveCopy.h"

#include "engine/device/Codec.h"
#include "state/DravellSlotData.h"
#include "state/StateLoader.h"

namespace mb {
namespace {

SaveCopy Damaged(std::string found) {
    SaveCopy copy;
    copy.state = SaveCopy::State::Damaged;
    copy.found = std::move(found);
    return copy;
}

SaveCopy Inspect(Bytes bytes) {
    // Every slot the game writes begins with its time: no bytes, zeros or a count of no entries
    // are what a disk leaves of a copy it lost, not a town.
    if (!DravellSlotData::SavedTimeOf(bytes)) return Damaged(std::string(bytes.begin(), bytes.end()));
    try {
        DravellSlotData slot;
        slot.ResetFromBytes(bytes);
        StateLoader::Validate(slot);
        SaveCopy copy;
        copy.savedAt = DravellSlotData::GetUpdateSlotDataTime(&bytes);
        copy.cats = DravellSlotData::GetUnitCountSlow(&bytes);
        copy.slot = std::move(bytes);
        copy.state = SaveCopy::State::Readable;
        return copy;
    } catch (const SlotDataError&) {
        return Damaged(std::string(bytes.begin(), bytes.end()));
    }
}

} // namespace

void SaveCopy::MarkDamaged() {
    if (state == State::Readable) found.assign(slot.begin(), slot.end());
    state = State::Damaged;
    slot.clear();
}

SaveCopy SaveCopy::FromSlot(const std::optional<Bytes>& bytes) {
    if (!bytes) return {};
    return Inspect(*bytes);
}

SaveCopy SaveCopy::FromBackupText(const std::string& text) {
    if (text.empty()) return {};
    std::optional<std::string> bytes = Codec::Base64Decode(text);
    if (!bytes) return Damaged(text);
    SaveCopy copy = Inspect(Bytes(bytes->begin(), bytes->end()));
    if (copy.IsDamaged()) copy.found = text;
    return copy;
}

} // namespace mb
