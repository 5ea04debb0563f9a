/*
 * Shows the beginner track as a scrolling list of days, each with a base reward and two pass
 * rewards, and pays them out. Awake builds the row copies and wires their clicks, OnStartUI loads
 * the days when the track's index has changed, and ShowUI restarts the list, whose rows
 * SetItemData draws. Day and slot travel from drawing to clicking as ButtonHelper ids, which
 * GetReward and UIOn_MiniPopUP read back. Once the base rewards of all days are claimed, TimeFlow
 * counts down to the next track.
 */
#include "ui/tutorial/UI_EventBeginner.h"

#include "collections/MainEvents.h"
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

const RegisterComponent<UI_EventBeginner> registration("UI_EventBeginner",
                                                       {{"OnStartUI", &UI_EventBeginner::OnStartUI},
                                                        {"OnCloseUI", &UI_EventBeginner::OnCloseUI},
                                                        {"RefreshUI", &UI_EventBeginner::RefreshUI},
                                                        {"UIOn_MiniPopUP", &UI_EventBeginner::UIOn_MiniPopUP},
                                                        {"OnCloseButton", &UI_EventBeginner::OnCloseButton}});

constexpr const char* TopTemplate = "UI/Event/top_event{0}_Dravell";
constexpr const char* TitleFormat = "{0} {1}";
// The week stands on the cream panel: in the blue of the reward toasts, as cyan is lost there.
constexpr const char* PassTitle = "[c][5599cc][sup]{0}[/sup][-][/c]";
constexpr const char* OneReward = "{0}\n[c][5599cc]{1}[-][/c]";
// The first place takes either the plain message or the finished OneReward text, so one press that
// claims everything still gives a single toast.
constexpr const char* PassRewards = "{0}\n[c][5599cc]{1}\n{2}[-][/c]";
constexpr const char* ClosedDay = "[sup]{0}[/sup]";
constexpr const char* OpenDay = "[sup]{0}[/sup]\n{1}";
constexpr float BigIcon = 110, MidIcon = 90, SmallIcon = 54, SmallRaise = 12;
// These numbers index Row::cells and are also the ids given to the cells, so they must keep the
// order of CellNames in Awake.
constexpr int Base = 0, FirstPass = 1, SecondPass = 2;

// Rewards whose picture fills the cell, and those drawn a little smaller; the rest sit raised
// over their amount.
constexpr int BigRewards[] = {5, 12, 26, 27, 28, 32};
constexpr int MidRewards[] = {6, 201};

// The array length is part of the parameter type. Adding an entry to BigRewards or MidRewards
// stops the calls from compiling until the matching overload has the new length.
bool In(const int (&list)[6], int type) {
    return std::find(std::begin(list), std::end(list), type) != std::end(list);
}
bool In(const int (&list)[2], int type) {
    return std::find(std::begin(list), std::end(list), type) != std::end(list);
}

using ScreenParts::PartOf;

using ScreenParts::Show;

// Returns a reference to the track held by MainEvents, so what is read through it is the current
// progress, not a copy.
EventData& Track() {
    return MainEvents::Instance().GetMainEvent();
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::string TitleOf(int rewardType, int rewardValue) {
    return RewardTitles::Instance().GetRewardTitle(rewardType, rewardValue, false).first;
}

// A slot other than the three known ones gives type 0 and value 0.
std::pair<int, int> RewardOf(const Entity_EventBeginner::Param& row, int slot) {
    switch (slot) {
    case Base:
        return {row.rewardType, row.rewardValue};
    case FirstPass:
        return {row.rewardTypeP1, row.rewardValueP1};
    case SecondPass:
        return {row.rewardTypeP2, row.rewardValueP2};
    default:
        return {0, 0};
    }
}

} // namespace

// Does nothing while the main event is not enabled.
void UI_Control::UIOn_EventBeginner() {
    if (MainEvents::Instance().IsEnableMainEvent()) Open(eGUISetID::EventBeginner);
}

void UI_EventBeginner::Awake() {
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    static constexpr const char* CellNames[Cells] = {"base", "pass1", "pass2"};
    // The copies are not bound to a day. SetItemData gives them one each time the list draws them,
    // so nothing that depends on the day may be set here.
    for (GameObject* copy : ListRows::CopyModel(*model, *list, slotCount)) {
        Row parts;
        parts.root = copy;
        parts.button = copy->Find("bt_get");
        parts.day = PartOf<Label>(*copy, "txt_day");
        parts.caption = PartOf<Label>(*copy, "bt_get/txt");
        parts.face = PartOf<Sprite>(*copy, "bt_get");
        for (int k = 0; k < Cells; ++k) {
            GameObject* cell = copy->Find(CellNames[k]);
            if (!cell) continue;
            parts.cells[k].icon = PartOf<Sprite>(*cell, "icon");
            parts.cells[k].amount = PartOf<Label>(*cell, "amount");
            parts.cells[k].back = cell->GetComponent<Sprite>();
            parts.cells[k].claimed = cell->Find("claimed");
            auto* helper = cell->AddComponent<ButtonHelper>();
            // A cell keeps its slot for good, so its id is set once here, unlike the button's id,
            // which changes with the day.
            helper->id = k;
            ListRows::OnClick(cell, *this, &UI_EventBeginner::UIOn_MiniPopUP);
        }
        if (GameObject* button = parts.button.TryGet()) {
            // Its id stays unset here; SetItemData writes the day into it before the row is shown.
            button->AddComponent<ButtonHelper>();
            ListRows::OnClick(button, *this, &UI_EventBeginner::GetReward);
        }
        // Has to happen before the list is filled, because SetItemData hides a row it cannot find
        // in this vector.
        rows.push_back(parts);
    }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_EventBeginner::SetItemData);
}

void UI_EventBeginner::OnStartUI() {
    const EventData& track = Track();
    bool rebuilt = false;
    // The days, the banner and the title depend on the track's index alone, so they are rebuilt
    // just when it changes. Claims and unlocks are read at each drawing instead.
    if (track._index != eventIndex) {
        eventIndex = track._index;
        ltMainEventAsset = AssetManager::Instance().asset_eventBeginner.list.Where(
            [this](const Entity_EventBeginner::Param& row) { return row.season == eventIndex; });
        eventCount = int(ltMainEventAsset.size());
        if (GameObject* old = set_top.TryGet()) GameObject::Destroy(old);
        // Cleared at once, so that a track without a banner template does not keep a reference to
        // the destroyed one.
        set_top = Ref<GameObject>();
        const std::string top = Format(TopTemplate, eventIndex);
        // The banner is optional: a track whose template does not exist goes without.
        if (Templates::Exists(top)) set_top = Templates::Instantiate(top, &gameObject());
        // The index counts from 0 and the text keys from 1, so track 0 takes its pass name from
        // title_beginnerpass_1.
        if (Label* title = lb_title.TryGet())
            title->SetText(Format(
                TitleFormat, Localization::Get("title_beginnerEvent"),
                Format(PassTitle, Localization::Get(Format("title_beginnerpass_{0}", eventIndex + 1)))));
        rebuilt = true;
    }
    ShowUI(rebuilt);
    // Hidden on each opening, before the countdown may start. TimeFlow shows it again a frame
    // later, so a track with base rewards still to claim has no timer.
    if (Label* remain = lb_remainTime.TryGet()) remain->gameObject().SetActive(false);
    if (int(Track()._rewardComplete_normal.size()) >= eventCount) StartCountdown();
}

void UI_EventBeginner::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::EventBeginner);
}

void UI_EventBeginner::ShowUI(bool reset) {
    UIWrapContent* list = wrapContent.TryGet();
    if (!list) return;
    list->SetMaxIndex(eventCount);
    // Every showing starts at the first day; the rows are drawn afresh either way.
    (void)reset;
    list->StartScroll(false, 0, false);
}

// Looks among the current track's days by requireValue, the same number SetItemData stores in the
// button. Null when no day matches.
const Entity_EventBeginner::Param* UI_EventBeginner::DayRow(int day) const {
    for (const auto* row : ltMainEventAsset)
        if (row->requireValue == day) return row;
    return nullptr;
}

void UI_EventBeginner::FillCell(Cell& cell, int rewardType, int rewardValue, bool extra) {
    Sprite* icon = cell.icon.TryGet();
    RewardTitles::Instance().SetRewardIcon(rewardType, rewardValue, icon, cell.amount.TryGet(), "x ", false);
    if (icon) {
        // Type 12 is drawn at 110 and type 201 at 90, both at height 0; a type in neither list
        // gets 54 at height 12. Size and height are set in each case because the cell may have
        // shown another kind of reward before.
        const bool big = In(BigRewards, rewardType), mid = In(MidRewards, rewardType);
        const float size = big ? BigIcon : mid ? MidIcon : SmallIcon;
        icon->SetSize(size, size);
        const Vec3 at = icon->gameObject().localPosition();
        icon->gameObject().SetLocalPosition({at.x, big || mid ? 0 : SmallRaise, at.z});
    }
    // The tint is never taken back, which works because a cell stays in the same slot whichever
    // day its row shows.
    if (extra)
        if (Sprite* back = cell.back.TryGet()) back->SetColor(ViewColors::DisableBg);
}

void UI_EventBeginner::SetItemData(GameObject& row, int, int realIndex) {
    // The list hands over just the object, so its parts are found by comparing root objects.
    auto parts =
        std::find_if(rows.begin(), rows.end(), [&row](const Row& r) { return r.root.TryGet() == &row; });
    // A row past either end of the track is hidden; it is switched on again below once it gets a
    // valid day.
    if (parts == rows.end() || realIndex < 0 || realIndex >= eventCount) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    const Entity_EventBeginner::Param& asset = *ltMainEventAsset[size_t(realIndex)];
    const int day = asset.requireValue;
    const EventData& track = Track();
    // Days count from 0 in the data and from 1 on screen.
    if (Label* label = parts->day.TryGet()) label->SetText(Localization::Format("daysCount", day + 1));
    if (GameObject* button = parts->button.TryGet())
        if (auto* helper = button->GetComponent<ButtonHelper>()) helper->id = day;
    for (int k = 0; k < Cells; ++k) {
        auto [type, value] = RewardOf(asset, k);
        FillCell(parts->cells[k], type, value, k != Base);
    }
    // The bound is inclusive: with _unlockValue 2, days 0, 1 and 2 are open. If days 0 and 1 then
    // have their base claimed and day 0 its pass too, day 0 shows no button, day 1 a green one,
    // day 2 a blue one and day 3 a gray one.
    const bool open = day <= track._unlockValue;
    const bool base = Contains(track._rewardComplete_normal, day),
               pass = Contains(track._rewardComplete_pass, day);
    Show(parts->cells[Base].claimed, open && base);
    // The pass half is claimed as a whole, so both pass cells share one mark, and it also waits
    // for the base reward.
    Show(parts->cells[FirstPass].claimed, open && base && pass);
    Show(parts->cells[SecondPass].claimed, open && base && pass);
    Show(parts->button, !(open && base && pass));
    Label* caption = parts->caption.TryGet();
    Sprite* face = parts->face.TryGet();
    const std::string gift = Format(OpenDay, Localization::Get("gift"), Localization::Get("get"));
    // Each case that leaves the button visible sets sprite, outline and text together, since a
    // reused row still carries the look of its former day.
    if (!open) {
        if (face) face->SetSprite("button_gray");
        if (caption) {
            caption->outlineColor = ViewColors::DisableFontEffect;
            caption->SetText(Format(ClosedDay, Localization::Format("daysCount", day + 1)));
        }
    } else if (!base) {
        if (face) face->SetSprite("button_blue");
        if (caption) {
            caption->outlineColor = ViewColors::ActiveFontEffect;
            caption->SetText(gift);
        }
    } else if (!pass) {
        if (face) face->SetSprite("button_green");
        if (caption) {
            caption->outlineColor = ViewColors::AdsFont;
            caption->SetText(gift);
        }
    } else if (caption) {
        caption->SetText("");
    }
}

void UI_EventBeginner::GetReward() {
    MainEvents& events = MainEvents::Instance();
    // Asked again on each press, as the event may have ended while the screen stayed open.
    if (!events.IsEnableMainEvent()) return;
    Button* pressed = Button::current();
    const int day = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    EventData& track = Track();
    const Entity_EventBeginner::Param* row = nullptr;
    for (const auto* candidate : AssetManager::Instance().asset_eventBeginner.list)
        if (candidate->index == day && candidate->season == track._index) row = candidate;
    // The gray button of a closed day can still be pressed, so the day is checked here before a
    // claim is tried.
    if (!row || track._unlockValue < day) return;
    std::string text;
    // The reward is granted only when the claim returns true, so a refused claim pays nothing.
    if (events.GetMainEventReward_Normal(day)) {
        PassGrant::Grant(row->rewardType, row->rewardValue);
        text =
            Format(OneReward, Localization::Get("msg_getReward"), TitleOf(row->rewardType, row->rewardValue));
        // The claim just made may have been the last one missing, so the timer can appear without
        // reopening the screen.
        if (int(Track()._rewardComplete_normal.size()) >= eventCount) StartCountdown();
    }
    // Tried whether or not the base claim went through, so one press can pay all three rewards,
    // and a press on a green button can still pay the pass half.
    if (events.GetMainEventReward_Pass(day)) {
        PassGrant::Grant(row->rewardTypeP1, row->rewardValueP1);
        PassGrant::Grant(row->rewardTypeP2, row->rewardValueP2);
        text = Format(PassRewards, text.empty() ? Localization::Get("msg_getReward") : text,
                      TitleOf(row->rewardTypeP1, row->rewardValueP1),
                      TitleOf(row->rewardTypeP2, row->rewardValueP2));
    }
    if (!text.empty()) CommonPopupManager::Instance().StartPopup(ePopupType::TOAST, text);
    // Redraws the marks and buttons, and also takes the list back to the first day.
    ShowUI(false);
}

// The cell knows just its slot, so the day comes from the claim button of the same row. Both ids
// together pick the reward, which RewardOf reads from the day's data.
void UI_EventBeginner::UIOn_MiniPopUP() {
    Button* pressed = Button::current();
    GameObject* cell = pressed ? &pressed->gameObject() : nullptr;
    GameObject* row = cell ? cell->parent() : nullptr;
    GameObject* button = row ? row->Find("bt_get") : nullptr;
    const Entity_EventBeginner::Param* asset = DayRow(ButtonHelper::IdOf(button));
    if (!asset) return;
    auto [type, value] = RewardOf(*asset, ButtonHelper::IdOf(cell));
    RewardTitles& titles = RewardTitles::Instance();
    const RewardTitles::Icon icon = titles.GetRewardIcon(type, value, false);
    auto [title, info] = titles.GetRewardTitle(type, value, false);
    UI_Control::Instance().UIOn_MiniPopUP(
        icon.atlas, icon.sprite, GameExtensions::GetTitle(type, value, title), info, icon.AmountText("x "),
        type, GameExtensions::CheckLimited(type, value));
}

void UI_EventBeginner::StartCountdown() {
    // The earlier loop is stopped first, since this can be called both on opening and after a
    // claim, and two loops would write to the same label.
    StopCoroutine(coTimeFlow);
    coTimeFlow = StartCoroutine(TimeFlow(this), "UI_EventBeginner.TimeFlow");
}

// Holds a Ref and resolves it again after each wait, so the loop ends by itself once the screen is
// destroyed.
Routine UI_EventBeginner::TimeFlow(Ref<UI_EventBeginner> screen) {
    co_await WaitFrame{};
    UI_EventBeginner* self = screen.TryGet();
    if (!self) co_return;
    Label* label = self->lb_remainTime.TryGet();
    if (label) label->gameObject().SetActive(true);
    // The reset that hands over to the next track: the days not yet open, after tonight's midnight.
    const DateTime now = UnbiasedTime::Instance().Now();
    // With 7 days and _unlockValue 7 this is 0 and the target is tonight's midnight; with 6 it is
    // one midnight later. The target is worked out once, so a later unlock does not move it.
    const int daysLeft = std::max(0, self->eventCount - Track()._unlockValue);
    const DateTime target = now.Date().AddDays(1 + daysLeft);
    while ((self = screen.TryGet())) {
        // Held at 0 once the target has passed; the loop keeps running and the label stays at zero
        // time.
        const double left = std::max(0.0, (target - UnbiasedTime::Instance().Now()).TotalSeconds());
        if ((label = self->lb_remainTime.TryGet()))
            label->SetText(
                Localization::Format("beginner_next", TimeTexts::Instance().GetTimeString(int(left))));
        co_await WaitSeconds{1};
    }
}

} // namespace mb
