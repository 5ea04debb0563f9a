// Feeds arbitrary bytes to the slot reader and the loader, as a damaged cloud copy or backup would.
// Built with MB_FUZZ, libFuzzer drives it; otherwise it replays the files it is given, and with
// --seed FILE it writes the slot of a small town to start a corpus from.
#include "../fuzz-common/TearDown.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/device/DataFolder.h"
#include "engine/device/TemporaryFolder.h"
#include "state/CloudData.h"
#include "state/DataManager.h"
#include "state/SaveChoice.h"
#include "state/SaveCopy.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace mb;

namespace {

void LoadAsACopy(const Bytes& bytes);

bool SetUpOnce() {
    // A folder of this run's own, removed when the process ends, even in the fuzz preset where
    // other statics are never destroyed.
    [[clang::always_destroy]] static const TemporaryFolder folder("mossbrook-fuzz-slot");
    DataFolder::Set(folder.Path());
    // Load a town once so the sheets are read, then let the engine forget everything before the
    // process ends, while what the sheets lean on still stands.
    LoadAsACopy(DravellSlotData().MakeSlotDataToByte(DateTime{1}));
    return true;
}

// Whatever a copy holds, reading it either refuses it as damaged or loads a town that packs and
// reads back.
void LoadAsACopy(const Bytes& bytes) {
    SaveCopy copy = SaveCopy::FromSlot(bytes);
    if (!copy.IsReadable()) return;
    DataManager& manager = DataManager::Instance();
    manager.ResetAllData();
    CloudData::SlotData().ResetFromBytes(copy.slot);
    manager.LoadGameData();
    CloudData::SlotData().ResetFromBytes(CloudData::SlotData().MakeSlotDataToByte(DateTime{1}));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUpOnce();
    (void)ready;
    Bytes bytes(data, data + size);
    DravellSlotData slot;
    try {
        slot.ResetFromBytes(bytes);
        (void)DravellSlotData::GetUnitCountSlow(&bytes);
    } catch (const SlotDataError&) {}
    (void)DravellSlotData::GetUpdateSlotDataTime(&bytes);
    (void)SaveChoice::FromCopies(bytes, bytes);
    (void)SaveCopy::FromBackupText(std::string(bytes.begin(), bytes.end()));
    LoadAsACopy(bytes);
    Faults::Clear();
    fuzz::TearDownAtExitOnce();
    return 0;
}

#ifndef MB_FUZZING
#include "../fuzz-common/ReplayMain.h"

namespace {

int WriteSeed(const char* path) {
    SetUpOnce();
    GameData data;
    data.ltUnitData = {std::make_shared<UnitData>(), std::make_shared<UnitData>()};
    data.ltUnitData[0]->_name = "Mochi";
    data.ltUnitData[0]->_skill = {{1, 2}};
    data.ltWorkData = {std::make_shared<WorkData>()};
    data.missionData = {{3, {1, 2}}};
    data.collections = {{2, {true, false}}};
    data.ltArrageFloorData = {std::make_shared<ObjectInfo>()};
    DravellSlotData slot;
    ForEachField(data, [&](std::string_view key, const auto& value) { slot.Save(key, value); });
    Bytes bytes = slot.MakeSlotDataToByte(DateTime::FromParts(2027, 1, 31));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return mb::fuzz::ReplayOrSeed(argc, argv, [](const char* where) { return WriteSeed(where); });
}
#endif
