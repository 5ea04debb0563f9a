#pragma once
#include "engine/core/DateTime.h"
#include "engine/core/MethodGroup.h"
#include "state/FixedSizeList.h"
#include "state/GameData.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mb {

// The data manager's hold on the player state: the one live GameData, whether it has been loaded,
// the per-type lists the loader files it into, and the few operations on the player's identity,
// login and checks.
class PlayerState : public MethodGroup<PlayerState> {
public:
    static constexpr int FurnitureSlots = 5;
    static constexpr int BackUpSize = 10;

    GameData mGameData;
    // Set when the loader starts; cleared by a reset. A loaded state is never loaded again.
    bool loadDataComplete = false;
    // Owned equipment by equipment type and furniture stock by furniture slot: the very records
    // of the saved lists.
    std::map<int, std::vector<std::shared_ptr<EquipData>>> dicEquipType;
    std::map<int, std::vector<std::shared_ptr<EquipData>>> dicKittyEquipType;
    std::array<std::vector<std::shared_ptr<FurnitureData>>, FurnitureSlots> ltFurnitureSlotType;
    FixedSizeList<int> backUpGem{BackUpSize};
    FixedSizeList<BigNumber> backUpGold{BackUpSize};
    FixedSizeList<BigNumber> backUpEnergy{BackUpSize};

    // Loads the state from the slot dictionary, unless one is loaded already.
    void LoadGameData();
    // Back to a new player state, not loaded.
    void ResetPlayerState();

    const std::string& GetUserID() const { return mGameData.userID; }
    bool IsBlock() const { return mGameData.isBlock; }
    // Stores the server's word on a blocked account and writes the slot out at once.
    void SetBlock(bool on);
    // Remembers the app's version in the slot and tells the game server the last and current one.
    void VersionCheck();
    // Stamps this login; answers whether it falls in another week than the one before.
    bool SetLoginTime();
    void SetNewUserID();
    void SaveNextCheckTime(DateTime nextTime);
};

} // namespace mb
