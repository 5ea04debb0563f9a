/*
 * Lists a season's daily gifts and lets the player claim an open day, which grants its three
 * rewards at once. Opening the screen rebuilds rows, banner and title when the season index
 * changes; the list then has each row filled from the sheet and from the shared season track,
 * whose unlock value decides which days are open. Row buttons and reward cells carry ids in their
 * helpers, which the claim and popup handlers read back from the pressed button. Once a claim has
 * been tried the list is redrawn, and a coroutine keeps the time left current.
 */
#include "ui/passes/UI_EventDaily_Season.h"

#include "collections/SeasonEvents.h"
#include "collections/SeasonPass.h"
#include "economy/RewardTitles.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/TimeTexts.h"
#include "foundation/UnbiasedTime.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/passes/PassGrant.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_EventDaily_Season>
    registration("UI_EventDaily_Season", {{"OnStartUI", &UI_EventDaily_Season::OnStartUI},
                                          {"OnCloseUI", &UI_EventDaily_Season::OnCloseUI},
                                          {"RefreshUI", &UI_EventDaily_Season::RefreshUI},
                                          {"OnCloseButton", &UI_EventDaily_Season::OnCloseButton}});

using ScreenParts::PartOf;

// The placeholder takes the season index, so season 5 asks for UI/Event/top_season5_Dravell. If
// there is no such template, OnStartUI turns to DefaultTop.
constexpr const char* TopTemplate = "UI/Event/top_season{0}_Dravell";
constexpr const char* DefaultTop = "UI/Event/top_event0";
constexpr const char* ThreeRewards = "{0}\n[c][5599cc]{1}\n{2}\n{3}[-][/c]";
constexpr const char* ClosedDay = "[sup]{0}[/sup]";
constexpr const char* OpenDay = "[sup]{0}[/sup]\n{1}";
// Icon sizes by reward type. A type in neither list below gets the small size and is lifted by
// SmallRaise; a type in both would count as big.
constexpr float BigIcon = 110, MidIcon = 90, SmallIcon = 54, SmallRaise = 12;
constexpr int BigRewards[] = {5, 12, 15, 26, 27, 28, 32};
constexpr int MidRewards[] = {6, 201};

template <size_t N>
bool In(const int (&list)[N], int type) {
    return std::find(std::begin(list), std::end(list), type) != std::end(list);
}

EventData& Track() {
    return SeasonPass::Instance().GetDailyEvent_Season();
}

// The slot is the cell's place in the row: 0 for the day's own reward, 1 and 2 for the two pass
// rewards. Any other slot gives type 0 and value 0 rather than failing.
std::pair<int, int> RewardOf(const Entity_EventDaily_Season::Param& row, int slot) {
    switch (slot) {
    case 0:
        return {row.rewardType, row.rewardValue};
    case 1:
        return {row.rewardTypeP1, row.rewardValueP1};
    case 2:
        return {row.rewardTypeP2, row.rewardValueP2};
    default:
        return {0, 0};
    }
}

std::string TitleKey(int season) {
    switch (season) {
    case 501:
        return "top_season501_Dravell";
    case 5:
        return "title_2023springeventpass";
    case 3:
        return "title_2023newyeareventpass";
    default:
        return "";
    }
}

} // namespace

void UI_Control::UIOn_EventDailySeason() {
    // With no active season event the call does nothing, and the caller is not told.
    if (SeasonEvents::Instance().IsSeasonEventActive()) Open(eGUISetID::EventDailySeason);
}

// Two kinds of id are set up here. A cell's id is its column and stays fixed; the id on bt_get is
// the day, which SetItemData rewrites whenever it fills the row, because rows are reused for other
// days.
void UI_EventDaily_Season::Awake() {
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    // The order must match the slots of RewardOf, since the index becomes the cell's id.
    // SetItemData holds the same list, and the two have to change together.
    static constexpr const char* CellNames[Cells] = {"base", "pass1", "pass2"};
    for (GameObject* copy : ListRows::CopyModel(*model, *list, slotCount)) {
        for (int k = 0; k < Cells; ++k) {
            GameObject* cell = copy->Find(CellNames[k]);
            if (!cell) continue;
            cell->AddComponent<ButtonHelper>()->id = k;
            ListRows::OnClick(cell, *this, &UI_EventDaily_Season::UIOn_MiniPopUP);
        }
        if (GameObject* button = copy->Find("bt_get")) {
            button->AddComponent<ButtonHelper>();
            ListRows::OnClick(button, *this, &UI_EventDaily_Season::GetReward);
        }
    }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_EventDaily_Season::SetItemData);
}

void UI_EventDaily_Season::OnStartUI() {
    const int season = SeasonEvents::Instance().GetSeasonEvent()._index;
    bool rebuilt = false;
    // Rows, banner and title are replaced together, and only when the season differs from the one
    // loaded; reopening the same season keeps them.
    if (season != eventIndex) {
        eventIndex = season;
        AssetManager& assets = AssetManager::Instance();
        seasonTimeAsset = assets.asset_seasonTime.list.Find(season);
        ltDailyEventAsset = assets.asset_eventDaily_Season.list.Where(
            [season](const Entity_EventDaily_Season::Param& row) { return row.season == season; });
        eventCount = int(ltDailyEventAsset.size());
        if (UIWrapContent* list = wrapContent.TryGet()) list->SetMaxIndex(eventCount);
        // The old banner goes first and the Ref is cleared, so that with neither template present
        // set_top is empty instead of naming a destroyed object.
        if (GameObject* old = set_top.TryGet()) GameObject::Destroy(old);
        set_top = Ref<GameObject>();
        std::string top = Format(TopTemplate, season);
        if (!Templates::Exists(top)) top = DefaultTop;
        if (Templates::Exists(top))
            if (GameObject* made = Templates::Instantiate(top, &gameObject())) {
                made->SetLocalPosition({0, 0, 0});
                set_top = made;
            }
        const std::string key = TitleKey(season);
        if (Label* title = lb_title.TryGet()) title->SetText(key.empty() ? "" : Localization::Get(key));
        rebuilt = true;
    }
    ShowUI(rebuilt);
    // Hidden until TimeFlow has its first text. The earlier loop is stopped so that only one
    // writes the label.
    if (Label* remain = lb_remainTime.TryGet()) remain->gameObject().SetActive(false);
    StopCoroutine(coTimeFlow);
    coTimeFlow = StartCoroutine(TimeFlow(this), "UI_EventDaily_Season.TimeFlow");
}

// Treats the pass as held by everyone, so the buy button is hidden on every call, even when there
// is no list. StartScroll runs each time, while a forced refill of the rows happens only on
// _reset.
void UI_EventDaily_Season::ShowUI(bool _reset) {
    passPurchase = true;
    ScreenParts::Show(bt_passBuy, false);
    UIWrapContent* list = wrapContent.TryGet();
    if (!list) return;
    list->StartScroll(false, 0, false);
    if (_reset) list->UpdateItemAll();
}

// Finds a row by its required unlock value, the same number SetItemData puts on bt_get. The result
// is null if no row of the loaded season asks for that day.
const Entity_EventDaily_Season::Param* UI_EventDaily_Season::DayRow(int day) const {
    for (const auto* row : ltDailyEventAsset)
        if (row->requireValue == day) return row;
    return nullptr;
}

void UI_EventDaily_Season::SetItemData(GameObject& go, int, int realIndex) {
    if (realIndex < 0 || realIndex >= eventCount) {
        go.SetActive(false);
        return;
    }
    go.SetActive(true);
    const Entity_EventDaily_Season::Param& row = *ltDailyEventAsset[size_t(realIndex)];
    // Days count from 0 in the data and from 1 on screen: with an unlock value of 2, the rows
    // requiring 0, 1 and 2 are open and read as days 1, 2 and 3.
    const int day = row.requireValue, open = Track()._unlockValue;
    if (Label* label = PartOf<Label>(go, "txt_day"))
        label->SetText(Localization::Format("daysCount", day + 1));
    GameObject* button = go.Find("bt_get");
    if (button)
        if (auto* helper = button->GetComponent<ButtonHelper>()) helper->id = day;
    static constexpr const char* CellNames[Cells] = {"base", "pass1", "pass2"};
    // A closed day is never taken, since the && skips the reward query for it. For an open day a
    // false answer is read as already claimed. Drawing passes true here, while GetReward passes
    // false and grants on success, so the two calls must not be swapped.
    const bool taken = day <= open && !SeasonPass::Instance().GetDailyEvent_SeasonReward(day, true);
    for (int k = 0; k < Cells; ++k) {
        GameObject* cell = go.Find(CellNames[k]);
        if (!cell) continue;
        auto [type, value] = RewardOf(row, k);
        Sprite* icon = PartOf<Sprite>(*cell, "icon");
        RewardTitles::Instance().SetRewardIcon(type, value, icon, PartOf<Label>(*cell, "amount"), "x ",
                                               false);
        if (icon) {
            const bool big = In(BigRewards, type), mid = In(MidRewards, type);
            const float size = big ? BigIcon : mid ? MidIcon : SmallIcon;
            // Type 12 gives size 110 at height 0, type 6 gives 90 at height 0, and a type in
            // neither list gives 54 at height 12. The height is written in every case because a
            // reused row may still hold the other one.
            icon->SetSize(size, size);
            const Vec3 at = icon->gameObject().localPosition();
            icon->gameObject().SetLocalPosition({at.x, big || mid ? 0 : SmallRaise, at.z});
        }
        if (k > 0)
            if (Sprite* back = cell->GetComponent<Sprite>()) back->SetColor(ViewColors::DisableBg);
        if (GameObject* mark = cell->Find("claimed")) mark->SetActive(taken);
    }
    // The row has three looks: a taken day hides the button, a closed day shows it gray with the
    // day number, and an open day shows it blue with the invitation to claim. A taken day enters
    // neither branch below, as its button is hidden.
    if (button) button->SetActive(!taken);
    Sprite* face = button ? button->GetComponent<Sprite>() : nullptr;
    Label* caption = PartOf<Label>(go, "bt_get/txt");
    if (day > open) {
        if (face) face->SetSprite("button_gray");
        if (caption) {
            caption->outlineColor = ViewColors::DisableFontEffect;
            caption->SetText(Format(ClosedDay, Localization::Format("daysCount", day + 1)));
        }
    } else if (!taken) {
        if (face) face->SetSprite("button_blue");
        if (caption) {
            caption->outlineColor = ViewColors::ActiveFontEffect;
            caption->SetText(Format(OpenDay, Localization::Get("gift"), Localization::Get("get")));
        }
    }
}

// The active season and the unlock value are checked again on the press, because the row may have
// been drawn before either changed.
void UI_EventDaily_Season::GetReward() {
    SeasonEvents& seasons = SeasonEvents::Instance();
    if (!seasons.GetSeasonEvent()._isActive) return;
    Button* pressed = Button::current();
    const int day = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    const int season = seasons.GetSeasonEvent()._index;
    const Entity_EventDaily_Season::Param* row = nullptr;
    for (const auto* candidate : AssetManager::Instance().asset_eventDaily_Season.list.Rows())
        if (candidate->index == day && candidate->season == season) row = candidate;
    if (!row || Track()._unlockValue < day) return;
    // All grants hang on this answer. If it is false nothing is granted and no toast appears, but
    // the list is still redrawn below to show the present state.
    if (SeasonPass::Instance().GetDailyEvent_SeasonReward(day, false)) {
        RewardTitles& titles = RewardTitles::Instance();
        std::string names[Cells];
        // One press pays all three cells. The names are gathered in cell order and fill the second
        // to fourth lines of the toast.
        for (int k = 0; k < Cells; ++k) {
            auto [type, value] = RewardOf(*row, k);
            PassGrant::Grant(type, value);
            names[k] = titles.GetRewardTitle(type, value, false).first;
        }
        CommonPopupManager::Instance().StartPopup(
            ePopupType::TOAST,
            Format(ThreeRewards, Localization::Get("msg_getReward"), names[0], names[1], names[2]));
    }
    ShowUI(true);
}

// A cell knows only its column, so the day comes from the bt_get button of its parent row. A press
// on column 1 in a row whose button holds 4 shows the first pass reward of the row requiring 4.
void UI_EventDaily_Season::UIOn_MiniPopUP() {
    Button* pressed = Button::current();
    GameObject* cell = pressed ? &pressed->gameObject() : nullptr;
    GameObject* row = cell ? cell->parent() : nullptr;
    const Entity_EventDaily_Season::Param* asset =
        DayRow(ButtonHelper::IdOf(row ? row->Find("bt_get") : nullptr));
    if (!asset) return;
    auto [type, value] = RewardOf(*asset, ButtonHelper::IdOf(cell));
    RewardTitles& titles = RewardTitles::Instance();
    const RewardTitles::Icon icon = titles.GetRewardIcon(type, value, false);
    auto [title, info] = titles.GetRewardTitle(type, value, false);
    UI_Control::Instance().UIOn_MiniPopUP(
        icon.atlas, icon.sprite, GameExtensions::GetTitle(type, value, title), info, icon.AmountText("x "),
        type, GameExtensions::CheckLimited(type, value));
}

void UI_EventDaily_Season::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::EventDailySeason);
}

// The label is shown and given its text in the same step, one frame after opening. The screen can
// be destroyed during any wait, so self is fetched from the Ref again before each use that follows
// one.
Routine UI_EventDaily_Season::TimeFlow(Ref<UI_EventDaily_Season> screen) {
    co_await WaitFrame{};
    UI_EventDaily_Season* self = screen.TryGet();
    if (!self) co_return;
    if (Label* label = self->lb_remainTime.TryGet()) label->gameObject().SetActive(true);
    const DateTime now = UnbiasedTime::Instance().Now();
    int days = 0;
    if (self->seasonTimeAsset)
        days = std::max(0, int((self->seasonTimeAsset->EndDay().Date() - now.Date()).TotalDays()));
    // Counts to the end of the season's last day: on the 10th, with an end day of the 12th, days
    // is 2 and tomorrow's time plus 2 days falls on the 13th. With no season row, or an end day
    // already past, days is 0 and the target is tomorrow.
    const DateTime target = GameExtensions::GetTomorrowTime().AddDays(days);
    while ((self = screen.TryGet())) {
        // The target is not worked out again while the loop runs, so the clamp keeps the time at
        // zero once it has passed.
        const int minutes = std::max(0, int((target - UnbiasedTime::Instance().Now()).TotalMinutes()));
        if (Label* label = self->lb_remainTime.TryGet())
            label->SetText(
                Localization::Format("passRemain", TimeTexts::Instance().GetTimeStringMinute2(minutes)));
        co_await WaitSeconds{1};
    }
}

} // namespace mb
