/*
 * Runs a board of two tabs, daily missions and levelled goals, that share one set of reused rows.
 * Awake copies the rows and connects the callbacks; ShowUI then sets the list's length and start,
 * and the list calls SetItemData to fill each row for the open tab. A claim travels from the id
 * stored on the pressed button through GetReward to Missions or Achievements, after which rows and
 * tab dots are refreshed. When the listed missions are all claimed the scratch card is enabled,
 * and erasing enough of it grants the day's rewards. TimeFlow ticks beside this while the screen
 * is open and rebuilds the missions when the day turns.
 */
#include "ui/tutorial/UI_Quest.h"

#include "cats/SampleBodies.h"
#include "collections/Achievements.h"
#include "collections/Missions.h"
#include "economy/RewardTitles.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScratchCard.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/TimeTexts.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defMoneyType.h"
#include "state/PlayerState.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/framework/ViewColors.h"
#include "ui/framework/ViewStrings.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>
#include <cmath>

namespace mb {
namespace {

const RegisterComponent<UI_Quest> registration("UI_Quest", {{"OnStartUI", &UI_Quest::OnStartUI},
                                                            {"OnCloseUI", &UI_Quest::OnCloseUI},
                                                            {"OnTab", &UI_Quest::OnTab},
                                                            {"OnCloseButton", &UI_Quest::OnCloseButton}});

constexpr int TitleY = 700;
// Positions inside a saved record. Missions keep the claimed mark at 0 and goals keep their level
// there, while both keep progress at 1.
constexpr size_t Claimed = 0, Progress = 1, Level = 0;
constexpr int FishReward = 7, GemReward = 3, TimedGold = 101, TimedEnergy = 102;
constexpr int RewardBurst = 12;
// The stage's cat stands in front of the tab it stands on.
constexpr float CatDepth = 100;
constexpr float NoInternetRaise = 18;

using ScreenParts::PartOf;

using ScreenParts::Show;

std::string Grouped(int64_t value) {
    return Localization::Change_ThousandSeparator(value);
}

// Gives -1 for a reward with no particle of its own, fish among them; ShowMoneyParticle skips
// those.
int MoneyTypeOf(int rewardType) {
    switch (rewardType) {
    case GemReward:
        return defMoneyType::GEM;
    case TimedGold:
        return defMoneyType::GOLD;
    case TimedEnergy:
        return defMoneyType::ENERGY;
    default:
        return -1;
    }
}

const Entity_DailyReward::Param* DailyRewardRow(int index) {
    return AssetManager::Instance().asset_dailyReward.list.Find(index);
}

} // namespace

void UI_Control::UIOn_Quest() {
    Open(eGUISetID::Quest);
}

// Looks up the parts of each row once, so that later fills need no search by name. If the model or
// the list is not set, nothing here is connected and maxQuestCount stays 0.
void UI_Quest::Awake() {
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    Ref<UI_Quest> self = this;
    for (GameObject* copy : ListRows::CopyModel(*model, *list, SlotCount)) {
        Row parts;
        parts.root = copy;
        parts.button = copy->Find("bt_get");
        parts.done = copy->Find("done");
        parts.title = PartOf<Label>(*copy, "txt_title");
        parts.money = PartOf<Label>(*copy, "bt_get/money");
        parts.caption = PartOf<Label>(*copy, "bt_get/caption");
        parts.face = PartOf<Sprite>(*copy, "bt_get");
        parts.progress = PartOf<ProgressBar>(*copy, "gauge/gauge");
        parts.progressText = PartOf<Label>(*copy, "gauge/gauge/txt");
        // The helper carries the id of whatever the row currently shows: FillButton writes it and
        // GetReward reads it back from the pressed button.
        if (GameObject* button = parts.button.TryGet()) {
            button->AddComponent<ButtonHelper>();
            ListRows::OnClick(button, *this, &UI_Quest::GetReward);
        }
        rows.push_back(parts);
    }
    list->InitScroll();
    // Both values must be taken before FitList first changes the clip size and the frame, since it
    // computes from them. A frame at y 100 with a clip height of 600 gives a top edge of 400.
    if (Panel* panel = list->GetPanel(); panel && panel->gameObject().parent()) {
        missionListHeight = panel->clipSize.y;
        listTop = panel->gameObject().parent()->localPosition().y + missionListHeight / 2;
    }
    ListRows::FillWith(*list, *this, &UI_Quest::SetItemData);
    // The callback holds a Ref instead of a bare pointer, so a call that comes after the screen is
    // gone does nothing.
    if (ScratchCard* card = scratch.TryGet())
        card->onErased.Add([self](float share) {
            if (UI_Quest* screen = self.TryGet()) screen->OnEraseProgress(share);
        });
    // The goals tab never lists more than MaxQuestCount entries: a sheet of 30 gives 21, a sheet
    // of 15 gives 15.
    maxQuestCount = std::min(int(AssetManager::Instance().asset_quest.list.size()), MaxQuestCount);
}

void UI_Quest::OnStartUI() {
    checkOn = false;
    // Clearing this makes ShowUI fetch the missions anew if that tab is open, or else when it is
    // next opened.
    missionSetFinish = false;
    ShowUI(false);
    SetSampleBody();
    // Stopping the earlier routine first keeps a single countdown running for this screen.
    StopCoroutine(coTimeFlow);
    coTimeFlow = StartCoroutine(TimeFlow(this), "UI_Quest.TimeFlow");
    CheckTabsAll();
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowTitleOn("QUEST", Localization::Get("title_quest"), TitleY, false);
}

void UI_Quest::OnCloseUI() {
    StopCoroutine(coTimeFlow);
    UI_Stage* hud = UI_Stage::Instance();
    if (!hud) return;
    // The wider check is made only if something was claimed during this visit, which is what
    // checkOn records.
    if (checkOn) hud->CheckBoardAll();
    hud->ShowTitleOff();
}

void UI_Quest::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::Quest);
}

// slotIndex has to change before the two calls below, as both the cat's place and the list's
// content are read from it.
void UI_Quest::OnTab() {
    if (UI_Tabs* bar = tabs.TryGet()) slotIndex = bar->tabIndex;
    SetSampleBody();
    ShowUI(false);
}

// The stage's cat stands on the open tab, over its caption.
void UI_Quest::SetSampleBody() {
    UI_Tabs* bar = tabs.TryGet();
    if (!bar || !SampleBodies::Exists()) return;
    // The tab's point is converted into this screen's local space because the cat is placed under
    // this screen's object; its depth is then replaced by CatDepth.
    Vec3 at = gameObject().InverseTransformPoint(bar->TopOf(slotIndex));
    at.z = CatDepth;
    SampleBodies::Instance().StandOn(gameObject(), at, true);
}

// The list is kept until missionSetFinish is cleared, by an opening or by the day turning in
// TimeFlow. A claim does not rebuild it, so claimed missions keep their row and JudgeEnableScratch
// can still count them.
void UI_Quest::MakeMissionList() {
    ltCurMission = Missions::Instance().BoardMissions();
    missionSetFinish = true;
}

void UI_Quest::ShowUI(bool isContinue) {
    const bool missions = slotIndex == DailyMission;
    Show(set_banner, missions);
    FitList(missions);
    // Goals begin at the index last found by CheckAchieveAll, so a goal ready to claim is brought
    // into view; missions begin at 0.
    int count = maxQuestCount, start = checkAchieveIndex;
    if (missions) {
        if (!missionSetFinish) MakeMissionList();
        // A list of another length cannot be continued from its old place, so a changed count
        // forces a fresh start even when the caller asked to continue.
        if (int(ltCurMission.size()) != maxMissionCount) {
            maxMissionCount = int(ltCurMission.size());
            isContinue = false;
        }
        count = maxMissionCount;
        start = 0;
    }
    if (UIWrapContent* list = wrapContent.TryGet()) {
        list->SetMaxIndex(count);
        list->StartScroll(isContinue, start, false);
    }
    // This comes after MakeMissionList because the scratch card is judged by ltCurMission.
    if (missions) SetDailyReward();
}

// Without the banner the goals list reaches down to where the banner ends.
void UI_Quest::FitList(bool missions) {
    UIWrapContent* list = wrapContent.TryGet();
    Panel* panel = list ? list->GetPanel() : nullptr;
    GameObject* frame = panel ? panel->gameObject().parent() : nullptr;
    const GameObject* banner = set_banner.TryGet();
    const Sprite* box = banner ? banner->GetComponent<Sprite>() : nullptr;
    if (!frame || !box) return;
    // With a top of 400 and a missions height of 600, the missions tab ends at -200: clip 600,
    // centre 100. If the banner stands at -300 and is 200 high, the goals tab ends at -400: clip
    // 800, centre 0. The top edge stays put in both cases. Banner and frame are compared by local
    // position, so they must share the same parent space.
    const float bottom = missions ? listTop - missionListHeight : banner->localPosition().y - box->height / 2;
    panel->clipSize.y = listTop - bottom;
    const Vec3 at = frame->localPosition();
    frame->SetLocalPosition({at.x, (listTop + bottom) / 2, at.z});
}

// Rows are matched by their root object, not by the wrap index. An index outside the open tab's
// count hides the row: with four missions, index 3 is filled and index 4 is hidden. Hidden rows
// are switched on again as soon as they get a valid index.
void UI_Quest::SetItemData(GameObject& row, int, int realIndex) {
    auto parts =
        std::find_if(rows.begin(), rows.end(), [&row](const Row& r) { return r.root.TryGet() == &row; });
    const int count = slotIndex == DailyMission ? int(ltCurMission.size()) : maxQuestCount;
    if (parts == rows.end() || realIndex < 0 || realIndex >= count) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    if (slotIndex == DailyMission)
        FillMission(*parts, ltCurMission[size_t(realIndex)]);
    else
        FillQuest(*parts, realIndex);
}

void UI_Quest::FillMission(Row& row, int mission) {
    const auto& sheet = AssetManager::Instance().asset_mission.list;
    if (mission < 0 || size_t(mission) >= sheet.size()) return;
    const Entity_Mission::Param& asset = *sheet[size_t(mission)];
    const Missions::Record record = Missions::Instance().GetMissionData(mission);
    if (Label* title = row.title.TryGet())
        title->SetText(Localization::Format("quest" + std::to_string(asset.type), asset.maxValue));
    // A claimed mission swaps its button for the done mark, and the button's content is then left
    // unfilled.
    const bool open = record[Claimed] < 1;
    Show(row.button, open);
    Show(row.done, !open);
    if (open)
        FillButton(row, mission, asset.rewardType, asset.rewardValue, record[Progress] >= asset.maxValue);
    // The divisor is held at 1 or more, so a target of 0 in the sheet cannot cause a division by
    // zero.
    if (ProgressBar* bar = row.progress.TryGet())
        bar->SetValue(float(record[Progress]) / float(std::max(asset.maxValue, 1)));
    if (Label* text = row.progressText.TryGet())
        text->SetText(Grouped(record[Progress]) + " / " + Grouped(asset.maxValue));
}

void UI_Quest::FillQuest(Row& row, int quest) {
    const auto& sheet = AssetManager::Instance().asset_quest.list;
    if (quest < 0 || size_t(quest) >= sheet.size()) return;
    const Entity_Quest::Param& asset = *sheet[size_t(quest)];
    const Achievements& goals = Achievements::Instance();
    const Achievements::Record& record = goals.GetAchieveData(quest);
    // A goal's record may be shorter than two entries; what is absent counts as level 0 and
    // progress 0.
    const int64_t level = record.size() > Level ? record[Level] : 0;
    const int64_t progress = record.size() > Progress ? record[Progress] : 0;
    // The target belongs to the current level, so the title, the gauge and the readiness test all
    // move on together after a claim.
    const int target = goals.GetQuestMaxValue(asset, level);
    if (Label* title = row.title.TryGet())
        title->SetText(Localization::Format("quest" + std::to_string(asset.type), Grouped(target)));
    // A goal at its maxLv has nothing left to claim and shows the done mark instead of the button.
    const bool open = level < asset.maxLv;
    Show(row.button, open);
    Show(row.done, !open);
    if (open) FillButton(row, quest, asset.rewardType, asset.rewardValue, progress >= target);
    if (ProgressBar* bar = row.progress.TryGet()) bar->SetValue(float(progress) / float(std::max(target, 1)));
    if (Label* text = row.progressText.TryGet()) text->SetText(Grouped(progress) + " / " + Grouped(target));
}

// Shared by both tabs, so id means a mission or a goal depending on slotIndex. The readiness flag
// changes only colours, caption and face; the id is written either way, and whether a press pays
// is decided by what MissionLevelUp or AchieveLevelUp returns.
void UI_Quest::FillButton(Row& row, int id, int rewardType, int rewardValue, bool ready) {
    if (GameObject* button = row.button.TryGet())
        if (auto* helper = button->GetComponent<ButtonHelper>()) helper->id = id;
    if (Label* money = row.money.TryGet()) {
        money->SetText(NumberTexts::Instance().GetMoneyCost(rewardType, rewardValue));
        money->outlineColor = ready ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
    }
    if (Label* caption = row.caption.TryGet()) {
        caption->SetText(Localization::Get(ready ? "get" : "missionReward"));
        caption->SetColor(ready ? ViewColors::ActiveFontEffect : ViewColors::DisableFontForCollection);
    }
    if (Sprite* face = row.face.TryGet())
        face->SetSprite(ready ? ViewStrings::Btn_Blue : ViewStrings::Btn_Gray);
}

// Works out the row from the button being pressed; an id below 0 means there is no row to claim
// for. The list is redrawn whether or not the claim went through.
void UI_Quest::GetReward() {
    Button* pressed = Button::current();
    const int id = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    if (id < 0) return;
    if (slotIndex == Quest) {
        if (Achievements::Instance().AchieveLevelUp(id)) checkOn = true;
        // ShowUI below is therefore given 0 as its start, and CheckTab afterwards puts the newly
        // found index back for the next time the tab is shown.
        checkAchieveIndex = 0;
    } else if (Missions::Instance().MissionLevelUp(id)) {
        checkOn = true;
    }
    ShowUI(true);
    CheckTab();
}

// Looks at the saved records, where a mission without an entry counts as unclaimed. ltCurMission
// must be filled beforehand, because an empty list passes the loop and gives true.
bool UI_Quest::JudgeEnableScratch() const {
    const auto& records = PlayerState::Instance().mGameData.missionData;
    for (int mission : ltCurMission) {
        auto it = records.find(mission);
        if (it == records.end() || it->second.size() <= Claimed || it->second[Claimed] < 1) return false;
    }
    return true;
}

void UI_Quest::DisableScratch() {
    if (ScratchCard* card = scratch.TryGet()) {
        card->SetEnabled(false);
        card->Cover();
    }
    Show(set_lock, true);
    Show(set_guide, false);
}

void UI_Quest::SetDailyReward() {
    ScratchCard* card = scratch.TryGet();
    // A card already scratched was switched off further down, so it has to be switched on again
    // here before a new day's state is applied.
    if (card) card->gameObject().SetActive(true);
    if (!JudgeEnableScratch()) {
        DisableScratch();
        return;
    }
    Show(set_lock, false);
    if (card) card->SetEnabled(true);
    // The mere presence of the AllClear entry marks the card as scratched; its value is not looked
    // at.
    const bool scratched = PlayerState::Instance().mGameData.missionData.count(defMissionIndex::AllClear) > 0;
    if (scratched && card) card->gameObject().SetActive(false);
    Show(set_guide, !scratched);
    ShowDailyRewards(scratched);
}

// Draws one icon for each saved daily reward, reusing the holder's children and copying the model
// only when there are too few. The received flag sets only the mark on each icon and grants
// nothing.
void UI_Quest::ShowDailyRewards(bool received) {
    GameObject* holder = set_dailyReward.TryGet();
    GameObject* model = bt_dailyReward.TryGet();
    if (!holder || !model) return;
    // Hiding them all first keeps leftovers out of sight: with three children and two rewards, the
    // third stays hidden.
    for (int i = 0; i < holder->childCount(); ++i)
        holder->GetChild(i)->SetActive(false);
    const std::vector<int>& rewards = PlayerState::Instance().mGameData.dailyReward;
    for (int i = 0; i < int(rewards.size()); ++i) {
        GameObject* icon = holder->TryGetChild(i);
        if (!icon) icon = GameObject::Instantiate(*model, holder);
        icon->SetActive(true);
        icon->SetLocalPosition(GuiHelpers::SetIconArrayPosX(int(rewards.size()), i, RewardSpan));
        const Entity_DailyReward::Param* row = DailyRewardRow(rewards[size_t(i)]);
        Sprite* sprite = PartOf<Sprite>(*icon, "icon");
        if (row) {
            RewardTitles::Instance().SetRewardIcon(row->rewardType, row->rewardValue, sprite,
                                                   PartOf<Label>(*icon, "amount"), "", false);
            const float size = row->rewardType == FishReward ? FishIcon : RewardIcon;
            if (sprite) sprite->SetSize(size, size);
        }
        if (GameObject* mark = icon->Find("received")) mark->SetActive(received);
    }
}

// Called with the erased share as the card is scratched. A share of 0.5 only hides the guide,
// exactly 0.7 still waits, and anything above it goes on to the reward.
void UI_Quest::OnEraseProgress(float progress) {
    if (progress > ScratchStarted) Show(set_guide, false);
    if (progress <= ScratchDone) return;
    // TimeFlow may have replaced the missions while the card was being scratched, so the condition
    // is judged again before paying.
    if (!JudgeEnableScratch()) {
        DisableScratch();
        return;
    }
    Missions& missions = Missions::Instance();
    // This result guards the payout: the reward is granted only after the AllClear step was
    // accepted, so the order of these two calls must stay.
    if (!missions.AddMissionValue(defMissionIndex::AllClear, 1)) return;
    missions.GetDailyReward();
    checkOn = true;
    ShowDailyRewards(true);
    StartCoroutine(ShowMoneyParticle(this), "UI_Quest.ShowMoneyParticle");
}

// Sends one burst per frame from the icons laid out by ShowDailyRewards, matching reward and icon
// by index. The screen is looked up again on each pass because it may be gone after a wait.
Routine UI_Quest::ShowMoneyParticle(Ref<UI_Quest> screen) {
    // A copy, not a reference, since the saved list could change while the routine is waiting
    // between frames.
    const std::vector<int> rewards = PlayerState::Instance().mGameData.dailyReward;
    for (int i = 0; i < int(rewards.size()); ++i) {
        UI_Quest* self = screen.TryGet();
        UI_Stage* hud = UI_Stage::Instance();
        if (!self || !hud) co_return;
        const Entity_DailyReward::Param* row = DailyRewardRow(rewards[size_t(i)]);
        GameObject* holder = self->set_dailyReward.TryGet();
        GameObject* icon = holder ? holder->TryGetChild(i) : nullptr;
        const int money = row ? MoneyTypeOf(row->rewardType) : -1;
        if (icon && money >= 0) hud->ShowMoneyParticle(icon->position(), money, false, RewardBurst);
        co_await WaitFrame{};
    }
}

// The tab number serves both as BoardType and as the child index in the tab bar, so the buttons
// must stand in the order of the enum.
void UI_Quest::SetTabDot(int tab, bool on) {
    UI_Tabs* bar = tabs.TryGet();
    UI_Stage* hud = UI_Stage::Instance();
    GameObject* button = bar ? bar->gameObject().TryGetChild(tab) : nullptr;
    if (hud && button) hud->SetDotMark(*button, on, 0, 0);
}

// CheckAchieveAll gives a negative number when no goal is ready. A result of 4 lights the dot and
// starts the goals list at 4; a result of -1 leaves the dot off and starts it at 0.
void UI_Quest::CheckTabsAll() {
    SetTabDot(DailyMission, Missions::Instance().CheckMissionAll());
    const int first = Achievements::Instance().CheckAchieveAll();
    checkAchieveIndex = std::max(first, 0);
    SetTabDot(Quest, first >= 0);
}

// Only the open tab's dot is redrawn, but the goal index is refreshed on either tab because ShowUI
// uses it at the next switch to the goals.
void UI_Quest::CheckTab() {
    const int first = Achievements::Instance().CheckAchieveAll();
    checkAchieveIndex = std::max(first, 0);
    if (slotIndex == DailyMission)
        SetTabDot(DailyMission, Missions::Instance().CheckMissionAll());
    else
        SetTabDot(Quest, first >= 0);
}

// Ticks once a second and acts only on the missions tab. The target time lives across the waits,
// so a day that turns while the goals tab is open is noticed on the first tick after coming back.
Routine UI_Quest::TimeFlow(Ref<UI_Quest> screen) {
    DateTime target = GameExtensions::GetTomorrowTime();
    while (true) {
        UI_Quest* self = screen.TryGet();
        if (!self) co_return;
        if (self->slotIndex == DailyMission) {
            const bool serverTime = UnbiasedTime::Instance().IsServerTime();
            if (GameObject* panel = self->set_dailyReward.TryGet())
                panel->SetLocalPosition({0, serverTime ? 0 : NoInternetRaise, 0});
            Label* label = self->lb_remainTime.TryGet();
            // Without server time neither the countdown nor the change of day is processed; the
            // warning takes the label's place and the reward panel sits NoInternetRaise higher.
            if (!serverTime) {
                if (label) label->SetText(Localization::Get("warning_noInternet"));
            } else {
                const double left = (target - UnbiasedTime::Instance().Now()).TotalSeconds();
                if (left < 0) {
                    // The target moves on first, otherwise each following tick would rebuild the
                    // list again. Clearing missionSetFinish must come before ShowUI, which would
                    // otherwise show the old missions.
                    target = GameExtensions::GetTomorrowTime();
                    self->missionSetFinish = false;
                    self->ShowUI(false);
                } else if (label) {
                    label->SetText(Localization::Format("quest_remain",
                                                        TimeTexts::Instance().GetTimeString2(int(left))));
                }
            }
        }
        co_await WaitSeconds{1};
    }
}

} // namespace mb
