#include "foundation/GameExtensions.h"

#include "foundation/Localization.h"
#include "foundation/PopupPort.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defMoneyType.h"
#include "foundation/defRewardType.h"

#include <array>
#include <utility>

namespace mb {
namespace {

struct Range {
    int first, last, moneyType; // moneyType -1: the reward type itself
};

// Reward types that are currencies, and what they pay in.
constexpr std::array<Range, 12> MoneyRanges{{
    {defRewardType::GOLD, defRewardType::COIN, -1},
    {defRewardType::TRAVEL_POINT, defRewardType::TRAVEL_POINT, defMoneyType::TRAVEL_POINT},
    {defRewardType::PLAY_POINT, defRewardType::PLAY_POINT, defMoneyType::PLAY_POINT},
    {defRewardType::GOLD_TIME, defRewardType::ENERGY_TIME, -1},
    {1101, 1103, -1},
    {1201, 1203, -1},
    {1301, 1302, -1},
    {1401, 1402, -1},
    {1501, 1507, -1},
    {defRewardType::TICKET_ADS, defRewardType::TICKET_ADS, -1},
    {defRewardType::MISSION_POINT, defRewardType::MISSION_POINT, defMoneyType::MISSION_POINT},
    {defRewardType::EVENTITEM, defRewardType::EVENTITEM, defMoneyType::EVENT},
}};

constexpr std::array<std::pair<int, int>, 7> SubTypes{{
    {defRewardType::FURNITUREPACKAGE, defRewardType::FURNITURE},
    {defRewardType::EQUIPPACKAGE, defRewardType::EQUIP},
    {defRewardType::SKIN_WORK_PACKAGE, defRewardType::SKIN_WORK},
    {defRewardType::SKIN_SIGN_PACKAGE, defRewardType::SKIN_SIGN},
    {defRewardType::SKIN_TIMER_PACKAGE, defRewardType::SKIN_TIMER},
    {defRewardType::SKIN_BALLOON_PACKAGE, defRewardType::SKIN_BALLOON},
    {defRewardType::TOWER_PROP_PACKAGE, defRewardType::TOWER_PROP},
}};

constexpr std::array<std::pair<int, const char*>, 7> ShortKeys{{
    {defMoneyType::GOLD, "msg_shortGold"},
    {defMoneyType::ENERGY, "msg_shortEnergy"},
    {defMoneyType::GEM, "msg_shortGem"},
    {defMoneyType::COIN, "msg_shortCoin"},
    {defMoneyType::PLAY_POINT, "msg_shortPoint"},
    {defMoneyType::EVENT, "notEnoughMaterials"},
    {defMoneyType::TRAVEL_POINT, "msg_shortTravel"},
}};

constexpr std::array<int, 7> LimitedChangeCatTypes{27, 36, 38, 41, 44, 47, 51};

constexpr std::array<const char*, 12> MonthKeys{"jan", "feb", "mar", "apr", "may", "jun",
                                                "jul", "aug", "sep", "oct", "nov", "dec"};

constexpr std::array<std::pair<int, const char*>, 18> LanguageKeys{{
    {0, "English"},
    {1, "Korean"},
    {2, "Japanese"},
    {3, "ChineseSimplified"},
    {4, "ChineseTraditional"},
    {5, "German"},
    {6, "French"},
    {7, "Spanish"},
    {8, "Portuguese"},
    {9, "Russian"},
    {10, "Indonesian"},
    {11, "Italian"},
    {12, "Thai"},
    {13, "Vietnamese"},
    {14, "Turkey"},
    {15, "Spanish_Latam"},
    {16, "Polish"},
    {101, "Arab"},
}};

// Achievements counted from the state: tower floors, tower size, tower cats, prop kinds, trips.
constexpr std::array<int, 5> RecomputedAchievements{17, 18, 19, 20, 22};

} // namespace

int GameExtensions::GetSubRewardType(int rewardType) {
    for (auto [package, item] : SubTypes)
        if (package == rewardType) return item;
    return -1;
}

int GameExtensions::MoneyType(int rewardType) {
    for (const Range& range : MoneyRanges)
        if (rewardType >= range.first && rewardType <= range.last)
            return range.moneyType == -1 ? rewardType : range.moneyType;
    return -1;
}

int GameExtensions::GetLimitedChangeCatType(int ticketType) {
    if (!defMoneyType::CheckTicketType_LimitedChange(ticketType)) return 0;
    return LimitedChangeCatTypes[size_t(ticketType - defMoneyType::TICKET_CHANGE_LIMITED_CHERRYBLOSSOM)];
}

bool GameExtensions::IsAddableType(int achieveIndex) {
    for (int index : RecomputedAchievements)
        if (index == achieveIndex) return false;
    return true;
}

void GameExtensions::GetShortGoodsPopup(int moneyType, bool viewCost, const std::string& costText) {
    for (auto [type, key] : ShortKeys) {
        if (type != moneyType) continue;
        std::string text = Localization::Get(key);
        if (text.empty()) return;
        if (viewCost)
            PopupPort::Current().PriceToast(text, costText);
        else
            PopupPort::Current().Toast(text);
        return;
    }
}

std::string GameExtensions::MonthText(int month) {
    if (month < 1 || month > 12) return "";
    return Localization::Get(MonthKeys[size_t(month - 1)]);
}

std::string GameExtensions::LanguageKey(int languageIndex) {
    for (auto [index, key] : LanguageKeys)
        if (index == languageIndex) return key;
    return "";
}

bool GameExtensions::IsEnableAsset(const Entity_Shop::Param& row) {
    return row.StartDay() > DateTime{} && row.EndDay() > DateTime{};
}

DateTime GameExtensions::GetNextTime(DateTime startTime, DateTime curTime, int addDay) {
    DateTime base = curTime < startTime ? curTime : startTime;
    TimeSpan sinceMidnight = TimeSpan::FromHours(base.Hour()) + TimeSpan::FromMinutes(base.Minute()) +
                             TimeSpan::FromSeconds(base.Second());
    return base.AddDays(addDay) - sinceMidnight;
}

DateTime GameExtensions::GetTomorrowTime() {
    DateTime now = UnbiasedTime::Instance().Now();
    return GetNextTime(now, now, 1);
}

} // namespace mb
