/*
 * Answers by reward type, each looking in its own list of the game data and changing nothing.
 * Simple lists hold the owned indexes themselves, while record lists are searched by asset index.
 * Types without a list of their own fall through to the default case.
 */
#include "collections/OwnedItems.h"

#include "foundation/GameExtensions.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Switched-off tunes and guests are kept negated in their lists: still owned.
bool ContainsEitherSign(const std::vector<int>& list, int value) {
    // An owned guest 7 is found whether its entry is 7 or -7; a plain search would report it as
    // not owned while switched off.
    return Contains(list, value) || Contains(list, -value);
}

// Searches lists of pointers and hands the record itself to the test. Each entry is dereferenced,
// so the list must hold no null.
template <class List, class Pred>
bool AnyOf(const List& list, Pred pred) {
    return std::any_of(list.begin(), list.end(), [&](const auto& record) { return pred(*record); });
}

} // namespace

bool OwnedItems::IsOwnItem(int rewardType, int v, int dataIndex) const {
    const GameData& game = DataManager::Instance().mGameData;
    switch (rewardType) {
    case defRewardType::EQUIP:
        // A record alone is not enough: with level 0 and no experience the equipment counts as not
        // owned.
        return AnyOf(game.ltEquipData,
                     [&](const EquipData& e) { return e._assetIndex == v && (e._level > 0 || e._exp > 0); });
    case defRewardType::FURNITURE:
        return AnyOf(game.ltFurniture, [&](const FurnitureData& f) { return f._assetIndex == v; });
    case defRewardType::BUILD:
        // A paid place bought but not yet built is owned too.
        return AnyOf(game.ltWorkData, [&](const WorkData& w) { return w._assetIndex == v; }) ||
               Contains(game.ltPremiumBuild, v);
    case defRewardType::LAMP:
        return Contains(game.ltLampList, v);
    case defRewardType::EVENTPLACE:
        return Contains(game.ltEventPlace, v);
    case defRewardType::SPECIALGUEST:
        return ContainsEitherSign(game.ltGuest, v);
    case defRewardType::MUSIC:
        return ContainsEitherSign(game.ltPlayList, v);
    case defRewardType::THEME:
        return Contains(game.ltThemeList, v);
    case defRewardType::SKIN_WORK:
        return Contains(game.ownWorkSkins, v);
    case defRewardType::SKIN_SIGN:
        return Contains(game.ownSignSkins, v);
    case defRewardType::SKIN_TIMER:
        return Contains(game.ownTimerSkins, v);
    case defRewardType::SKIN_BALLOON:
        return Contains(game.ownBalloonSkins, v);
    case defRewardType::TOWER_PROP:
        return AnyOf(game.ltPropData, [&](const PropData& p) { return p.assetIndex == v; });
    default:
        // Only a money type that comes with a dataIndex is looked up among the received cat gifts.
        // With -1, or for a type not listed above, the answer is true.
        if (dataIndex != -1 && GameExtensions::IsMoneyType(rewardType))
            return DataManager::Instance().OwnCatGiftReward(dataIndex);
        return true;
    }
}

} // namespace mb
