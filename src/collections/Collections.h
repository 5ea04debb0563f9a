#pragma once
#include "engine/core/MethodGroup.h"

#include <map>
#include <vector>

namespace mb {

// The collection sets: items of one kind (cat types, fish, furniture, equipment) recorded in every
// set that lists them as they are gained. A complete set grants its ability; the marks of newly
// recorded items live until the collection screen closes.
class Collections : public MethodGroup<Collections> {
public:
    static constexpr int CatTypeKind = 0;
    static constexpr int FishKind = 1;
    static constexpr int FurnitureKind = 2;
    static constexpr int EquipKind = 3;
    // The kinds the stage sweeps when it starts.
    static constexpr int CheckCollectionArray[] = {EquipKind, FurnitureKind};

    // One item gained; true when it was newly recorded somewhere.
    bool CheckCollection(int kind, int itemId, int unused = 0);
    // Brings every set of a kind in line with what is owned; nullCheck also clears what is gone.
    void CheckCollectionAll(int kind, bool nullCheck);
    void CheckAllCollections();

    void AddNewCollection(int index, int subIndex, int subCount);
    void ClearNewCollection() { newCollection.clear(); }
    bool IsNewCollection(int index, int subIndex) const;
    bool IsNewAllCollection(int index) const;

    std::map<int, std::vector<bool>> newCollection;

protected:
    void ResetCollections() { newCollection.clear(); }

private:
    bool IsOwnedForCollection(int kind, int itemId) const;
};

} // namespace mb
