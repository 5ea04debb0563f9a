/*
 * Turns a reward type and value into a title, a description and an icon. Titles and icons each
 * look in a fixed table first, then in a switch and number ranges for types that need a sheet row,
 * the current income or arithmetic on the type. GetRewardTitle takes its pair from BuildTitle and
 * localizes it on request; SetRewardIcon writes the result of GetRewardIcon to the widgets. A type
 * that nothing matches gives no title and no sprite rather than an error.
 */
#include "economy/RewardTitles.h"

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/Constants.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/TimeTexts.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"

namespace mb {
namespace {

struct FixedTitle {
    int type;
    const char* title;
    const char* description; // "{0}" is filled with the reward value
};
// Searched before the switch in BuildTitle, so a type listed here never reaches a case there. An
// empty description means the reward has a title only.
constexpr FixedTitle FixedTitles[] = {
    {1, "gold", ""},
    {2, "energy", ""},
    {3, "gem", ""},
    {4, "coin", ""},
    {8, "monthlyReward", ""},
    {9, "package", ""},
    {12, "title_build{0}", "info_build{0}"},
    {14, "lamp{0}", "msg_addLamp"},
    {15, "title_eventPlace{0}", "msg_eventPlace"},
    {22, "theme{0}", "info_item_theme1"},
    {23, "catFood100", "info_catFoodHeart"},
    {24, "catFood101", "info_catFoodStar"},
    {98, "butterfly", ""},
    {99, "playPoint", ""},
    {1301, "icon_energy", ""},
    {1302, "icon_energy", ""},
    {1401, "ticketObservatory", "info_ticketObservatory"},
    {1402, "ticketObservatorySp", "info_ticketObservatorySp"},
    {4000, "ticket_ads", ""},
    {4100, "eventpass_point", ""},
    {44444, "ingredients", ""},
};

struct FixedIcon {
    int type;
    const char* atlas;
    const char* sprite; // "{0}" is filled with the reward value
    // True puts the reward value in the amount text; false leaves the amount empty, as for things
    // owned once, whose value is an index and not a quantity.
    bool counted;
};
// The type must stay unique: the search doesn't stop at the first match, so a second entry for the
// same type would win over the first. A listed type skips the switch in GetRewardIcon.
constexpr FixedIcon FixedIcons[] = {
    {3, "atlas_ui1", "icon_gem", true},
    {4, "atlas_ui1", "icon_coin", true},
    {12, "atlas_build", "build{0}", false},
    {14, "atlas_item", "lamp{0}", false},
    {15, "atlas_build", "eventPlace{0}", false},
    {21, "atlas_ui1", "icon_music", false},
    {22, "atlas_item", "theme{0}", false},
    {23, "atlas_fish", "fish100", true},
    {24, "atlas_fish", "fish101", true},
    {98, "atlas_ui1", "icon_butterfly", true},
    {99, "atlas_ui1", "icon_point", true},
    {1101, "atlas_ui1", "ticket_gold1", true},
    {1102, "atlas_ui1", "ticket_gold3", true},
    {1103, "atlas_ui1", "ticket_gold6", true},
    {1201, "atlas_ui1", "ticket_energy1", true},
    {1202, "atlas_ui1", "ticket_energy3", true},
    {1203, "atlas_ui1", "ticket_energy6", true},
    {1301, "atlas_ui1", "icon_energy", true},
    {1302, "atlas_ui1", "icon_energy", true},
    {1401, "atlas_ui1", "ticket_catChange2", true},
    {1402, "atlas_ui1", "ticket_catChange1", true},
    {4000, "atlas_ui1", "ticket_ads", true},
    {4100, "atlas_ui1", "icon_eventMP", true},
};

// Indexed by the last two digits of the ticket type less one: 1102 gives index 1, so 3 hours, and
// 1203 gives index 2, so 6 hours.
constexpr int TicketHours[3] = {1, 3, 6};
constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerMinute = 60;

std::string Fill(const char* pattern, int value) {
    return Format(pattern, value);
}

std::string Counted(int value) {
    return Localization::Change_ThousandSeparator(value);
}

std::string TimeText(int seconds) {
    TimeTexts& texts = TimeTexts::Instance();
    // Exactly 3600 seconds already takes the hour form; 3599 still takes the general one.
    return seconds < SecondsPerHour ? texts.GetTimeString(seconds) : texts.GetTimeStringHour(seconds);
}

// The length an income reward pays, short enough for its icon: "3 h", "30 min".
std::string LengthText(int seconds) {
    TimeTexts& texts = TimeTexts::Instance();
    if (seconds >= SecondsPerHour) return texts.GetTimeStringHour(seconds);
    // This call takes minutes, while the other two take seconds. The division drops the rest: 1800
    // gives 30, and 119 gives 1.
    if (seconds >= SecondsPerMinute) return texts.GetTimeStringMinute(seconds / SecondsPerMinute);
    return texts.GetTimeString(seconds);
}

// A length of income shows what it is worth now; in a town that earns none of it yet "x 0" would
// read as an empty gift, so it shows the length of income it pays instead.
RewardTitles::Icon IncomeIcon(const char* sprite, const BigNumber& perSecond, int seconds) {
    const BigNumber worth = perSecond * float(seconds);
    // The income is compared after the multiplication, so a small income over a long time can
    // still show as a number. With 0.01 per second, 60 seconds are worth 0.6 and show the length,
    // while 600 seconds are worth 6 and show the worth.
    if (worth < BigNumber(1, 0)) return {"atlas_ui1", sprite, LengthText(seconds), true};
    // The time flag is left out and stays false, so this amount takes the prefix like a count
    // does.
    return {"atlas_ui1", sprite, NumberTexts::Instance().GetStringNumber(worth, 0)};
}

} // namespace

std::string RewardTitles::Icon::AmountText(const std::string& prefix) const {
    // An empty amount must not gain the prefix, or a reward without a count would show a lone
    // count mark.
    if (amount.empty() || time) return amount;
    return prefix + amount;
}

// Returns text keys for most types, but finished text for lengths of income and for the hour
// tickets, because their wording has a time filled in. A type without an entry, or a value without
// its sheet row, gives two empty strings.
std::pair<std::string, std::string> RewardTitles::BuildTitle(int type, int value) {
    AssetManager& assets = AssetManager::Instance();
    for (const FixedTitle& fixed : FixedTitles)
        if (fixed.type == type) return {Fill(fixed.title, value), Fill(fixed.description, value)};
    switch (type) {
    case defRewardType::EQUIP:
        if (const auto* row = assets.asset_equip.list.Find(value)) return {"title_" + row->resName, ""};
        return {};
    case defRewardType::FURNITURE:
        // A negative value names no sheet row; it stands for daily furniture in general and is
        // caught before the lookup.
        if (value < 0) return {"dailyFurniture", ""};
        if (const auto* row = assets.asset_furniture.list.Find(value))
            return {"furnitureType" + std::to_string(row->subType), "info_item_furniture"};
        return {};
    case defRewardType::FISH:
        // Only rows of type 1 and 2 have texts. A row of type 99, which GetRewardIcon follows to
        // another reward, gets an empty title here.
        if (const auto* row = assets.asset_fish.list.Find(value); row && (row->type == 1 || row->type == 2))
            return {"catFood", "catFood" + std::to_string(value)};
        return {};
    case defRewardType::SPECIALGUEST:
        if (const auto* row = assets.asset_guest.list.Find(value)) return {row->resName, "extracat"};
        return {};
    case defRewardType::SKIN_WORK:
        if (assets.asset_WorkSkin.list.Find(value))
            return {Fill("skinwork_name_{0}", value), Fill("skinwork_info_{0}", value)};
        return {};
    case defRewardType::SKIN_SIGN:
        if (assets.asset_SignSkin.list.Find(value))
            return {Fill("skinsign_name_{0}", value), Fill("skinsign_info_{0}", value)};
        return {};
    case defRewardType::SKIN_TIMER:
        if (assets.asset_TimerSkin.list.Find(value))
            return {Fill("skintimer_name_{0}", value), Fill("skintimer_info_{0}", value)};
        return {};
    case defRewardType::SKIN_BALLOON:
        if (assets.asset_BalloonSkin.list.Find(value))
            return {Fill("skinballoon_name_{0}", value), Fill("skinballoon_info_{0}", value)};
        return {};
    case defRewardType::GOLD_TIME:
    case defRewardType::ENERGY_TIME: {
        std::string time = TimeText(value);
        bool gold = type == defRewardType::GOLD_TIME;
        // The title and the description are already localized here, so a caller that asks for keys
        // gets readable text for these two types all the same.
        return {Localization::Get(gold ? "gold" : "energy") + " " + time,
                Localization::Format(gold ? "info_timeGold" : "info_timeEnergy", time)};
    }
    case defRewardType::TOWER_PROP:
        if (const auto* row = assets.asset_TowerProp.list.Find(value))
            return {"title_" + row->resName, "info_item_prop"};
        return {};
    default:
        break;
    }
    if (type >= 1101 && type <= 1203) {
        bool gold = type <= 1103;
        // For 1202 the last two digits are 02, so index 1 and 3 hours; being above 1103 it reads
        // as an energy ticket.
        std::string hours = Localization::Format("hour", TicketHours[(type % 100) - 1]);
        return {Localization::Format(gold ? "ticketGold" : "ticketEnergy", hours),
                Localization::Format(gold ? "info_ticketGold" : "info_ticketEnergy", hours)};
    }
    if (type >= 1501 && type <= 1507) {
        int cat = GameExtensions::GetLimitedChangeCatType(type);
        return {Fill("ticketObservatory_catType{0}", cat), Fill("info_ticketObservatory_catType{0}", cat)};
    }
    // The food number is the type less 7000: 7102 becomes catFood102. GetRewardIcon uses the same
    // offset for the sprite, so the two must change together.
    if (type >= 7102 && type <= 7105) return {Fill("catFood{0}", type - 7000), ""};
    // Travel items are numbered from 3001, so a type of 3004 fills in 3. The icon's sprite name
    // follows the same numbering.
    if (defRewardType::IsTravelItem(type))
        return {Fill("title_travelItem{0}", type - 3001), Fill("info_travelItem{0}", type - 3001)};
    return {};
}

std::pair<std::string, std::string> RewardTitles::GetRewardTitle(int rewardType, int rewardValue,
                                                                 bool localizationKey) {
    auto pair = BuildTitle(rewardType, rewardValue);
    if (!localizationKey) {
        // Only strings that exist as keys are replaced. That leaves finished text, such as a
        // length of income, as it is instead of looking it up a second time.
        for (std::string* text : {&pair.first, &pair.second})
            if (!text->empty() && Localization::Exists(*text)) *text = Localization::Get(*text);
    }
    return pair;
}

RewardTitles::Icon RewardTitles::GetRewardIcon(int type, int value, bool forceNum) {
    AssetManager& assets = AssetManager::Instance();
    DataManager& dm = DataManager::Instance();
    NumberTexts& numbers = NumberTexts::Instance();
    Icon icon;
    bool found = false;
    for (const FixedIcon& fixed : FixedIcons)
        if (fixed.type == type) {
            // The building sprite is named by the converted work index, while the title table
            // fills in the raw value, so the two numbers can differ for one reward.
            int shown = type == defRewardType::BUILD ? GameExtensions::ConvertWorkIndex(value) : value;
            icon = {fixed.atlas, Fill(fixed.sprite, shown), fixed.counted ? Counted(value) : ""};
            found = true;
        }
    // Runs only for types the table lacks. Where a sheet row is not found, most cases still name
    // an atlas and leave the sprite name empty.
    if (!found) switch (type) {
        case defRewardType::GOLD:
            icon = {"atlas_ui1", "icon_gold", numbers.GetStringNumber(BigNumber(float(value), 0), 0)};
            break;
        case defRewardType::ENERGY:
            icon = {"atlas_ui1", "icon_energy", numbers.GetStringNumber(BigNumber(float(value), 0), 0)};
            break;
        case defRewardType::GOLD_TIME:
            // Priced with the average income at the moment of the call, so the same reward can
            // show another amount later. GetReward multiplies again when it pays.
            icon = IncomeIcon("icon_gold", dm.GetAverageGoldIncome(), value);
            break;
        case defRewardType::ENERGY_TIME:
            icon = IncomeIcon("icon_energy", dm.GetAverageEnergyIncome(), value);
            break;
        case defRewardType::EQUIP:
            if (const auto* row = assets.asset_equip.list.Find(value))
                icon = {row->type < 2 ? "atlas_equip1" : "atlas_equip2", row->resName, ""};
            else
                icon = {"atlas_item", "", ""};
            break;
        case defRewardType::FURNITURE:
            if (const auto* row = assets.asset_furniture.list.Find(value))
                icon = {row->index < DEFINE::Furniture_Atlas_Limit ? "atlas_furniture1" : "atlas_furniture2",
                        row->resName, ""};
            else
                icon = {"atlas_item", "", ""};
            break;
        case defRewardType::FISH:
            if (const auto* row = assets.asset_fish.list.Find(value)) {
                // A row of type 99 only wraps another reward, so its icon is that reward's. The
                // early return is enough because the inner call has already applied forceNum. The
                // sheet must lead to a reward that is not wrapped again without end.
                if (row->type == 99) return GetRewardIcon(row->rewardType, row->rewardValue, forceNum);
                // Rows of type 1 use the sprite with the _s ending: value 5 gives fish5_s, and
                // fish5 for the other types.
                icon = {"atlas_fish", Fill(row->type == 1 ? "fish{0}_s" : "fish{0}", value), ""};
            } else {
                icon = {"atlas_fish", "", ""};
            }
            break;
        case defRewardType::SPECIALGUEST:
            // Without a row the icon stays wholly empty, atlas name included, unlike the equipment
            // and furniture cases.
            if (const auto* row = assets.asset_guest.list.Find(value))
                icon = {"atlas_item", "guest_" + row->resName, ""};
            break;
        case defRewardType::SKIN_WORK:
            if (const auto* row = assets.asset_WorkSkin.list.Find(value))
                icon = {"atlas_item", row->resName, ""};
            else
                icon = {"atlas_item", "", ""};
            break;
        case defRewardType::SKIN_TIMER:
            if (const auto* row = assets.asset_TimerSkin.list.Find(value))
                icon = {"atlas_item", row->resName, ""};
            else
                icon = {"atlas_item", "", ""};
            break;
        case defRewardType::SKIN_BALLOON:
            if (const auto* row = assets.asset_BalloonSkin.list.Find(value))
                icon = {"atlas_item", row->resName + "_s", ""};
            else
                icon = {"atlas_item", "", ""};
            break;
        case defRewardType::TOWER_PROP:
            if (const auto* row = assets.asset_TowerProp.list.Find(value))
                icon = {"atlas_Prop", row->resName, ""};
            else
                icon = {"atlas_Prop", "", ""};
            break;
        case defRewardType::EVENTITEM:
            // Between festivals the treats show as the festival dish's wrapped sweet.
            icon = dm.seasonEventName.empty()
                       ? Icon{"atlas_food", "event_treat", Counted(value)}
                       : Icon{"atlas_ui1", "icon_" + dm.seasonEventName, Counted(value)};
            break;
        default:
            // These ranges carry their meaning in the type, and the value is just a count. Travel
            // items show no count unless forceNum asks for one.
            if (type >= 1501 && type <= 1507)
                icon = {"atlas_ui1", Fill("ticket_cat{0}", GameExtensions::GetLimitedChangeCatType(type)),
                        Counted(value)};
            else if (type >= 7102 && type <= 7105)
                icon = {"atlas_fish", Fill("fish{0}", type - 7000), Counted(value)};
            else if (defRewardType::IsTravelItem(type))
                icon = {"atlas_item", Fill("travel{0}", type - 3001), ""};
            break;
        }
    // A cat gift's item shows its count, 1, as the only caller asks.
    if (forceNum && icon.amount.empty()) icon.amount = "1";
    return icon;
}

void RewardTitles::SetRewardIcon(int rewardType, int rewardValue, Sprite* sprite, Label* label,
                                 const std::string& prefix, bool forceNum) {
    Icon icon = GetRewardIcon(rewardType, rewardValue, forceNum);
    // Either widget may be null, so a caller can dress only the picture or only the text.
    if (sprite) {
        sprite->SetAtlas(icon.atlas);
        sprite->SetSprite(icon.sprite);
    }
    // The text is set even when it is empty, which clears the amount a reused label showed for an
    // earlier reward.
    if (label) label->SetText(icon.AmountText(prefix));
}

} // namespace mb
