/*
 * Gives each eligible equipment row a saved record, raises records with experience, and finds the
 * cats that wear a piece. The records live in ltEquipData, while dicEquipType holds the same
 * shared records filed by slot type, so a change to a record shows in both. ValidOwnEquip fills
 * both lists; AddNewRndEquip skips a piece that has no record, so records must exist before draws.
 * Draws change experience, which is part of the sort order, so they end with a new sort.
 */
#include "collections/Equipment.h"

#include "economy/FlowPort.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/Constants.h"
#include "foundation/RandomHelpers.h"
#include "foundation/Singleton.h"
#include "foundation/sheets/ShopKinds.h"
#include "state/CloudData.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

DataManager& Whole() {
    return DataManager::Instance();
}

constexpr int NoPiece = 0;
// Friends are listed in sheet order; the other slot types by level and experience.
constexpr int SortedSlotTypes[] = {0, 1, 2};
// Level and experience are folded into one number: level 2 with 0 experience gives 199998 and
// beats level 1 with 500, which gives 100499. Level decides the order as long as experience stays
// below this weight.
constexpr int SortLevelWeight = 99999;
constexpr int CostPerLevel = 10;
constexpr int BaseCost = 10;

bool Lists(const std::vector<std::shared_ptr<EquipData>>& list, int index) {
    return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e->_assetIndex == index; });
}

std::vector<const Entity_Equip::Param*> RegularPieces() {
    std::vector<const Entity_Equip::Param*> rows;
    for (const Entity_Equip::Param* row : AssetManager::Instance().asset_equip.list)
        if (row->eventType == 0 && row->index != NoPiece) rows.push_back(row);
    return rows;
}

// The row's type is the index into _equipSlot; a unit with too few slots is passed over, and the
// first match in list order is returned.
std::shared_ptr<UnitData> Wearer(const std::vector<std::shared_ptr<UnitData>>& list,
                                 const Entity_Equip::Param& row) {
    for (const auto& unit : list)
        if (size_t(row.type) < unit->_equipSlot.size() && unit->_equipSlot[size_t(row.type)] == row.index)
            return unit;
    return nullptr;
}

} // namespace

void Equipment::ValidOwnEquip(bool createData, bool save) {
    DataManager& dm = Whole();
    bool created = false;
    for (const Entity_Equip::Param* row : AssetManager::Instance().asset_equip.list) {
        if (row->index == NoPiece || row->eventType < 0) continue;
        // With createData no record is looked up, so each row gets a new one; that fits a game
        // whose ltEquipData is still empty, since existing records would be doubled.
        std::shared_ptr<EquipData> record = createData ? nullptr : GetEquipData(row->index);
        auto& shown = dm.dicEquipType[row->type];
        bool listed = Lists(shown, row->index);
        if (!record) {
            record = std::make_shared<EquipData>();
            record->_assetIndex = row->index;
            dm.mGameData.ltEquipData.push_back(record);
            // A new event piece gets its record but stays out of the slot list until it has
            // experience or a level.
            if (!listed && row->eventType == 0) shown.push_back(record);
            created = true;
        } else if (!listed && (row->eventType == 0 || record->_exp > 0 || record->_level > 0)) {
            shown.push_back(record);
        }
    }
    if ((createData || created) && save) dm.SaveEquipData();
    SortEquipDictionary();
}

void Equipment::SortEquipDictionary() {
    for (int type : SortedSlotTypes) {
        auto& list = Whole().dicEquipType[type];
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return int64_t(a->_level) * SortLevelWeight + a->_exp >
                   int64_t(b->_level) * SortLevelWeight + b->_exp;
        });
    }
}

std::vector<std::shared_ptr<EquipData>>& Equipment::GetEquipDataAll() {
    return Whole().mGameData.ltEquipData;
}

std::shared_ptr<EquipData> Equipment::GetEquipData(int index) const {
    for (const auto& record : Whole().mGameData.ltEquipData)
        if (record->_assetIndex == index) return record;
    return nullptr;
}

int Equipment::GetEquipMaxExp(int level, int topLevel) const {
    // Level 0 costs 10 and level 3 costs 40. The 0 at the top level is what makes AddEquipLevel
    // refuse.
    return level < topLevel ? level * CostPerLevel + BaseCost : 0;
}

int Equipment::EquipTopLevel(const Entity_Equip::Param& row) const {
    const Entity_Ability::Param* ability = AssetManager::Instance().asset_ability.list.Find(row.ability);
    return ability ? ability->maxLv : 0;
}

bool Equipment::AddEquipLevel(EquipData& record, int topLevel) {
    int cost = GetEquipMaxExp(record._level, topLevel);
    if (cost == 0 || record._exp < cost) return false;
    DataManager& dm = Whole();
    // Experience beyond the cost carries over: level 2 with 45 pays 30 and becomes level 3 with
    // 15. One call raises one level, even when the rest would cover another.
    record._exp -= cost;
    ++record._level;
    dm.SaveEquipData();
    dm.CheckCollection(Collections::EquipKind, record._assetIndex, 0);
    dm.CheckPictureBook(PictureBookType::Equip, true);
    dm.UpdateAbilityAll();
    return true;
}

Equipment::Draws Equipment::AddNewRndEquip(int count, int pieceIndex, bool isGacha) {
    DataManager& dm = Whole();
    BALANCE& balance = Singleton<BALANCE>::Instance();
    std::vector<const Entity_Equip::Param*> pool = RegularPieces();
    // Pieces at the level cap are left out; when that empties the pool, the regular pieces all
    // come back, so an opening still gives experience. Draws add no levels, so the pool holds for
    // the whole loop.
    std::erase_if(pool, [&](const Entity_Equip::Param* row) {
        auto record = GetEquipData(row->index);
        return record && record->_level >= MAX::EQUIPLEVEL;
    });
    if (pool.empty()) pool = RegularPieces();
    Draws draws;
    for (int i = 0; i < count && !pool.empty(); ++i) {
        const Entity_Equip::Param* row = pool[size_t(RandomHelpers::GetRandom(int(pool.size())))];
        int gain = Random::Range(balance.MINGACHACOUNT, balance.MAXGACHACOUNT);
        // A fixed piece replaces the random row and gain, and it may be one the pool leaves out,
        // such as an event piece.
        if (pieceIndex != NoPiece) {
            row = AssetManager::Instance().asset_equip.list.Find(pieceIndex);
            gain = balance.FIXGACHACOUNT;
        }
        std::shared_ptr<EquipData> record = row ? GetEquipData(row->index) : nullptr;
        if (!record) continue;
        draws.gains.push_back(gain);
        // The record is copied before its gain. A piece at 5 drawn twice with gains 3 and 4 leaves
        // copies at 5 and 8, while both drawn entries point at the one record, now at 12.
        draws.before.push_back(*record);
        record->_exp += gain;
        auto& shown = dm.dicEquipType[row->type];
        if (!Lists(shown, row->index)) shown.push_back(record);
        draws.drawn.push_back(record);
    }
    SortEquipDictionary();
    dm.SaveEquipData();
    if (isGacha) {
        dm.AddAchieveValue(defAchieveIndex::Gacha, 1);
        dm.AddMissionValue(defMissionIndex::Gacha, 1);
        dm.CountRunningSeasonMission(int(ChapterMissionType::Gacha), SeasonMissions::None,
                                     SeasonMissions::None);
    }
    if (count == balance.TreasureOpen_Gem)
        FlowPort::Current().CloudSaveNextFrame();
    else
        CloudData::CreateBackup();
    return draws;
}

std::shared_ptr<UnitData> Equipment::GetEquipUnit(const Entity_Equip::Param& row) const {
    return Wearer(Whole().mGameData.ltUnitData, row);
}

std::shared_ptr<UnitData> Equipment::GetEquipKitty(const Entity_Equip::Param& row) const {
    return Wearer(Whole().mGameData.ltKittyData, row);
}

void Equipment::SetEquip(UnitData& record, int slot, int index) {
    if (slot < 0 || size_t(slot) >= record._equipSlot.size()) return;
    record._equipSlot[size_t(slot)] = index;
    // Units and kitties are stored apart, so the record's kind picks the save.
    if (record.IsKitty())
        Whole().SaveKittyData();
    else
        Whole().SaveUnitData();
}

void Equipment::SetEqupLvForce(int level) {
    for (const auto& record : Whole().mGameData.ltEquipData) {
        const Entity_Equip::Param* row = AssetManager::Instance().asset_equip.list.Find(record->_assetIndex);
        if (!row || row->eventType != 0) continue;
        int top = EquipTopLevel(*row);
        if (record->_level > level) record->_level = level;
        // For level 4 the cost is 50, so experience is drawn with a bound of 25; at the top level
        // it is 0, as there is no next level to pay for.
        record->_exp = level < top ? RandomHelpers::GetRandom((level * CostPerLevel + BaseCost) / 2) : 0;
    }
    Whole().SaveEquipData();
}

} // namespace mb
