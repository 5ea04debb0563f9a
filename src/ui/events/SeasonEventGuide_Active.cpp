/*
 * Opens the guide screen of a season's board game and fills its reward slots. The UIOn functions
 * choose a template by season index, while the component on the guide takes its rewards from the
 * current season event. OnEnable calls FillSlots once for each new season; that gathers the round
 * rewards with RoundRewards, cuts them to the number of slots with Shown and draws each with
 * SetRewardSlot.
 */
#include "ui/events/SeasonEventGuide_Active.h"

#include "collections/SeasonEvents.h"
#include "economy/RewardTitles.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UI_Control.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<SeasonEventGuide_Active> registration("SeasonEventGuide_Active");

// Values of EventData's _type. Kinds 5, 7 and 9 take their rewards from the DiceBoard sheet, kind
// 8 from the StepGacha sheet.
constexpr int DiceSeason = 5, PerLineBingo = 7, StepBoxSeason = 8, PerBoardBingo = 9;
// Stands in for a round number and is drawn as the "infinity" text; it must never match a real row
// index.
constexpr int LastRound = -1;

struct IconPlace {
    float size;
    Vec3 at;
};
// Money sits a little higher and smaller than an item; the large look fills the slot.
constexpr IconPlace MoneyIcon{65, {0, -15, 0}}, MoneyIconBig{86, {0, 5, 0}}, ItemIcon{82, {0, -19, 0}},
    ItemIconBig{108, {0, 0, 0}};

// A negative index means the current season event.
int SeasonOf(int eventIndex) {
    return eventIndex < 0 ? SeasonEvents::Instance().GetSeasonEvent()._index : eventIndex;
}

// The boards' guides share the boards' tables of templates, under UI/Guide.
const char* BingoGuide(int season) {
    // An index without a case falls to the default template, so a new season that needs its own
    // look must be added here. The same holds for the two tables below.
    switch (season) {
    case 502:
        return "UI/Guide/set_guideSeasonEvent_secretgarden23";
    case 505:
        return "UI/Guide/set_guideSeasonEvent_mountain23";
    case 995:
        return "UI/Guide/set_guideSeasonEvent_halloween23";
    default:
        return "UI/Guide/set_guideSeasonEvent_valentine23";
    }
}

const char* DiceGuide(int season) {
    switch (season) {
    case 501:
        return "UI/Guide/set_guideSeasonEvent_blossom23";
    case 504:
        return "UI/Guide/set_guideSeasonEvent_vacance23";
    case 507:
        return "UI/Guide/set_guideSeasonEvent_autumn23";
    default:
        return "UI/Guide/set_guideSeasonEvent_newyear23";
    }
}

const char* StepBoxGuide(int season) {
    switch (season) {
    case 503:
        return "UI/Guide/set_guideSeasonEvent_marine23";
    case 506:
        return "UI/Guide/set_guideSeasonEvent_augsummer23";
    default:
        return "UI/Guide/set_guideSeasonEvent_semester23";
    }
}

} // namespace

void UI_Control::UIOn_SeasonEventGuide_Bingo(int eventIndex) {
    Open(eGUISetID::SeasonEventGuide_Bingo, {}, false, BingoGuide(SeasonOf(eventIndex)));
}

void UI_Control::UIOn_SeasonEventGuide_DiceMap(int eventIndex) {
    Open(eGUISetID::SeasonEventGuide_DiceMap, {}, false, DiceGuide(SeasonOf(eventIndex)));
}

void UI_Control::UIOn_SeasonEventGuide_StepGacha(int eventIndex) {
    Open(eGUISetID::SeasonEventGuide_StepGacha, {}, false, StepBoxGuide(SeasonOf(eventIndex)));
}

std::vector<SeasonEventGuide_Active::SlotReward> SeasonEventGuide_Active::RoundRewards(int seasonType,
                                                                                       int season) {
    std::vector<SlotReward> rewards;
    AssetManager& assets = AssetManager::Instance();
    if (seasonType == DiceSeason || seasonType == PerLineBingo || seasonType == PerBoardBingo) {
        // Two passes put the Complete rows before the Repeat rows whatever their order in the
        // sheet, so a Repeat row, if there is one, comes last and takes the LastRound mark below.
        for (DiceRewardType kind : {DiceRewardType::Complete, DiceRewardType::Repeat})
            for (const Entity_DiceBoard::Param* row : assets.asset_DiceBoard.list)
                if (row->season == season && row->type == kind)
                    rewards.push_back({row->index, row->rewardType, row->rewardValue});
    } else if (seasonType == StepBoxSeason) {
        for (const Entity_StepGacha::Param* row : assets.asset_StepGacha.list)
            if (row->season == season && row->type == GachaRewardType::Proceed)
                rewards.push_back({row->index, row->rewardType, row->rewardValue});
    }
    // Only the last entry loses its number: rows 1, 2, 3 and a final 4 come out as 1, 2, 3, -1.
    // The check is needed because back() on an empty vector is undefined.
    if (!rewards.empty()) rewards.back().number = LastRound;
    return rewards;
}

std::vector<SeasonEventGuide_Active::SlotReward>
SeasonEventGuide_Active::Shown(const std::vector<SlotReward>& rewards, size_t slots, SlotType from) {
    // With 6 rewards and 4 slots, End starts at 2 and gives entries 2 to 5, while Start gives 0 to
    // 3. With fewer rewards than slots both give the whole list, and the subtraction cannot go
    // below zero.
    const size_t shown = std::min(rewards.size(), slots);
    const size_t first = from == SlotType::End ? rewards.size() - shown : 0;
    return {rewards.begin() + std::ptrdiff_t(first), rewards.begin() + std::ptrdiff_t(first + shown)};
}

void SeasonEventGuide_Active::Awake() {
    // Hiding runs before showing, so an object in both lists ends up shown.
    for (const Ref<GameObject>& hidden : m_Global_Active)
        ScreenParts::Show(hidden, false);
    for (const Ref<GameObject>& shown : m_Dravell_Active)
        ScreenParts::Show(shown, true);
}

void SeasonEventGuide_Active::OnEnable() {
    const EventData& season = SeasonEvents::Instance().GetSeasonEvent();
    // The season is marked as loaded before the slots are filled, so one without rewards is not
    // read again on every enable.
    if (m_RewardSlot.empty() || season._index == loadedSeason) return;
    loadedSeason = season._index;
    FillSlots(season);
}

void SeasonEventGuide_Active::FillSlots(const EventData& season) {
    AssetManager& assets = AssetManager::Instance();
    // Both lists are cleared first, so after a change of season the rows of the other kind do not
    // linger.
    seasonAsset_Gacha.clear();
    seasonAsset_Dice.clear();
    if (season._type == StepBoxSeason)
        seasonAsset_Gacha = assets.asset_StepGacha.list.Where(
            [&season](const Entity_StepGacha::Param& row) { return row.season == season._index; });
    else
        seasonAsset_Dice = assets.asset_DiceBoard.list.Where(
            [&season](const Entity_DiceBoard::Param& row) { return row.season == season._index; });
    const std::vector<SlotReward> rewards = RoundRewards(season._type, season._index);
    // Without rewards the slots stay as they were.
    if (rewards.empty()) return;
    const std::vector<SlotReward> shown = Shown(rewards, m_RewardSlot.size(), slotType);
    for (size_t j = 0; j < m_RewardSlot.size(); ++j) {
        GameObject* slot = m_RewardSlot[j].TryGet();
        if (!slot) continue;
        // Slots beyond the rewards are hidden: 3 rewards in 5 slots leave the last two off.
        slot->SetActive(j < shown.size());
        if (j < shown.size())
            SetRewardSlot(*slot, shown[j].number, shown[j].rewardType, shown[j].rewardValue);
    }
}

void SeasonEventGuide_Active::SetRewardSlot(GameObject& slot, int number, int rewardType,
                                            int rewardValue) const {
    // Part 0 of a slot is the icon and part 1 the number; a slot lacking either still gets the
    // other.
    if (auto* icon = ScreenParts::PartOf<Sprite>(&slot, 0)) {
        RewardTitles::Instance().SetRewardIcon(rewardType, rewardValue, icon, nullptr, "", false);
        const bool money = GameExtensions::IsMoneyType(rewardType);
        // Size and position are chosen together by two questions, money or item and normal or big,
        // so a normal money icon is 65 wide at y -15.
        const IconPlace place =
            money ? (bigIcon ? MoneyIconBig : MoneyIcon) : (bigIcon ? ItemIconBig : ItemIcon);
        icon->SetSize(place.size, place.size);
        icon->gameObject().SetLocalPosition(place.at);
    }
    if (auto* label = ScreenParts::PartOf<Label>(&slot, 1))
        label->SetText(number == LastRound ? Localization::Get("infinity") : std::to_string(number));
}

} // namespace mb
