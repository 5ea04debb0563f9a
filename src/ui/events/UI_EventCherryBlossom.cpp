/*
 * Drives a season's mission list and its three daily shop offers. Awake builds the recycled rows
 * and wires the buttons, OnStartUI collects the running season's missions, sizes the list and
 * starts the clocks, and SetMissionItemData fills a row whenever the list asks for one. Presses
 * find their subject through the id in a ButtonHelper: a mission's index on a claim button, a
 * position in DailyOffers on an offer. Mission state is read afresh from SeasonMissions at each
 * fill, so after a claim it is enough to have the list refill its rows.
 */
#include "ui/events/UI_EventCherryBlossom.h"

#include "collections/SeasonMissions.h"
#include "economy/Purchases.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/defShopIndex.h"
#include "ui/events/SeasonCountdown.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

const RegisterComponent<UI_EventCherryBlossom>
    registration("UI_EventCherryBlossom", UI_EventCommon::Handlers<UI_EventCherryBlossom>(
                                              {{"GetMissionReward", &UI_EventCherryBlossom::GetMissionReward},
                                               {"PurchaseDaily", &UI_EventCherryBlossom::PurchaseDaily},
                                               {"UIOn_Make", &UI_EventCherryBlossom::UIOn_Make},
                                               {"UIOn_Guide", &UI_EventCherryBlossom::UIOn_Guide}}));

// Seasons that open a template of their own; a season missing from the table falls back to
// DefaultTemplate, so a new one needs an entry only when its look differs.
constexpr struct {
    int season;
    const char* path;
} Templates[] = {{9, "UI/SeasonEvent/set_seasonEvent_summer"},
                 {12, "UI/SeasonEvent/set_seasonEvent_1st"},
                 {14, "UI/SeasonEvent/set_seasonEvent_holloween"},
                 {17, "UI/SeasonEvent/set_seasonEvent_xmas22"}};
constexpr const char* DefaultTemplate = "UI/SeasonEvent/set_seasonEvent_blossom";
// The position in this array is both the button id and the number in the child names offer0 to
// offer2, so reordering it changes which product each place in the template sells.
constexpr int DailyOffers[] = {defShopIndex::DailyEventItem1, defShopIndex::DailyEventItem2,
                               defShopIndex::DailyEventItem3};
const WaitSeconds Second{1};

// Looks for season and index together, because an index alone does not tell which season a row
// belongs to. Null when the pair is not in the table.
const Entity_SeasonMission::Param* MissionRow(int season, int index) {
    for (const auto* row : AssetManager::Instance().asset_seasonMission.list)
        if (row->season == season && row->index == index) return row;
    return nullptr;
}

} // namespace

// Starts from the default path and replaces it on a match: season 12 opens set_seasonEvent_1st,
// while season 13, which has no entry, opens set_seasonEvent_blossom.
void UI_Control::UIOn_SeasonEvent_Mission(int eventIndex) {
    const char* path = DefaultTemplate;
    for (const auto& entry : Templates)
        if (entry.season == eventIndex) path = entry.path;
    Open(eGUISetID::SeasonEvent_Mission, {}, false, path);
}

void UI_EventCherryBlossom::Awake() {
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    // A template without the model or the list skips just this part; the daily offers below are
    // still wired.
    if (model && list) {
        for (GameObject* row : ListRows::CopyModel(*model, *list, Rows))
            if (GameObject* claim = row->Find("bt_claim")) {
                claim->AddComponent<ButtonHelper>();
                ListRows::OnClick(claim, *this, &UI_EventCherryBlossom::GetMissionReward);
            }
        list->InitScroll();
        ListRows::FillWith(*list, *this, &UI_EventCherryBlossom::SetMissionItemData);
    }
    if (GameObject* daily = set_purchase_daily.TryGet()) {
        if (auto* heading = ScreenParts::PartOf<Label>(*daily, "heading/txt"))
            heading->SetText(Localization::Format("dailyLimited", 1));
        for (int k = 0; k < int(std::size(DailyOffers)); ++k)
            if (GameObject* offer = daily->Find(Format("offer{0}", k).c_str())) {
                // The id is the position, not the shop index; PurchaseDaily checks its range and
                // turns it back into a product through DailyOffers.
                offer->AddComponent<ButtonHelper>()->id = k;
                ListRows::OnClick(offer, *this, &UI_EventCherryBlossom::PurchaseDaily);
            }
    }
}

void UI_EventCherryBlossom::OnStartUI() {
    Initialize();
    const int season = Season()._index;
    // The screen object can be opened again, so the list is emptied first; otherwise the missions
    // would be added a second time and the count would double.
    curSeasonMissionList.clear();
    for (const auto* row : AssetManager::Instance().asset_seasonMission.list)
        if (row->season == season) curSeasonMissionList.push_back(row->index);
    maxMissionCount = int(curSeasonMissionList.size());
    // The length is set at every opening: a later mission season may hold more missions.
    if (UIWrapContent* list = wrapContent.TryGet()) list->SetMaxIndex(maxMissionCount);
    ShowUI();
    if (UIWrapContent* list = wrapContent.TryGet()) list->StartScroll(false, 0, false);
    // The clock of an earlier opening is stopped before a new one starts, so that two loops never
    // write the same labels. The restart also takes new target times.
    StopCoroutine(timeFlowCoroutine);
    timeFlowCoroutine = StartCoroutine(TimeFlow(this), "UI_EventCherryBlossom.TimeFlow");
}

// Redraws the currency count and the sold marks but not the mission rows; those are refilled
// through the list.
void UI_EventCherryBlossom::ShowUI() {
    if (Label* count = cherryblossomCount.TryGet()) count->SetText(std::to_string(Season()._unlockValue));
    GameObject* daily = set_purchase_daily.TryGet();
    if (!daily) return;
    const Purchases& shop = Purchases::Instance();
    for (int k = 0; k < int(std::size(DailyOffers)); ++k)
        if (GameObject* sold = daily->Find(Format("offer{0}/sold", k).c_str()))
            sold->SetActive(bool(shop.IsAlreadyPurchase(DailyOffers[k])));
}

void UI_EventCherryBlossom::SetMissionItemData(GameObject& row, int, int n) {
    // n is a position in curSeasonMissionList, not a mission index. With 4 missions, positions 0
    // to 3 are filled and a call for 4 or -1 hides the row, which also keeps the lookup below
    // within the vector.
    if (n < 0 || n >= maxMissionCount || !curEventData) {
        row.SetActive(false);
        return;
    }
    const int m = curSeasonMissionList[size_t(n)];
    const Entity_SeasonMission::Param* asset = MissionRow(Season()._index, m);
    if (!asset) {
        row.SetActive(false);
        return;
    }
    SeasonMissions& missions = SeasonMissions::Instance();
    const SeasonMissions::Record state = missions.GetSeasonMissionData(m);
    // Element 0 of the record holds the claim state and element 1 the progress. A record too short
    // to hold one of them reads as 0, so a mission without a record shows as unclaimed and not
    // begun.
    const int claimed = state.size() > 0 ? state[0] : 0;
    // The all-clear mission takes its target from the list's length rather than from its row,
    // leaving itself out: with 9 missions listed the target is 8, and its progress is the number
    // of cleared missions.
    const int target = m == AllClear ? maxMissionCount - 1 : asset->maxValue;
    const int progress = m == AllClear      ? missions.GetClearSeasonMissionCount()
                         : state.size() > 1 ? state[1]
                                            : 0;
    row.SetActive(true);
    if (auto* text = ScreenParts::PartOf<Label>(row, "txt"))
        text->SetText(Localization::Format(Format("quest{0}", asset->type), target));
    GameObject* claim = row.Find("bt_claim");
    ScreenParts::Show(claim, claimed < 1);
    ScreenParts::Show(row.Find("done"), claimed >= 1);
    if (claim && claimed < 1) {
        if (auto* amount = ScreenParts::PartOf<Label>(*claim, "amount"))
            amount->SetText(Format("x{0}", asset->rewardValue));
        // Rows are recycled, so the id is written again at each fill; a stale one would claim the
        // mission the row showed before.
        if (auto* helper = claim->GetComponent<ButtonHelper>()) helper->id = m;
        if (auto* face = claim->GetComponent<Sprite>()) {
            if (progress >= target) {
                // A configured sprite name wins. Without one, a white tint selects the blue
                // sprite, and another tint selects the gray sprite, which SetColor then colours.
                face->SetSprite(!activeButtonSpriteName.empty()       ? activeButtonSpriteName
                                : activeButtonColor == Color::White() ? "button_blue"
                                                                      : "button_gray");
                face->SetColor(activeButtonColor);
            } else {
                face->SetSprite("button_gray");
                face->SetColor(deactiveButtonColor);
            }
        }
    }
    // A target of zero would divide by zero, so the bar stays empty then. Progress 3 of 4 gives
    // 0.75.
    if (auto* bar = ScreenParts::PartOf<ProgressBar>(row, "gauge"))
        bar->SetValue(target > 0 ? float(progress) / float(target) : 0);
    if (auto* figure = ScreenParts::PartOf<Label>(row, "gauge/txt"))
        figure->SetText(Format("{0} / {1}", progress, target));
}

void UI_EventCherryBlossom::GetMissionReward() {
    if (!IsActiveSeason()) return;
    Button* pressed = Button::current();
    const int m = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    // The claim button is shown on unfinished missions too, merely grayed, so a press may come too
    // early. SeasonMissionLevelUp decides, and on false nothing is redrawn.
    if (!SeasonMissions::Instance().SeasonMissionLevelUp(m, true)) return;
    // The whole list is refilled, not just the pressed row, because one claim can also move the
    // progress of the all-clear mission.
    if (UIWrapContent* list = wrapContent.TryGet()) list->UpdateItemAll();
    if (Label* count = cherryblossomCount.TryGet()) count->SetText(std::to_string(Season()._unlockValue));
}

void UI_EventCherryBlossom::PurchaseDaily() {
    Button* pressed = Button::current();
    const int k = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    if (k < 0 || k >= int(std::size(DailyOffers))) return;
    const Entity_Shop::Param* row = AssetManager::Instance().asset_shop.list.Find(DailyOffers[k]);
    if (!row) return;
    // ShowUI only toggles the sold mark and leaves the offer's button working, so a press on a
    // sold offer arrives here and is answered with a toast.
    if (Purchases::Instance().IsAlreadyPurchase(row->index)) {
        CommonPopupManager::Instance().StartPopup(ePopupType::TOAST,
                                                  Localization::Get("msg_alreadyPurchase"));
        return;
    }
    Purchases::Instance().Purchase(*row, {}, {});
}

void UI_EventCherryBlossom::UIOn_Make() {
    UI_Control::Instance().UIOn_SeasonEvent_Shop();
}

void UI_EventCherryBlossom::UIOn_Guide() {
    GameExtensions::SetSeasonEventGuideView(true);
    UI_Control::Instance().UIOn_SeasonEventGuide_MissionShop(-1, false);
}

// Two clocks: to tonight's new missions and to the season's end.
Routine UI_EventCherryBlossom::TimeFlow(Ref<UI_EventCherryBlossom> self) {
    UI_EventCherryBlossom* screen = self.TryGet();
    if (!screen) co_return;
    for (const Ref<Label>& label : {screen->remainTimeLabel, screen->remainTimeLabelTotal})
        if (Label* shown = label.TryGet()) shown->gameObject().SetActive(true);
    const DateTime tonight = GameExtensions::GetTomorrowTime();
    // Without a schedule row the season clock falls back to midnight and shows the same time as
    // the daily one. Both targets are fixed when the routine starts.
    const DateTime end =
        screen->seasonTimeAsset ? SeasonCountdown::SeasonEnd(*screen->seasonTimeAsset) : tonight;
    // The screen may be destroyed during the one-second wait, so the pointer is fetched again on
    // each pass and the loop ends once it is gone.
    while ((screen = self.TryGet())) {
        if (Label* day = screen->remainTimeLabel.TryGet())
            day->SetText(SeasonCountdown::MinutesLeft(tonight));
        if (Label* total = screen->remainTimeLabelTotal.TryGet())
            total->SetText(SeasonCountdown::MinutesLeft(end));
        co_await Second;
    }
}

} // namespace mb
