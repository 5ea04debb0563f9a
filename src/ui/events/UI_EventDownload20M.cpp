/*
 * Runs a prize wheel in two rounds: the first ITEM_MAX_COUNT rows, then, once all of those are
 * won, the rows after them on the same cells. OnStartUI loads the season, starts the timers and
 * lets ShowUI draw cells and buttons. A free click starts Spin, which lights cells at a slowing
 * pace; FinishSpin books the prize and, after a short pause, calls OnStartUI again to release the
 * input and redraw. isFreeClick and isAdsClick mark a spin under way, and itemDatas, rebuilt by
 * each ShowUI, links a cell number to its object and position.
 */
#include "ui/events/UI_EventDownload20M.h"

#include "collections/SeasonEvents.h"
#include "collections/SeasonPurchases.h"
#include "economy/AdTickets.h"
#include "economy/RewardTitles.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/SoundManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/RandomHelpers.h"
#include "foundation/TimeTexts.h"
#include "foundation/TimedActions.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"
#include "state/LocalSave.h"
#include "ui/events/SeasonScreens.h"
#include "ui/events/UI_GuideSeasonEvent2.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/InputLock.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenExtensions.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_EventDownload20M>
    registration("UI_EventDownload20M",
                 UI_EventCommon::Handlers<UI_EventDownload20M>(
                     {{"OnClickRoulette_free", &UI_EventDownload20M::OnClickRoulette_free},
                      {"OnClickRoulette_ads", &UI_EventDownload20M::OnClickRoulette_ads},
                      {"UIOn_MiniPopUP", &UI_EventDownload20M::UIOn_MiniPopUP},
                      {"UIOn_Guide", &UI_EventDownload20M::UIOn_Guide}}));

// Local save key with three states: absent, false while the first wheel is still being played, and
// true once the notice about the second wheel has been given.
constexpr const char* SecondWheelShown = "seasonEventRefresh";
constexpr int BigWheelSeason = 15;
// Times are in seconds: the first step of a spin lasts at least FirstStep and each later one is
// StepGrowth times longer, while AdsWait is the wait before an extra spin is offered. PulseRate is
// alpha change per second.
constexpr float FirstStep = 0.01f, StepGrowth = 1.15f, DimAlpha = 0.5f, PulseRate = 6, AdsWait = 60;
constexpr Vec2 DotAt{130, 40};
const WaitSeconds Second{1}, EndPause{0.3f};
// Child positions inside a cell, so the order must match the children of the cell model.
enum CellPart { Back, Icon, Amount, Won };

// raise is the icon's local height, size the side of its square, and ownAmount tells ShowCell to
// replace the amount text with the row's enableCount.
struct IconLook {
    float raise, size;
    bool ownAmount;
};

// Picks the icon layout by reward type. MACARON, for instance, gives a 66 by 66 icon at height 12
// with its amount taken from enableCount; a type not listed gets 54 at height 12 and keeps the
// text SetRewardIcon gave it.
IconLook LookOf(int rewardType) {
    switch (rewardType) {
    case defRewardType::EQUIP:
    case defRewardType::FURNITURE:
    case defRewardType::LAMP:
    case defRewardType::TOWER_PROP:
        return {0, 90, false};
    case defRewardType::BUILD:
    case defRewardType::EVENTPLACE:
        return {0, 110, false};
    case defRewardType::FISH:
    case defRewardType::PUDDING:
    case 7102:
    case 7103:
    case 7104:
    case 7105:
        return {12, 62, true};
    case defRewardType::MACARON:
        return {12, 66, true};
    default:
        return {12, 54, false};
    }
}

// The strings are function statics, so the reference, and the c_str pointer passed on to Open,
// stay valid after the call.
const std::string& Wheels(int season) {
    static const std::string small = "UI/SeasonEvent/set_seasonEvent_download20",
                             big = "UI/SeasonEvent/set_seasonEvent_download30";
    return season == BigWheelSeason ? big : small;
}

bool RouletteSeason(int season) {
    return season == 8 || season == 10 || season == BigWheelSeason;
}

void SetOutline(GameObject* button, int child, Color color) {
    if (auto* label = ScreenParts::PartOf<Label>(button, child)) label->outlineColor = color;
}

} // namespace

// An index of -1 stands for the running season, whatever its kind.
void UI_Control::UIOn_SeasonEvent_RouletteReward(int eventIndex) {
    // Other indexes open nothing: 10 passes, 9 is ignored.
    if (eventIndex < 0 || RouletteSeason(eventIndex))
        Open(eGUISetID::SeasonEvent_RouletteReward, {}, false, Wheels(eventIndex).c_str());
}

void UI_EventDownload20M::Awake() {
    // CalculateNextTime measures the extra spin's wait from this moment, not from each opening, so
    // a screen opened again after more than a minute is ready at the first tick of TimeFlow.
    lastTargetTime = UnbiasedTime::Instance().Now();
    // The colour is kept before Pulse starts changing the picture's alpha, so FinishSpin can put
    // it back.
    if (Sprite* back = rouletteBg.TryGet()) rouletteBgColor = back->color;
}

bool UI_EventDownload20M::IsWon(int index) const {
    const auto& done = Season()._rewardComplete_normal;
    return std::find(done.begin(), done.end(), index) != done.end();
}

int UI_EventDownload20M::WonCount() const {
    return int(Season()._rewardComplete_normal.size());
}

// Runs at each opening and again after each spin, so everything it starts is stopped first and
// everything it sets must bear repeating.
void UI_EventDownload20M::OnStartUI() {
    // Starts at false for each pass; ShowFreeButton and CalculateNextTime raise it when something
    // is left to do today, and OnCloseUI reads it.
    isEnableToday = false;
    Initialize();
    StartRemainCountdown();
    StopCoroutine(coTimeFlow);
    coTimeFlow = StartCoroutine(TimeFlow(this), "UI_EventDownload20M.TimeFlow");
    // Releases the lock StartSpin took; this is where a finished spin gives the input back.
    InputLock::DisableInput(false);
    // Works on the cells of the previous drawing, undoing the dimming of a spin. On the first
    // opening itemDatas is still empty and nothing happens.
    ChangeAllAlpha(1);
    isSecond = true;
    for (int i = 0; i < ITEM_MAX_COUNT; ++i)
        isSecond = isSecond && IsWon(i);
    if (!isSecond) {
        LocalSave::SetBool(SecondWheelShown, false);
        ShowUI();
        return;
    }
    // Exactly ITEM_MAX_COUNT wins means the second wheel is still untouched. With a count of 10,
    // the notice can come at 10 wins but no longer at 11, and the saved flag keeps it from coming
    // twice.
    if (WonCount() != ITEM_MAX_COUNT || LocalSave::GetBool(SecondWheelShown, false)) {
        ShowUI();
        return;
    }
    // The first wheel has just been finished: a notice says the second one is here.
    const bool justNow = LocalSave::HasKey(SecondWheelShown);
    // The key's presence is read before this write, because the write itself creates the key.
    LocalSave::SetBool(SecondWheelShown, true);
    Ref<UI_EventDownload20M> self = this;
    auto notice = [self] {
        auto show = [self] {
            if (UI_EventDownload20M* live = self.TryGet()) live->ShowUI();
        };
        // Both answers lead to ShowUI, since the second wheel is not drawn until the notice is
        // closed.
        CommonPopupManager::Request request;
        request.type = ePopupType::CONFIRM;
        request.infoTxt = Localization::Get("mas_20mDownload");
        request.txt1 = Localization::Get("okay");
        request.yesCallback = show;
        request.noCallback = show;
        CommonPopupManager::Instance().StartPopup(std::move(request));
    };
    // An existing key means an earlier pass saw the first wheel unfinished, and the notice then
    // waits a second. Without a key it appears at once.
    if (justNow)
        TimedActions::Instance().DoDelayAction("OnStartUI", notice, &Second);
    else
        notice();
}

void UI_EventDownload20M::ShowUI() {
    // Worked out again here because RefreshUI comes straight to ShowUI without passing through
    // OnStartUI.
    isSecond = true;
    for (int i = 0; i < ITEM_MAX_COUNT; ++i)
        isSecond = isSecond && IsWon(i);
    // After a finished spin the flags are cleared here, so a new click is refused until the board
    // has been redrawn, even while the second wheel's notice is pending.
    isFreeClick = isAdsClick = false;
    // Must be emptied before the ShowCell loop, which appends one entry per cell; otherwise an
    // entry's position would no longer equal its cell number.
    itemDatas.clear();
    ScreenParts::Show(rouletteEffect, false);
    prevIndex = -1;
    for (int k = 0; k < ITEM_MAX_COUNT; ++k)
        ShowCell(k);
    // Counts wins over both wheels, so the total is the whole season's rows and not one wheel's
    // cells.
    if (auto* count = ScreenParts::PartOf<Label>(giftCountTrans.TryGet(), 0))
        count->SetText(Format("{0} / {1}", WonCount(), seasonEventAsset.size()));
    ShowFreeButton();
    ShowAdsButton();
}

// Draws cell k, cloning it the first time and reusing it afterwards. The row behind it depends on
// the round: with a count of 10, cell 3 shows row 3 on the first wheel and row 13 on the second.
void UI_EventDownload20M::ShowCell(int k) {
    GameObject* root = itemRoot.TryGet();
    GameObject* model = item.TryGet();
    if (!root) return;
    GameObject* cell = root->TryGetChild(k);
    if (!cell && model) {
        cell = GameObject::Instantiate(*model, root);
        cell->SetActive(true);
        cell->SetLocalPosition(
            GuiHelpers::SetIconArrayPosXY(ITEM_MAX_COUNT, ITEM_MAX_WIDTH, k, itemSpanX, itemSpanY));
        cell->AddComponent<ButtonHelper>();
        ListRows::OnClick(cell, *this, &UI_EventDownload20M::UIOn_MiniPopUP);
    }
    if (!cell) return;
    const int r = isSecond ? k + ITEM_MAX_COUNT : k;
    // Renewed on every draw, because the same cell stands for another row once the second wheel
    // begins.
    if (auto* helper = cell->GetComponent<ButtonHelper>()) helper->id = r;
    // Appended before the range check below, so a cell without a row still holds its place in
    // itemDatas.
    itemDatas.push_back({k, cell->position(), cell});
    if (r >= int(seasonEventAsset.size())) return;
    const Entity_SeasonEvent::Param& row = *seasonEventAsset[size_t(r)];
    auto* icon = ScreenParts::PartOf<Sprite>(cell, Icon);
    auto* amount = ScreenParts::PartOf<Label>(cell, Amount);
    RewardTitles::Instance().SetRewardIcon(row.rewardType, row.rewardValue, icon, amount, "", false);
    const IconLook look = LookOf(row.rewardType);
    if (icon) {
        icon->SetSize(look.size, look.size);
        icon->gameObject().SetLocalPosition({0, look.raise, 0});
    }
    // Comes after SetRewardIcon, which is given the same label and would otherwise have the last
    // word.
    if (amount && look.ownAmount) amount->SetText(std::to_string(row.enableCount));
    if (GameObject* won = cell->TryGetChild(Won)) won->SetActive(IsWon(row.index));
}

// Children 0 and 1 are the labels whose outline changes, child 2 is the button's face. The HUD dot
// is switched together with the look, so an inactive button loses its dot.
void UI_EventDownload20M::StyleButton(GameObject* button, bool active, const char* activeFace) {
    auto* face = ScreenParts::PartOf<Sprite>(button, 2);
    if (face) {
        face->SetSprite(active ? activeFace : "button_gray");
        face->SetColor(Color::White());
    }
    const Color outline = active ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
    SetOutline(button, 0, outline);
    SetOutline(button, 1, outline);
    if (button)
        if (UI_Stage* hud = UI_Stage::Instance())
            hud->SetDotMark(*button, active, int(DotAt.x), int(DotAt.y));
}

void UI_EventDownload20M::ShowFreeButton() {
    const bool active = WonCount() < int(seasonEventAsset.size()) && Season()._dailyFreeGift < 1;
    StyleButton(freeBtn.TryGet(), active, Season()._index == BigWheelSeason ? "button_blue" : "button_green");
    // Raised but not lowered here, so the result of one button does not cancel that of the other.
    if (active) isEnableToday = true;
}

// While extra spins remain, the next one is due AdsWait after lastTargetTime: 12:00:00 gives
// 12:01:00. Once the daily number is used up, the wait runs to tomorrow and readiness is
// withdrawn. The first branch leaves readyAdsOn alone, so a spin already offered stays on offer.
void UI_EventDownload20M::CalculateNextTime() {
    if (Season()._dailyAdsGift < SeasonEvents::Instance().MaxEventAdsCount()) {
        nextTime = lastTargetTime.AddSeconds(AdsWait);
        isEnableToday = true;
    } else {
        nextTime = GameExtensions::GetTomorrowTime();
        readyAdsOn = false;
    }
}

void UI_EventDownload20M::ShowAdsButton() {
    // Has to come first, since it can clear readyAdsOn, on which the rest of this method depends.
    CalculateNextTime();
    GameObject* button = adsBtn.TryGet();
    if (!button) return;
    const int max = SeasonEvents::Instance().MaxEventAdsCount();
    const bool rowsLeft = WonCount() < int(seasonEventAsset.size());
    GameObject* caption = button->TryGetChild(0);
    GameObject* tickets = button->TryGetChild(3);
    if (auto* label = caption ? caption->GetComponent<Label>() : nullptr)
        label->SetText(Localization::Get("showAds"));
    const int held = AdTickets::Instance().GetCurrentAdsTicketCount_Total();
    const bool ready = readyAdsOn && rowsLeft;
    // Caption and ticket count take turns: the count replaces the caption when a spin is ready and
    // at least one ticket is held.
    if (caption) caption->SetActive(!(ready && held >= 1));
    if (tickets) {
        tickets->SetActive(ready && held >= 1);
        if (ready && held >= 1)
            ScreenExtensions::SetAdsTicketText(tickets->GetComponent<Label>(), held, true);
    }
    // Shows what is left of the day: a maximum of 5 with 2 used reads "3 / 5". While the wait
    // runs, TimeFlow replaces this text with the remaining time.
    if (auto* number = ScreenParts::PartOf<Label>(button, 1))
        number->SetText(Format("{0} / {1}", max - Season()._dailyAdsGift, max));
    StyleButton(button, ready, "button_green");
    // Follows StyleButton on purpose, as it overrides the outline that call has just set.
    if (ready) {
        SetOutline(button, 0, ViewColors::GreenFontEffect);
        SetOutline(button, 1, ViewColors::GreenFontEffect);
        SetOutline(button, 3, ViewColors::GreenFontEffect);
    }
}

void UI_EventDownload20M::ChangeItemAlpha(int cell, float alpha) {
    // A cell outside itemDatas is ignored, which covers prevIndex at -1 and a board not yet drawn.
    if (cell < 0 || cell >= int(itemDatas.size())) return;
    Color tint = itemNormalColor;
    tint.a = alpha;
    if (auto* back = ScreenParts::PartOf<Sprite>(itemDatas[size_t(cell)]._trans.TryGet(), Back))
        back->SetColor(tint);
}

void UI_EventDownload20M::ChangeAllAlpha(float alpha) {
    for (int i = 0; i < int(itemDatas.size()); ++i)
        ChangeItemAlpha(i, alpha);
}

// Gathers the rows still to be won on the current wheel. With a count of 10 on the second wheel,
// row 9 is left out for its index and row 12 is kept unless it is won.
std::vector<const Entity_SeasonEvent::Param*> UI_EventDownload20M::Candidates() const {
    std::vector<const Entity_SeasonEvent::Param*> left;
    for (const auto* row : seasonEventAsset)
        if (!IsWon(row->index) && (row->index >= ITEM_MAX_COUNT) == isSecond) left.push_back(row);
    return left;
}

void UI_EventDownload20M::OnClickRoulette_free() {
    if (!IsActiveSeason() || isAdsClick || isFreeClick || WonCount() >= int(seasonEventAsset.size()) ||
        Season()._dailyFreeGift > 0)
        return;
    StartSpin(true);
}

// Extra spins are handed to the rewarded-advertisement service, which shows nothing in this
// edition and never reports back, so no extra spin starts.
void UI_EventDownload20M::OnClickRoulette_ads() {}

// The flags are set before the routine starts because FinishSpin reads isFreeClick to tell how the
// spin was paid for. The input stays locked until OnStartUI or OnCloseUI frees it.
void UI_EventDownload20M::StartSpin(bool free) {
    isFreeClick = free;
    isAdsClick = !free;
    StopCoroutine(spinRoutine);
    InputLock::DisableInput(true);
    spinRoutine = StartCoroutine(Spin(this), "UI_EventDownload20M.Spin");
}

// The routine sleeps between frames and the screen may vanish meanwhile, so it keeps a Ref and
// fetches the pointer anew on every pass.
Routine UI_EventDownload20M::Spin(Ref<UI_EventDownload20M> self) {
    UI_EventDownload20M* wheel = self.TryGet();
    if (!wheel) co_return;
    float timer = 0, interval = FirstStep;
    wheel->duration = 0;
    wheel->currentItem = {};
    wheel->StopCoroutine(wheel->pulseRoutine);
    wheel->pulseRoutine = wheel->StartCoroutine(Pulse(self), "UI_EventDownload20M.Pulse");
    wheel->ChangeAllAlpha(DimAlpha);
    std::vector<const Entity_SeasonEvent::Param*> left = wheel->Candidates();
    if (left.empty()) co_return;
    const int offset = wheel->isSecond ? ITEM_MAX_COUNT : 0;
    // Draws a row and returns its cell number: on the second wheel with a count of 10, row 13
    // becomes cell 3.
    auto draw = [&left, offset] {
        return left[size_t(RandomHelpers::GetRandom(int(left.size())))]->index - offset;
    };
    auto light = [&self](int cell) {
        UI_EventDownload20M* w = self.TryGet();
        if (!w || cell < 0 || cell >= int(w->itemDatas.size())) return;
        // prevIndex is both the cell to dim at the next step and, when the spin stops, the winning
        // cell.
        w->prevIndex = cell;
        w->currentItem = w->itemDatas[size_t(cell)];
        if (GameObject* effect = w->rouletteEffect.TryGet()) {
            effect->SetPosition(w->currentItem._pos);
            effect->SetActive(true);
        }
        w->ChangeItemAlpha(cell, 1);
    };
    light(draw());
    // With a single candidate the time is used up in advance, so the loop breaks at its first
    // step. It must not reach the search for a different cell below, which would never end.
    if (left.size() == 1) wheel->duration += TIME_MAX;
    while ((wheel = self.TryGet())) {
        timer += Time::deltaTime();
        if (timer >= interval) {
            // Adds the time really passed, which is at least the interval. The intervals run 0.01,
            // 0.0115, 0.0132 and so on, about one second in total after 20 steps, so the light
            // slows down as it goes.
            wheel->duration += timer;
            timer = 0;
            interval *= StepGrowth;
            // Leaves before the dimming and the next draw, so the cell lit last stays lit and is
            // the one won.
            if (wheel->duration >= TIME_MAX) break;
            wheel->ChangeItemAlpha(wheel->prevIndex, DimAlpha);
            int cell = draw();
            // Draws again until the light moves, which needs at least two candidates.
            while (cell == wheel->prevIndex)
                cell = draw();
            light(cell);
            SoundManager::Instance().AudioPlay("roulette", 0);
        }
        co_await WaitFrame{};
    }
    if ((wheel = self.TryGet())) wheel->FinishSpin(wheel->prevIndex);
}

void UI_EventDownload20M::Win(int cell, bool free) {
    const size_t at = size_t(cell + (isSecond ? ITEM_MAX_COUNT : 0));
    // The test on cell is needed beside the range check: on the second wheel with a count of 10,
    // cell -1 would turn into 9, a row of the first wheel.
    if (cell >= 0 && at < seasonEventAsset.size()) SeasonPurchases::WinPrize(*seasonEventAsset[at], free);
}

void UI_EventDownload20M::FinishSpin(int cell) {
    const size_t at = size_t(cell + (isSecond ? ITEM_MAX_COUNT : 0));
    const Entity_SeasonEvent::Param* row = at < seasonEventAsset.size() ? seasonEventAsset[at] : nullptr;
    // The prize is booked before the pause below, so closing the screen during the pause costs the
    // player the toast but not the prize.
    Win(cell, isFreeClick);
    // The pulse must stop before the colour is restored, or its next frame would overwrite it.
    StopCoroutine(pulseRoutine);
    if (Sprite* back = rouletteBg.TryGet()) {
        Color shown = rouletteBgColor;
        shown.a = 1;
        back->SetColor(shown);
    }
    SoundManager::Instance().AudioPlay("rouletteEnd", 0);
    Ref<UI_EventDownload20M> self = this;
    TimedActions::Instance().DoDelayAction(
        "RouletteStart",
        [self, row, cell] {
            UI_EventDownload20M* wheel = self.TryGet();
            // A closed screen may still exist as an object, so being active is tested too; without
            // it the wheel's timers would start again behind a closed window.
            if (!wheel || !wheel->gameObject().activeInHierarchy()) return;
            ScreenParts::Show(wheel->rouletteEffect, false);
            if (row)
                SeasonScreens::RewardToast("msg_getReward",
                                           SeasonScreens::RewardTitle(row->rewardType, row->rewardValue));
            wheel->ChangeItemAlpha(cell, DimAlpha);
            // Reloads the season, frees the input and redraws, moving on to the second wheel if
            // this win completed the first.
            wheel->OnStartUI();
        },
        &EndPause);
}

// Fades the background in from 0 to 0.5 and then swings it between 0.5 and 1, each half swing
// taking about 0.083 seconds at a rate of 6. It has no end of its own while the screen exists:
// FinishSpin or OnCloseUI stops it.
Routine UI_EventDownload20M::Pulse(Ref<UI_EventDownload20M> self) {
    float alpha = 0, target = DimAlpha;
    while (UI_EventDownload20M* wheel = self.TryGet()) {
        alpha = math::MoveTowards(alpha, target, PulseRate * Time::deltaTime());
        if (alpha == target) target = target == 1 ? DimAlpha : 1;
        if (Sprite* back = wheel->rouletteBg.TryGet()) {
            Color shown = wheel->rouletteBgColor;
            shown.a = alpha;
            back->SetColor(shown);
        }
        co_await WaitFrame{};
    }
}

// Ticks once a second and looks after the number on the extra spin button. When all is won it
// shows the day's remaining count; while waiting it shows the time left; once ready it leaves the
// text to ShowAdsButton.
Routine UI_EventDownload20M::TimeFlow(Ref<UI_EventDownload20M> self) {
    while (UI_EventDownload20M* wheel = self.TryGet()) {
        GameObject* button = wheel->adsBtn.TryGet();
        auto* number = ScreenParts::PartOf<Label>(button, 1);
        const int max = SeasonEvents::Instance().MaxEventAdsCount();
        if (wheel->WonCount() >= int(wheel->seasonEventAsset.size())) {
            if (number) number->SetText(Format("{0} / {1}", max - wheel->Season()._dailyAdsGift, max));
        } else if (!wheel->readyAdsOn) {
            wheel->remainSecond =
                math::ToInt((wheel->nextTime - UnbiasedTime::Instance().Now()).TotalSeconds());
            if (number) number->SetText(TimeTexts::Instance().GetTimeString2(wheel->remainSecond));
            // Readiness needs a value below zero, so a tick that reads exactly 0 still shows a
            // time. ShowAdsButton then replaces the negative time in the same tick.
            if (wheel->remainSecond < 0) {
                wheel->readyAdsOn = true;
                wheel->ShowAdsButton();
            }
        }
        co_await Second;
    }
}

// Stops the routines itself instead of calling the base, because the base would put out the HUD's
// season dot unconditionally, while here it stays lit as long as something can still be done
// today.
void UI_EventDownload20M::OnCloseUI() {
    // Read before the flags are cleared, so the input is freed only when this screen's own spin
    // had locked it.
    const bool spinning = isFreeClick || isAdsClick;
    StopCoroutine(spinRoutine);
    StopCoroutine(coTimeFlow);
    StopCoroutine(pulseRoutine);
    StopCoroutine(timeFlowCoroutine);
    // A spin cut short by a close from code gives nothing and leaves the input free.
    if (spinning) {
        InputLock::DisableInput(false);
        isFreeClick = isAdsClick = false;
    }
    if (!isEnableToday)
        if (UI_Stage* hud = UI_Stage::Instance()) hud->SetDotMarkOffSeasonEvent();
}

void UI_EventDownload20M::UIOn_MiniPopUP() {
    Button* pressed = Button::current();
    // The pressed cell carries the row id that ShowCell last gave it, so the popup matches the
    // wheel on display.
    const int id = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    auto row = std::find_if(seasonEventAsset.begin(), seasonEventAsset.end(),
                            [id](const auto* r) { return r->index == id; });
    if (row != seasonEventAsset.end()) SeasonScreens::ShowRewardInfo((*row)->rewardType, (*row)->rewardValue);
}

void UI_EventDownload20M::UIOn_Guide() {
    // Without a guide for the wheel, nothing opens and the guide is not marked as viewed.
    if (!UI_GuideSeasonEvent2::WheelGuide(-1)) return;
    GameExtensions::SetSeasonEventGuideView(true);
    UI_Control::Instance().UIOn_SeasonEventGuide_RouletteReward(-1);
}

} // namespace mb
