/*
 * Resolves which skins and ground tile a work place shows, checking the saved choice against what
 * the player owns. The skin getters also repair the record: a choice that fails the check is
 * overwritten and saved, so a plain read can write to storage. BaseTile builds on EquipedWorkSkin
 * and keeps the last skin row it looked up.
 */
#include "economy/Work.h"

#include "economy/WorkTypes.h"
#include "foundation/AssetManager.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

constexpr int BasicSkin = 0;
// A work skin's base tile of -1 keeps the work row's own.
constexpr int OwnBaseTile = -1;

bool Owns(const std::vector<int>& owned, int kind) {
    return std::find(owned.begin(), owned.end(), kind) != owned.end();
}

} // namespace

bool Work::IsEventWork() const {
    return _asset && (_asset->type == WorkType::EventSeason || _asset->type == WorkType::EventStandard);
}

int Work::EquipedWorkSkin() {
    // Event works leave here before the ownership test, so their saved work skin is never
    // rewritten; EquipedEventSkin handles them.
    if (!_data || !_asset || IsEventWork()) return BasicSkin;
    const int fallback = _asset->existWorkSkins.empty() ? BasicSkin : _asset->existWorkSkins.front();
    DataManager& dm = DataManager::Instance();
    if (Owns(dm.mGameData.ownWorkSkins, _data->EquipedWorkSkin)) return _data->EquipedWorkSkin;
    _data->EquipedWorkSkin = fallback;
    dm.SaveWorkData();
    return fallback;
}

int Work::EquipedTimerSkin() {
    const auto& table = AssetManager::Instance().asset_TimerSkin.list;
    // An empty sheet has no first row to read, so the fallback is then 0.
    const int fallback = table.begin() == table.end() ? 0 : (*table.begin())->index;
    if (!_data) return fallback;
    DataManager& dm = DataManager::Instance();
    if (Owns(dm.mGameData.ownTimerSkins, _data->EquipedTimerSkin)) return _data->EquipedTimerSkin;
    _data->EquipedTimerSkin = fallback;
    dm.SaveWorkData();
    return fallback;
}

int Work::EquipedEventSkin() {
    if (!_data || !_asset || !IsEventWork()) return 0;
    for (const Entity_EventWork::Param* row : AssetManager::Instance().asset_EventWork.list) {
        if (row->workIndex != _asset->index) continue;
        // The first of the work's stages is the lowest it shows.
        if (_data->_targetWorkIndex < row->level) {
            // With a first level of 1, a saved 0 becomes 1, while a saved 3 is returned unchanged.
            _data->_targetWorkIndex = row->level;
            DataManager::Instance().SaveWorkData();
        }
        return _data->_targetWorkIndex;
    }
    return 0;
}

int Work::BaseTile() {
    if (!_asset) return 0;
    if (!IsEventWork()) {
        const int skin = EquipedWorkSkin();
        if (skin != BasicSkin) {
            // The sheet is searched again only when the equipped skin differs from the remembered
            // row.
            if (!_w_Skin_Asset || _w_Skin_Asset->index != EquipedWorkSkin())
                _w_Skin_Asset = AssetManager::Instance().asset_WorkSkin.list.Find(EquipedWorkSkin());
            if (_w_Skin_Asset && _w_Skin_Asset->BaseTile != OwnBaseTile) return _w_Skin_Asset->BaseTile;
        }
    }
    // Reached by event works, the basic skin, a skin without a row and a skin that keeps the row's
    // own tile.
    return _asset->baseTile;
}

} // namespace mb
