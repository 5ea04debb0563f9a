// What a change costs the saving of a large town: storing its works under their key and packing
// the whole slot, as every flush does. Together they should stay well under half a millisecond.
#include "engine/device/DataFolder.h"
#include "engine/device/TemporaryFolder.h"
#include "state/CloudData.h"
#include "state/DataManager.h"

#include <benchmark/benchmark.h>
#include <filesystem>

using namespace mb;

namespace {

constexpr int TownPlaces = 140;

// A town with every place built and staffed, its mail and food waiting, every key stored once.
DataManager& LargeTown() {
    static const TemporaryFolder folder("mossbrook-bench-save");
    DataFolder::Set(folder.Path());
    DataManager& manager = DataManager::Instance();
    GameData& data = manager.mGameData;
    data.ltWorkData.clear();
    data.ltUnitData.clear();
    for (int place = 0; place < TownPlaces; ++place) {
        auto work = std::make_shared<WorkData>();
        work->_id = place;
        work->_assetIndex = 100 + place;
        work->_level = 1000 + place;
        work->_pos = Vector2Int(place % 12, place / 12);
        work->_totalCost = BigNumber(3.5f, 40);
        data.ltWorkData.push_back(work);
        auto cat = std::make_shared<UnitData>();
        cat->_index = place;
        cat->_workId = place;
        cat->_name = "cat " + std::to_string(place);
        cat->_skill = {{1, 3}, {2, 5}};
        data.ltUnitData.push_back(cat);
    }
    data.ltMailData.assign(30, std::make_shared<MailData>());
    data.ltFoodData.assign(60, std::make_shared<FoodData>());
    ForEachField(data, [&](std::string_view key, const auto& value) { manager.WriteKey(key, value); });
    return manager;
}

void StoreWorksAndPackTheSlot(benchmark::State& state) {
    DataManager& manager = LargeTown();
    DateTime now = DateTime::FromParts(2027, 1, 31, 12);
    size_t bytes = 0;
    for (auto _ : state) {
        manager.SaveWorkData();
        Bytes slot = CloudData::SlotData().MakeSlotDataToByte(now);
        bytes = slot.size();
        benchmark::DoNotOptimize(slot.data());
    }
    state.counters["slot_bytes"] = double(bytes);
}
BENCHMARK(StoreWorksAndPackTheSlot)->Unit(benchmark::kMicrosecond);

} // namespace
