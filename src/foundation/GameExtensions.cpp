/*
 * Turns reward, currency, ticket and language ids into other ids, texts and titles, mainly through
 * the constant tables at the top, and adds helpers for child objects, pet positions and dates. The
 * table scans stop at the first match, and an id without a row yields -1, 0 or an empty string
 * instead of an error. Sheet rows come from AssetManager, texts from Localization and the time
 * from UnbiasedTime on each call, while toasts and the saved guide flag go through their ports.
 * Nothing is cached here, so the functions need no order of calls among themselves.
 */
#include "foundation/GameExtensions.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "foundation/AssetManager.h"
#include "foundation/Constants.h"
#include "foundation/LocalSettingsPort.h"
#include "foundation/Localization.h"
#include "foundation/PopupPort.h"
#include "foundation/RandomHelpers.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defMoneyType.h"
#include "foundation/defRewardType.h"

#include <array>
#include <utility>

namespace mb {
namespace {

// Shared by the getter and the setter below; under a new key, the flag saved under the old one
// would no longer be found.
constexpr const char* SeasonEventGuideKey = "seasonEventGuide";

// Both ends are inclusive, so a single id is written with first equal to last.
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

// Searched by the left value only, so the item types on the right do not map back to their
// packages.
constexpr std::array<std::pair<int, int>, 7> SubTypes{{
    {defRewardType::FURNITUREPACKAGE, defRewardType::FURNITURE},
    {defRewardType::EQUIPPACKAGE, defRewardType::EQUIP},
    {defRewardType::SKIN_WORK_PACKAGE, defRewardType::SKIN_WORK},
    {defRewardType::SKIN_SIGN_PACKAGE, defRewardType::SKIN_SIGN},
    {defRewardType::SKIN_TIMER_PACKAGE, defRewardType::SKIN_TIMER},
    {defRewardType::SKIN_BALLOON_PACKAGE, defRewardType::SKIN_BALLOON},
    {defRewardType::TOWER_PROP_PACKAGE, defRewardType::TOWER_PROP},
}};

// Currencies without a row here produce no toast at all in GetShortGoodsPopup.
constexpr std::array<std::pair<int, const char*>, 7> ShortKeys{{
    {defMoneyType::GOLD, "msg_shortGold"},
    {defMoneyType::ENERGY, "msg_shortEnergy"},
    {defMoneyType::GEM, "msg_shortGem"},
    {defMoneyType::COIN, "msg_shortCoin"},
    {defMoneyType::PLAY_POINT, "msg_shortPoint"},
    {defMoneyType::EVENT, "notEnoughMaterials"},
    {defMoneyType::TRAVEL_POINT, "msg_shortTravel"},
}};

// Indexed by a ticket's distance from TICKET_CHANGE_LIMITED_CHERRYBLOSSOM, so the order must
// follow the ticket ids, and the array must be as long as the range that
// CheckTicketType_LimitedChange accepts.
constexpr std::array<int, 7> LimitedChangeCatTypes{27, 36, 38, 41, 44, 47, 51};

constexpr std::array<const char*, 12> MonthKeys{"jan", "feb", "mar", "apr", "may", "jun",
                                                "jul", "aug", "sep", "oct", "nov", "dec"};

// Each row carries its index because the numbers jump from 16 to 101, so a row's position cannot
// stand in for it. LanguageTexts repeats the same indices, and a new language needs a row in both
// tables.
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

// The language menu's names, each in its own script.
constexpr std::array<std::pair<int, const char*>, 18> LanguageTexts{{
    {0, "English"},
    {1, "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4"},
    {2, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
    {3, "\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87"},
    {4, "\xE7\xB9\x81\xE9\xAB\x94\xE4\xB8\xAD\xE6\x96\x87"},
    {5, "Deutsch"},
    {6, "Fran\xC3\xA7"
        "ais"},
    {7, "Espa\xC3\xB1ol\n(ES)"},
    {8, "Portugu\xC3\xAAs\n(BR)"},
    {9, "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9"},
    {10, "Bahasa\nIndonesia"},
    {11, "Italiano"},
    {12, "\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2"},
    {13, "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t"},
    {14, "T\xC3\xBCrk\xC3\xA7"
         "e"},
    {15, "Espa\xC3\xB1ol\n(LA)"},
    {16, "Polski"},
    {101, "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9"},
}};

// The small raised line of a title, by reward type.
constexpr std::array<std::pair<int, const char*>, 8> KindKeys{{
    {defRewardType::FURNITURE, "furniture"},
    {defRewardType::BUILD, "tab_buildType3"},
    {defRewardType::LAMP, "lamp"},
    {defRewardType::EVENTPLACE, "eventPlace"},
    {defRewardType::SKIN_WORK, "skinwork"},
    {defRewardType::SKIN_SIGN, "skinsign"},
    {defRewardType::SKIN_TIMER, "skintimer"},
    {defRewardType::SKIN_BALLOON, "skinballoon"},
}};
// Indexed by the type of an equipment row; the range check of 0 to 3 in GetTitle has to change
// along with this list.
constexpr const char* EquipKinds[] = {"hat", "cloth", "accessory", "friends"};
// The kind goes into {0} on the raised line, and the title into {1} on the line below.
constexpr const char* TempTitleFormat = "[sup]{0}[/sup]\n{1}";

// Serves the four skin sheets, whose rows each offer K_exposePeriod. A null row, meaning the
// lookup found nothing, counts as not limited.
template <class Row>
bool LimitedSkin(const Row* row) {
    if (!row) return false;
    ExposePeriodKind kind = row->K_exposePeriod();
    return kind == ExposePeriodKind::Event || kind == ExposePeriodKind::Shop_Package ||
           kind == ExposePeriodKind::Period;
}

// Achievements counted from the state: tower floors, tower size, tower cats, prop kinds, trips.
constexpr std::array<int, 5> RecomputedAchievements{17, 18, 19, 20, 22};

} // namespace

int GameExtensions::GetSubRewardType(int rewardType) {
    for (auto [package, item] : SubTypes)
        if (package == rewardType) return item;
    return -1;
}

// Rows marked -1 return the reward type unchanged, so 1102, inside 1101 to 1103, gives 1102, while
// PLAY_POINT is translated to defMoneyType::PLAY_POINT. IsMoneyType relies on -1 being returned
// for everything else.
int GameExtensions::MoneyType(int rewardType) {
    for (const Range& range : MoneyRanges)
        if (rewardType >= range.first && rewardType <= range.last)
            return range.moneyType == -1 ? rewardType : range.moneyType;
    return -1;
}

// The first limited ticket gives 27 and the one after it 36. The check has to come before the
// subtraction, since a ticket outside the range would index outside the array; such a ticket
// returns 0.
int GameExtensions::GetLimitedChangeCatType(int ticketType) {
    if (!defMoneyType::CheckTicketType_LimitedChange(ticketType)) return 0;
    return LimitedChangeCatTypes[size_t(ticketType - defMoneyType::TICKET_CHANGE_LIMITED_CHERRYBLOSSOM)];
}

// False for 17 to 20 and for 22. 21 is not in the list, so it counts as addable.
bool GameExtensions::IsAddableType(int achieveIndex) {
    for (int index : RecomputedAchievements)
        if (index == achieveIndex) return false;
    return true;
}

// Translates the currency into a message and picks the kind of toast; costText is used only when
// viewCost is set.
void GameExtensions::GetShortGoodsPopup(int moneyType, bool viewCost, const std::string& costText) {
    for (auto [type, key] : ShortKeys) {
        if (type != moneyType) continue;
        std::string text = Localization::Get(key);
        // An empty text ends the call, so no blank toast appears.
        if (text.empty()) return;
        if (viewCost)
            PopupPort::Current().PriceToast(text, costText);
        else
            PopupPort::Current().Toast(text);
        return;
    }
}

// Months count from 1, so 1 reads MonthKeys[0], "jan". The range check also keeps 0 from becoming
// -1 and then a huge size_t index.
std::string GameExtensions::MonthText(int month) {
    if (month < 1 || month > 12) return "";
    return Localization::Get(MonthKeys[size_t(month - 1)]);
}

// In LanguageTexts the French and Turkish names are split into two literals because a hex escape
// takes in every hex digit that follows: the "a" of "ais" and the final "e" would otherwise become
// part of the escape before them.
std::string GameExtensions::LanguageText(int languageIndex) {
    // The Arabic name is returned as written: labels shape and order right-to-left text themselves
    // when they lay it out, so shaping it here would join its letters twice.
    for (auto [index, text] : LanguageTexts)
        if (index == languageIndex) return text;
    return "";
}

// Types 0 and 1 come from the first atlas, 2 and above from the second.
std::string GameExtensions::Atlas(const Entity_Equip::Param& row) {
    constexpr int FirstAtlasTypes = 2; // hats and clothes
    return row.type < FirstAtlasTypes ? "atlas_equip1" : "atlas_equip2";
}

// Here the row index decides, not a type as for equipment: 538 is in the first atlas, 539 in the
// second.
std::string GameExtensions::Atlas(const Entity_Furniture::Param& row) {
    return row.index < DEFINE::Furniture_Atlas_Limit ? "atlas_furniture1" : "atlas_furniture2";
}

// Equipment is handled first because its raised line also names the kind in brackets. The other
// listed kinds share one format, and a reward type that matches no branch gets its title back
// unchanged, without a raised line.
std::string GameExtensions::GetTitle(int rewardType, int rewardValue, const std::string& title) {
    AssetManager& assets = AssetManager::Instance();
    if (rewardType == defRewardType::EQUIP) {
        const Entity_Equip::Param* row = assets.asset_equip.list.Find(rewardValue);
        std::string equipment = Localization::Get("equipment");
        // Without a row the kind is unknown, so the brackets are left out altogether.
        if (!row) return Format(TempTitleFormat, equipment, title);
        // Guards the EquipKinds index; a type outside 0 to 3 leaves the kind text empty.
        bool known = row->type >= 0 && row->type < 4;
        std::string kind = known ? Localization::Get(EquipKinds[row->type]) : std::string();
        return Format("[sup]{0} ({1})[/sup]\n{2}", equipment, kind, title);
    }
    for (auto [type, key] : KindKeys)
        if (type == rewardType) return Format(TempTitleFormat, Localization::Get(key), title);
    // The raised line is empty but still there, so the title stays on the second line as it does
    // for other kinds.
    if (rewardType == defRewardType::TOWER_PROP) return Format(TempTitleFormat, std::string(), title);
    if (defRewardType::IsTravelItem(rewardType)) {
        // For travel items the row id is part of the reward type itself: TRAVEL_ITEM_BEGIN + 3
        // finds row 3, and rewardValue is not used. A row of type 2 then gives the key
        // "travelItemType2", and a missing row the general "travelItem".
        const auto* row = assets.asset_TravelItem.list.Find(rewardType - defRewardType::TRAVEL_ITEM_BEGIN);
        std::string key = row ? "travelItemType" + std::to_string(row->type) : std::string("travelItem");
        return Format(TempTitleFormat, Localization::Get(key), title);
    }
    return title;
}

// Equipment, furniture and tower props are limited when their row has a positive eventType, and
// skins when their expose period is one that LimitedSkin accepts. Lamps and event places are
// limited whatever their value. A missing row or an unlisted type is not limited.
bool GameExtensions::CheckLimited(int rewardType, int rewardValue) {
    AssetManager& assets = AssetManager::Instance();
    switch (rewardType) {
    case defRewardType::EQUIP: {
        const auto* row = assets.asset_equip.list.Find(rewardValue);
        return row && row->eventType > 0;
    }
    case defRewardType::FURNITURE: {
        const auto* row = assets.asset_furniture.list.Find(rewardValue);
        return row && row->eventType > 0;
    }
    case defRewardType::LAMP:
    case defRewardType::EVENTPLACE:
        return true;
    case defRewardType::SKIN_WORK:
        return LimitedSkin(assets.asset_WorkSkin.list.Find(rewardValue));
    case defRewardType::SKIN_SIGN:
        return LimitedSkin(assets.asset_SignSkin.list.Find(rewardValue));
    case defRewardType::SKIN_TIMER:
        return LimitedSkin(assets.asset_TimerSkin.list.Find(rewardValue));
    case defRewardType::SKIN_BALLOON:
        return LimitedSkin(assets.asset_BalloonSkin.list.Find(rewardValue));
    case defRewardType::TOWER_PROP: {
        const auto* row = assets.asset_TowerProp.list.Find(rewardValue);
        return row && row->eventType > 0;
    }
    default:
        return false;
    }
}

// exceptIndex is a position among the direct children; one past the end spares none, just as -1
// does.
void GameExtensions::DisableAllChild(GameObject* parent, int exceptIndex) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i)
        if (i != exceptIndex) parent->GetChild(i)->SetActive(false);
}

void GameExtensions::ActiveAllChild(GameObject* parent, int exceptIndex) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i)
        if (i != exceptIndex) parent->GetChild(i)->SetActive(true);
}

// Tests the state in the hierarchy, not the child's own flag, so under an inactive parent it finds
// nothing.
GameObject* GameExtensions::GetActiveChild(GameObject* parent) {
    if (!parent) return nullptr;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i)->activeInHierarchy()) return parent->GetChild(i);
    return nullptr;
}

// The sign carries the side, negative for left and positive for right. With a default of 100, a
// diff of 20 and a draw of 5, a Left row gives -105 and a Right row 105. A null row gives 0, the
// middle.
int GameExtensions::RandomPetPos(const Entity_TravelPictureInfo::Param* row) {
    if (!row) return 0;
    int side;
    switch (row->K_petSide()) {
    case Travel_PetSide::Left:
        side = -1;
        break;
    case Travel_PetSide::Right:
        side = 1;
        break;
    default:
        // A row bound to neither side gets one at random on each call, so a caller that must show
        // the same picture again has to keep the result.
        side = RandomHelpers::GetRandom(2) < 1 ? -1 : 1;
        break;
    }
    int diff = row->PetPos_Diff();
    // A diff of zero or less adds nothing and skips the draw, so GetRandom is not asked for an
    // empty range.
    return side * (row->PetPos_Default() + (diff > 0 ? RandomHelpers::GetRandom(diff) : 0));
}

std::string GameExtensions::LanguageKey(int languageIndex) {
    for (auto [index, key] : LanguageKeys)
        if (index == languageIndex) return key;
    return "";
}

// A default DateTime marks a date that is not set, so a row with only one of its two dates fails.
bool GameExtensions::IsEnableAsset(const Entity_Shop::Param& row) {
    return row.StartDay() > DateTime{} && row.EndDay() > DateTime{};
}

// Steps forward by whole days, then takes off the time of day. With a start on the 10th at
// 15:30:20, a current time on the 12th and addDay 1, the base is the 10th and the result is the
// 11th at 00:00:00.
DateTime GameExtensions::GetNextTime(DateTime startTime, DateTime curTime, int addDay) {
    DateTime base = curTime < startTime ? curTime : startTime;
    TimeSpan sinceMidnight = TimeSpan::FromHours(base.Hour()) + TimeSpan::FromMinutes(base.Minute()) +
                             TimeSpan::FromSeconds(base.Second());
    return base.AddDays(addDay) - sinceMidnight;
}

DateTime GameExtensions::GetTomorrowTime() {
    // Read once and passed as both times, so the earlier of the two is this same moment and the
    // result is the coming midnight.
    DateTime now = UnbiasedTime::Instance().Now();
    return GetNextTime(now, now, 1);
}

// Moves the subtitle's text into the title label. If either of the two child objects is missing,
// nothing changes.
void GameExtensions::SetCatTowerTitleDravellVersion(GameObject* tr_setTitle) {
    GameObject* first = tr_setTitle ? tr_setTitle->TryGetChild(0) : nullptr;
    GameObject* second = tr_setTitle ? tr_setTitle->TryGetChild(1) : nullptr;
    if (!first || !second) return;
    Label* title = first->GetComponentInChildren<Label>(true);
    Label* subtitle = second->GetComponentInChildren<Label>(true);
    if (title) title->key.clear();
    // After a first run the subtitle's key is empty, so a repeated call stops here and keeps the
    // text already moved into the title.
    if (!subtitle || subtitle->key.empty()) return;
    // Has to run before the subtitle's key is cleared below, as that key is the source of the
    // text.
    if (title) title->SetText(Localization::Get(subtitle->key));
    subtitle->SetText("");
    subtitle->key.clear();
}

bool GameExtensions::GetSeasonEventGuideView() {
    return LocalSettingsPort::Current().GetBool(SeasonEventGuideKey, false);
}

void GameExtensions::SetSeasonEventGuideView(bool view) {
    LocalSettingsPort::Current().SetBool(SeasonEventGuideKey, view);
}

} // namespace mb
