/*
 * Holds the furniture stock as one counted record per kind, with the same shared record also filed
 * in a list for its room slot. Adding raises the count or files a new record in both lists;
 * removing lowers the count or drops the record. GetFurnitureList uses at(), which throws on a bad
 * slot, so the methods here test the slot before calling it.
 */
#include "collections/Furniture.h"

#include "state/DataManager.h"

#include <iterator>

namespace mb {
namespace {

// Indexed by furniture type: types 3 and 5 share slot 2, type 6 goes to slot 4, and type 0 has
// none.
constexpr int SlotOfType[] = {-1, 0, 1, 2, 3, 2, 4};

} // namespace

int Furniture::GetFurnitureSlotType(int type) {
    if (type < 1 || type >= int(std::size(SlotOfType))) return -1;
    return SlotOfType[type];
}

std::vector<std::shared_ptr<FurnitureData>>& Furniture::GetFurnitureList(int slot) {
    return DataManager::Instance().ltFurnitureSlotType.at(size_t(slot));
}

bool Furniture::AddFurniture(const Entity_Furniture::Param* row, bool save, int count) {
    if (!row) return false;
    int slot = GetFurnitureSlotType(row->type);
    if (slot < 0) return false;
    DataManager& dm = DataManager::Instance();
    auto& stock = dm.mGameData.ltFurniture;
    auto it =
        std::find_if(stock.begin(), stock.end(), [&](const auto& f) { return f->_assetIndex == row->index; });
    if (it != stock.end()) {
        (*it)->_count += count;
    } else {
        auto record = std::make_shared<FurnitureData>();
        record->_assetIndex = row->index;
        record->_count = count;
        stock.push_back(record);
        GetFurnitureList(slot).push_back(record);
    }
    dm.CheckCollection(Collections::FurnitureKind, row->index, 0);
    dm.CheckPictureBook(PictureBookType::Furniture, true);
    if (save) dm.SaveFurniture();
    return true;
}

bool Furniture::ReturnFurniture(const Entity_Furniture::Param* row) {
    return row && AddFurniture(row, true, 1);
}

bool Furniture::RemoveFurniture(int slot, const std::shared_ptr<FurnitureData>& record, bool save) {
    if (!record || record->_count < 1) return false;
    DataManager& dm = DataManager::Instance();
    if (record->_count == 1) {
        if (slot >= 0 && size_t(slot) < dm.ltFurnitureSlotType.size())
            std::erase(GetFurnitureList(slot), record);
        std::erase(dm.mGameData.ltFurniture, record);
    } else {
        // With 3 pieces the shared count drops to 2 and both lists show it; the record itself goes
        // only with its last piece.
        --record->_count;
    }
    if (save) dm.SaveFurniture();
    return true;
}

void Furniture::ClearAllFurniture() {
    DataManager& dm = DataManager::Instance();
    dm.mGameData.ltFurniture.clear();
    // Only the contents go; the slot lists themselves stay, so slot numbers remain valid indexes.
    for (auto& list : dm.ltFurnitureSlotType)
        list.clear();
}

} // namespace mb
