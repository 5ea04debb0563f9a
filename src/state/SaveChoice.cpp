#include "state/SaveChoice.h"

#include "state/DravellSlotData.h"
#include "state/records/WorkData.h"

#include <array>

namespace mb {
namespace {

// The play time is the world clock's step count, one step a minute.
constexpr const char* PlayTimeKey = "timeCount";
constexpr const char* WorksKey = "work";

struct Copy {
    const std::optional<Bytes>& bytes;
    SaveChoice::Side& side;
    DravellSlotData slot;
    bool broken = false;
};

// Reads one label for each side in turn, the cloud's first; the first failure leaves that side and
// the one after it as they were.
template <class Read>
void ReadInTurn(std::array<Copy*, 2> copies, Read read) {
    for (Copy* copy : copies) {
        if (copy->broken) return;
        if (!copy->bytes) continue;
        try {
            read(*copy);
        } catch (const std::exception&) {
            return;
        }
    }
}

} // namespace

SaveChoice SaveChoice::FromCopies(const std::optional<Bytes>& local, const std::optional<Bytes>& remote) {
    SaveChoice choice;
    Copy cloud{remote, choice.cloud, {}};
    Copy device{local, choice.device, {}};
    for (Copy* copy : {&cloud, &device}) {
        copy->side.savedAt = DravellSlotData::GetUpdateSlotDataTime(copy->bytes ? &*copy->bytes : nullptr);
        if (!copy->bytes) continue;
        try {
            copy->slot.ResetFromBytes(*copy->bytes);
        } catch (const std::exception&) {
            copy->broken = true;
        }
    }
    ReadInTurn({&cloud, &device}, [](Copy& copy) {
        copy.side.workCount = int(copy.slot.Load(WorksKey, std::vector<WorkData>{}).size());
    });
    ReadInTurn({&cloud, &device}, [](Copy& copy) { copy.side.playMinutes = copy.slot.Load(PlayTimeKey, 0); });
    return choice;
}

} // namespace mb
