/*
 * Grants a reward by its type and value. GetReward first lets Mailed turn a forced reward into a
 * mail; otherwise one switch hands the value to the DataManager call for that type. Cases that
 * return pass on the result of the grant and end there, while cases that break go on to the sub
 * rewards, which come from a comma-separated text and are granted by calling GetReward again.
 * ParseInt and SplitInts read that text and skip what isn't a number.
 */
#include "economy/Rewards.h"

#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/PopupPort.h"
#include "foundation/Singleton.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"

#include <charconv>

namespace mb {
namespace {

constexpr int PushMail = 3;
// The consumable the change-item reward fills: the cat change item.
constexpr int ChangeItem = 1;

// Types whose grant the server may send to the mailbox instead, and whether a sheet row must exist.
struct Mailable {
    int type;
    bool needsRow;
};
// A type missing here is granted directly even when mail is forced. Where a row is needed, the
// value is an index that must exist in its sheet before a mail is made.
constexpr Mailable MailableTypes[] = {
    {defRewardType::GEM, false},          {defRewardType::COIN, false},
    {defRewardType::EQUIP, false},        {defRewardType::FURNITURE, true},
    {defRewardType::SKIN_WORK, true},     {defRewardType::SKIN_SIGN, true},
    {defRewardType::SKIN_TIMER, true},    {defRewardType::SKIN_BALLOON, true},
    {defRewardType::TRAVEL_POINT, false}, {defRewardType::PLAY_POINT, false},
    {defRewardType::TOWER_PROP, true},    {defRewardType::TICKET_ADS, false},
};

bool RowExists(int type, int value) {
    AssetManager& assets = AssetManager::Instance();
    switch (type) {
    case defRewardType::FURNITURE:
        return assets.asset_furniture.list.Find(value) != nullptr;
    case defRewardType::SKIN_WORK:
        return assets.asset_WorkSkin.list.Find(value) != nullptr;
    case defRewardType::SKIN_SIGN:
        return assets.asset_SignSkin.list.Find(value) != nullptr;
    case defRewardType::SKIN_TIMER:
        return assets.asset_TimerSkin.list.Find(value) != nullptr;
    case defRewardType::SKIN_BALLOON:
        return assets.asset_BalloonSkin.list.Find(value) != nullptr;
    case defRewardType::TOWER_PROP:
        return assets.asset_TowerProp.list.Find(value) != nullptr;
    default:
        // Types without a case count as existing, so a new entry in MailableTypes that needs a row
        // also needs its case here, or the check passes for every value.
        return true;
    }
}

} // namespace

std::optional<int> Rewards::ParseInt(const std::string& text) {
    size_t begin = text.find_first_not_of(' ');
    size_t end = text.find_last_not_of(' ');
    // Text that is empty or only spaces stops here, before the positions are used to form
    // pointers.
    if (begin == std::string::npos) return std::nullopt;
    int value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    auto [stop, error] = std::from_chars(first, last, value);
    // The number must fill the whole trimmed text and fit an int. " 42 " gives 42 and "-7" gives
    // -7, but "4 2", "12a", "+5" and 99999999999 give none.
    if (error != std::errc() || stop != last) return std::nullopt;
    return value;
}

std::vector<int> Rewards::SplitInts(const std::string& text) {
    std::vector<int> values;
    size_t start = 0;
    // A start equal to the size is allowed, so a trailing comma gives one last empty part, which
    // ParseInt rejects. "3,,x,7" yields 3 and 7, and an empty text yields nothing.
    while (start <= text.size() && !text.empty()) {
        size_t comma = text.find(',', start);
        if (auto value =
                ParseInt(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)))
            values.push_back(*value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return values;
}

// True means the reward is dealt with and must not be granted as well. That holds even when the
// needed row is missing: then no mail is made and nothing is granted.
bool Rewards::Mailed(int rewardType, int rewardValue, bool forceMail) {
    if (!forceMail) return false;
    for (const Mailable& mailable : MailableTypes) {
        if (mailable.type != rewardType) continue;
        if (!mailable.needsRow || RowExists(rewardType, rewardValue))
            DataManager::Instance().AddMail(PushMail, rewardType, rewardValue, "", true);
        return true;
    }
    return false;
}

bool Rewards::GetReward(int rewardType, int rewardValue, bool useMail, const std::string& subIndex,
                        bool isGacha, bool forceMail) {
    DataManager& dm = DataManager::Instance();
    // A mailed reward returns false, so false doesn't mean that the grant failed. Its sub rewards
    // are not granted here either.
    if (Mailed(rewardType, rewardValue, forceMail)) return false;
    switch (rewardType) {
    case defRewardType::GOLD:
        return dm.AddGold(rewardValue, true);
    case defRewardType::ENERGY:
        return dm.AddEnergy(rewardValue, true);
    case defRewardType::GEM:
        return dm.AddGem(rewardValue, true);
    case defRewardType::COIN:
        return dm.AddCoin(rewardValue, true);
    case defRewardType::TRAVEL_POINT:
        return dm.AddTravelPoint(rewardValue, true);
    case defRewardType::PLAY_POINT:
        return dm.AddPlayPoint(rewardValue, true);
    case defRewardType::GOLD_TIME:
        // The value is a number of seconds: 3600 pays one hour of the average income. It is worked
        // out at the grant, not when the reward was shown.
        return dm.AddGold(dm.GetAverageGoldIncome() * float(rewardValue), true);
    case defRewardType::ENERGY_TIME:
        return dm.AddEnergy(dm.GetAverageEnergyIncome() * float(rewardValue), true);
    case 1101:
    case 1102:
    case 1103:
        // The last argument pair aside, a ticket is known by its place from 0 within its group:
        // 1101 becomes 0 and 1103 becomes 2. Energy and treasure tickets are counted the same way.
        return dm.AddTicketGold(rewardType - 1101, rewardValue, false, true);
    case 1201:
    case 1202:
    case 1203:
        return dm.AddTicketEnergy(rewardType - 1201, rewardValue, false, true);
    case 1301:
    case 1302:
        return dm.AddTicketTreasure(rewardType - 1301, rewardValue, false, true);
    case defRewardType::BUILD:
        dm.AddPremiumBuild(rewardValue, true);
        break;
    case defRewardType::TICKET_ADS:
        dm.AddSpecialItem(defRewardType::TICKET_ADS, rewardValue);
        break;
    case defRewardType::EVENTITEM: {
        EventData& season = dm.mGameData.seasonEvent;
        // Without an active season event the items are dropped, and nothing is kept for the next
        // event.
        if (!season._isActive) break;
        season._unlockValue += rewardValue;
        dm.SaveSeasonEvent();
        // A value of zero or less still changes and saves the total but shows no popup, so only
        // gains are announced.
        if (rewardValue > 0)
            PopupPort::Current().ShowItemMini(std::to_string(rewardValue), "icon_" + dm.seasonEventName);
        break;
    }
    case defRewardType::EQUIP:
        dm.AddNewRndEquip(Singleton<BALANCE>::Instance().TreasureOpen_Ads, rewardValue, isGacha);
        break;
    case defRewardType::FISH:
        // A negative result from AddNewFish is reported as false. This case returns, so fish never
        // reach the sub rewards.
        return dm.AddNewFish(useMail, rewardValue) >= 0;
    case defRewardType::FURNITURE:
        dm.AddFurniture(AssetManager::Instance().asset_furniture.list.Find(rewardValue), true, 1);
        break;
    case defRewardType::LAMP:
        dm.AddLamp(rewardValue);
        break;
    case defRewardType::MUSIC:
        dm.AddBgm(rewardValue);
        break;
    case defRewardType::THEME:
        dm.AddTheme(rewardValue);
        break;
    case defRewardType::SKIN_WORK:
        dm.AddWorkSkinsData(rewardValue);
        break;
    case defRewardType::SKIN_SIGN:
        dm.AddSignSkinsData(rewardValue);
        break;
    case defRewardType::SKIN_TIMER:
        dm.AddTimerSkinsData(rewardValue);
        break;
    case defRewardType::SKIN_BALLOON:
        dm.AddBalloonSkinsData(rewardValue);
        break;
    case defRewardType::TOWER_PROP:
        dm.AddPropData(rewardValue, 1, true);
        break;
    case defRewardType::EVENTPLACE:
        dm.AddEventPlace(rewardValue);
        break;
    case defRewardType::SPECIALGUEST:
        dm.AddGuest(rewardValue);
        break;
    case defRewardType::PUDDING:
    case defRewardType::MACARON:
    case 7102:
    case 7103:
    case 7104:
    case 7105:
        // The full type is passed on here, not a place within a group, as it is for the limited
        // change tickets below.
        dm.AddOtherFishItem(rewardType, rewardValue, useMail);
        break;
    case 1401:
    case 1402:
        dm.AddChangeTicket(rewardType - 1401, rewardValue);
        break;
    case 1501:
    case 1502:
    case 1503:
    case 1504:
    case 1505:
    case 1506:
    case 1507:
        dm.AddChangeLimitedTicket(rewardType, rewardValue);
        break;
    case defRewardType::CHANGE_ITEM:
        dm.AddConsumableItem(ChangeItem, rewardValue);
        break;
    case defRewardType::MISSION_POINT:
        // Points count only while the season pass is active; otherwise they are lost without a
        // message.
        if (dm.mGameData.passEvent_Season._isActive) dm.AddEventPass_Point(rewardValue);
        break;
    default:
        // A type that matches nothing at all grants nothing and still goes on to the sub reward
        // check.
        if (defRewardType::IsTravelItem(rewardType)) dm.AddTravelItem(rewardType, rewardValue);
        break;
    }
    // Reached only by the cases that break. For a sub type other than -1, a subIndex of "4,9"
    // grants that type twice, with values 4 and 9. The calls pass an empty subIndex, so sub
    // rewards have none of their own, and their results are ignored.
    int subType = GameExtensions::GetSubRewardType(rewardType);
    if (subType == -1) return false;
    // Sub rewards are always granted at once, even when the package was to be mailed.
    for (int part : SplitInts(subIndex))
        GetReward(subType, part, useMail, "", false, false);
    return false;
}

} // namespace mb
