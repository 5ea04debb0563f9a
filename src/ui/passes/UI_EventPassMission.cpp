/*
 * Lists the season pass's missions with their progress and lets finished ones be claimed through a
 * popup that is handed a plain and a doubled outcome. Each opening reloads the mission rows before
 * the list length is set, and a row's content joins its sheet entry with the player's mission
 * record. A claim is checked on the press but made only in the popup's callback, after which the
 * rows and the point count are redrawn. A coroutine counts down both to the next day and to the
 * season's end.
 */
#include "ui/passes/UI_EventPassMission.h"

#include "collections/SeasonMissions.h"
#include "collections/SeasonPass.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/TimeTexts.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defMoneyType.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"
#include "ui/passes/PassGrant.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_EventPassMission>
    registration("UI_EventPassMission", {{"OnStartUI", &UI_EventPassMission::OnStartUI},
                                         {"OnCloseUI", &UI_EventPassMission::OnCloseUI},
                                         {"RefreshUI", &UI_EventPassMission::RefreshUI},
                                         {"OnCloseButton", &UI_EventPassMission::OnCloseButton}});

using ScreenParts::PartOf;

constexpr int AllClear = int(EventPassMissionType::EventAllClear);
constexpr const char* ProgressFormat = "{0} / {1}";
constexpr const char* RewardFormat = "x{0}";
// The season currency's own symbol word in a number text.
constexpr int SeasonCurrency = 10;

EventData& Pass() {
    return SeasonPass::Instance().GetEventSeasonPass();
}

// Minutes from now to a moment, whole and never below zero.
int MinutesTo(DateTime target) {
    // The cast drops a part minute, so 59 seconds left already counts as 0.
    return std::max(0, int((target - UnbiasedTime::Instance().Now()).TotalMinutes()));
}

} // namespace

void UI_Control::UIOn_EventPass_Mission() {
    Open(eGUISetID::EventPass_Mission);
}

// Only copies the rows and wires their buttons. The list itself is started by AddMissionItem on
// the first opening, once the mission count is known.
void UI_EventPassMission::Awake() {
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    for (GameObject* copy : ListRows::CopyModel(*model, *list, slotCount)) {
        GameObject* button = copy->Find("bt_get");
        if (!button) continue;
        button->AddComponent<ButtonHelper>();
        ListRows::OnClick(button, *this, &UI_EventPassMission::GetMissionReward);
    }
}

// The order matters: Initialize sets the mission count that AddMissionItem hands to the list, and
// only then does the scroll start. Stopping the old coroutine keeps a second one from writing the
// same labels.
void UI_EventPassMission::OnStartUI() {
    Initialize();
    AddMissionItem();
    RefreshPointCount();
    if (UIWrapContent* list = wrapContent.TryGet()) list->StartScroll(false, 0, false);
    StopCoroutine(coTimeFlow);
    coTimeFlow = StartCoroutine(TimeFlow(this), "UI_EventPassMission.TimeFlow");
}

void UI_EventPassMission::Initialize() {
    const EventData& pass = Pass();
    // Must be set before the lookups below, since both the season's dates and its missions are
    // picked by it.
    eventIndex = pass._index;
    AssetManager& assets = AssetManager::Instance();
    seasonTimeAsset = assets.asset_seasonTime.list.Find(eventIndex);
    passMissionList = assets.asset_EventPassMission.list.Where(
        [this](const Entity_EventPassMission::Param& row) { return row.season == eventIndex; });
    maxMissionCount = int(passMissionList.size());
    // A season without missions shows this message, and AddMissionItem then gives the list a
    // length of 0.
    ScreenParts::Show(msg_noEvent, maxMissionCount == 0);
}

void UI_EventPassMission::AddMissionItem() {
    UIWrapContent* list = wrapContent.TryGet();
    if (!list) return;
    // The flag keeps a later opening from starting the list and attaching the filler a second
    // time.
    if (!isCreateDone) {
        isCreateDone = true;
        list->InitScroll();
        ListRows::FillWith(*list, *this, &UI_EventPassMission::SetMissionItemData);
    }
    // Every opening: a new season may bring more quests than the last.
    list->SetMaxIndex(maxMissionCount);
}

void UI_EventPassMission::RefreshPointCount() {
    if (Label* label = pointCount.TryGet()) label->SetText(std::to_string(Pass()._unlockValue));
}

// Redraws after a claim without calling StartScroll, unlike an opening, and rewrites the point
// total as well because a claim may have changed it.
void UI_EventPassMission::RefreshScroll() {
    if (UIWrapContent* list = wrapContent.TryGet()) list->UpdateItemAll();
    RefreshPointCount();
}

void UI_EventPassMission::SetMissionItemData(GameObject& go, int, int realIndex) {
    // An index outside the missions hides the row. Since rows are reused, a valid index has to
    // switch the row on again.
    if (realIndex < 0 || realIndex >= maxMissionCount) {
        go.SetActive(false);
        return;
    }
    go.SetActive(true);
    const Entity_EventPassMission::Param& row = *passMissionList[size_t(realIndex)];
    const int mission = row.index;
    SeasonMissions& missions = SeasonMissions::Instance();
    const SeasonMissions::Record record = missions.GetEventPassMissionData(mission);
    // The record holds the claimed count first and the progress second. If it is too short, the
    // part that is absent reads as 0.
    const int claimed = record.size() > 0 ? record[0] : 0;
    int progress = record.size() > 1 ? record[1] : 0, goal = row.maxValue;
    // The all-clear mission takes its progress from the number of missions cleared and leaves
    // itself out of the goal, so a season of 8 missions has a goal of 7. The sheet's maxValue is
    // not used for it.
    if (mission == AllClear) {
        progress = missions.GetClearEventPassMissionCount();
        goal = maxMissionCount - 1;
    }
    if (Label* text = PartOf<Label>(go, "txt_desc"))
        text->SetText(Localization::Format("quest" + std::to_string(row.type), goal));
    GameObject* button = go.Find("bt_get");
    // A claimed mission skips this block, because its button is hidden just below.
    if (claimed < 1 && button) {
        if (Label* reward = PartOf<Label>(*button, "txt_reward"))
            reward->SetText(Format(RewardFormat, row.rewardPoint));
        if (auto* helper = button->GetComponent<ButtonHelper>()) helper->id = mission;
        if (Sprite* face = button->GetComponent<Sprite>()) {
            if (progress >= goal) {
                // A sprite name set on the screen wins. Without one, a white tint takes the blue
                // face, and another colour takes the gray face and tints it.
                const bool white = activeButtonColor == Color::White();
                face->SetSprite(!activeButtonSpriteName.empty() ? activeButtonSpriteName
                                : white                         ? "button_blue"
                                                                : "button_gray");
                face->SetColor(activeButtonColor);
            } else {
                face->SetSprite("button_gray");
                face->SetColor(deactiveButtonColor);
            }
        }
    }
    // Only a claim hides the button. An unfinished mission keeps it in gray, and nothing here
    // disables it, so the refusal is left to GetMissionReward.
    if (button) button->SetActive(claimed < 1);
    if (GameObject* mark = go.Find("claimed")) mark->SetActive(claimed >= 1);
    // A goal of 0 shows a full bar instead of dividing by zero; progress 3 of 12 gives 0.25.
    if (auto* bar = PartOf<ProgressBar>(go, "gauge"))
        bar->SetValue(goal > 0 ? float(progress) / float(goal) : 1.0f);
    if (Label* label = PartOf<Label>(go, "gauge/txt")) label->SetText(Format(ProgressFormat, progress, goal));
}

// Works in two steps. Calling EventPassMissionLevelUp with false asks whether the mission can be
// claimed and gates the popup; calling it with true, in a callback, makes the claim. An early
// return before the popup therefore leaves the mission unclaimed.
void UI_EventPassMission::GetMissionReward() {
    if (!Pass()._isActive) return;
    Button* pressed = Button::current();
    const int mission = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    SeasonMissions& missions = SeasonMissions::Instance();
    if (!missions.EventPassMissionLevelUp(mission, false)) return;
    const Entity_EventPassMission::Param* row = nullptr;
    for (const auto* candidate : passMissionList)
        if (candidate->index == mission) row = candidate;
    if (!row) return;
    // The callbacks may run after this method has ended, so they hold copies of the numbers rather
    // than the row pointer, and a Ref that is tested before redrawing. The claim goes through even
    // if this screen is gone by then.
    Ref<UI_EventPassMission> self = this;
    const int type = row->rewardType, value = row->rewardValue;
    // Differs from the plain callback only by the extra Grant, which comes after the claim has
    // succeeded. If the claim is turned down at this point, nothing is granted and the rows are
    // left as they are.
    auto doubled = [self, mission, type, value] {
        if (!SeasonMissions::Instance().EventPassMissionLevelUp(mission, true)) return;
        PassGrant::Grant(type, value);
        if (UI_EventPassMission* live = self.TryGet()) live->RefreshScroll();
    };
    auto plain = [self, mission] {
        if (!SeasonMissions::Instance().EventPassMissionLevelUp(mission, true)) return;
        if (UI_EventPassMission* live = self.TryGet()) live->RefreshScroll();
    };
    UI_Control::Instance().UIOn_MailAds(Localization::Get("msg_ads_reward"),
                                        NumberTexts::Instance().GetStringNumber(value, SeasonCurrency),
                                        doubled, plain, defMoneyType::MISSION_POINT);
}

void UI_EventPassMission::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::EventPass_Mission);
}

// Claims made here can change what the HUD's dot has to show, so it is checked again on closing,
// provided there is a HUD.
void UI_EventPassMission::OnCloseUI() {
    StopCoroutine(coTimeFlow);
    if (UI_Stage* hud = UI_Stage::Instance()) hud->CheckEventPassDotMark();
}

// The Ref is read again after each wait because the screen may be destroyed in between; the loop
// ends by itself when that happens.
Routine UI_EventPassMission::TimeFlow(Ref<UI_EventPassMission> screen) {
    UI_EventPassMission* self = screen.TryGet();
    if (!self) co_return;
    if (Label* label = self->remainTimeLabel.TryGet()) label->gameObject().SetActive(true);
    const DateTime tomorrow = GameExtensions::GetTomorrowTime();
    int days = 0;
    // An end day of today gives 0 days, so both labels count to the same moment; an end day 3 days
    // ahead puts the season's end 3 days after tomorrow's time. No season row, or an end day
    // already past, also gives 0.
    if (self->seasonTimeAsset)
        days =
            std::max(0, int((self->seasonTimeAsset->EndDay().Date() - UnbiasedTime::Instance().Now().Date())
                                .TotalDays()));
    const DateTime end = tomorrow.AddDays(days);
    TimeTexts& texts = TimeTexts::Instance();
    while ((self = screen.TryGet())) {
        if (Label* label = self->remainTimeLabel.TryGet())
            label->SetText(
                Localization::Format("missionRemain", texts.GetTimeStringMinute2(MinutesTo(tomorrow))));
        if (Label* label = self->remainTimeLabelTotal.TryGet())
            label->SetText(Localization::Format("passRemain", texts.GetTimeStringMinute2(MinutesTo(end))));
        co_await WaitSeconds{1};
    }
}

} // namespace mb
