#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/sheets/Entity_Equip.h"
#include "state/records/EquipData.h"
#include "state/records/UnitData.h"

#include <memory>
#include <vector>

namespace mb {

// The equipment of the four cat slots: every piece has one record from the start, gathers
// experience from the treasure box and rewards, and is raised a level at a time with it. A piece
// is worn once it has a level; levelled pieces feed the ability table.
class Equipment : public MethodGroup<Equipment> {
public:
    // What a treasure opening drew: each record as it was before its draw, the records drawn (a
    // piece drawn twice is there twice) and the experience of each draw.
    struct Draws {
        std::vector<EquipData> before;
        std::vector<std::shared_ptr<EquipData>> drawn;
        std::vector<int> gains;
    };

    void ValidOwnEquip(bool createData, bool save);
    void SortEquipDictionary();
    std::vector<std::shared_ptr<EquipData>>& GetEquipDataAll();
    std::shared_ptr<EquipData> GetEquipData(int index) const;
    std::shared_ptr<EquipData> GetEquipData(const Entity_Equip::Param& row) const {
        return GetEquipData(row.index);
    }
    // The experience the next level needs; 0 at the top.
    int GetEquipMaxExp(int level, int topLevel) const;
    bool AddEquipLevel(EquipData& record, int topLevel);
    // count draws of random regular pieces, or of pieceIndex when it is not 0.
    Draws AddNewRndEquip(int count, int pieceIndex, bool isGacha);
    std::shared_ptr<UnitData> GetEquipUnit(const Entity_Equip::Param& row) const;
    std::shared_ptr<UnitData> GetEquipKitty(const Entity_Equip::Param& row) const;
    void SetEquip(UnitData& record, int slot, int index);
    // Lowers every regular piece to at most that level, with new random experience.
    void SetEqupLvForce(int level);

    // The top level of a piece: the top level of its ability.
    int EquipTopLevel(const Entity_Equip::Param& row) const;
};

} // namespace mb
