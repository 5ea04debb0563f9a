/*
 * Runs what a season board needs around its own game: the round-reward list, the free and the paid
 * roll buttons, the countdowns, the input lock and the granting of prizes. A press passes a check,
 * locks input and starts the routine a subclass supplies through RollRoutine; that routine calls
 * back to take the price, count the roll, grant prizes and finally end the roll. The flags
 * isFreeClick and isAdsClick tell which kind of roll is under way, and readyAdsOn whether the paid
 * one is offered. A loop that ticks once a second reopens the paid button after its pause, so
 * StartTimeFlow has to run for paid rolls to become available again.
 */
#include "ui/events/UI_EventBoard.h"

#include "collections/SeasonEvents.h"
#include "collections/SeasonPurchases.h"
#include "economy/Currencies.h"
#include "economy/Purchases.h"
#include "economy/RewardTitles.h"
#include "economy/Rewards.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/SoundManager.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/RandomHelpers.h"
#include "foundation/Singleton.h"
#include "foundation/TimeTexts.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defMoneyType.h"
#include "foundation/defRewardType.h"
#include "ui/events/SeasonCountdown.h"
#include "ui/events/SeasonScreens.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/InputLock.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>
#include <limits>

namespace mb {
namespace {

constexpr int FreeRollsADay = 1;
// In seconds, counted from the press that started the last paid roll, not from that roll's end.
constexpr double PaidRollPause = 60;
constexpr float FirstStep = 0.01f, StepGrowth = 1.15f;
constexpr Vec2 DotAt{130, 40};
// Button k of the panel sells shop row 112 + k, so the three buttons cover rows 113 to 115.
constexpr int DailyShopFirstRow = 112, DailyShopButtons = 3;
const WaitSeconds Second{1};

// The parts of a round-reward row and of its number tag.
enum RoundRowPart { RowIcon = 1, RowAmount = 2, RowDone = 3, RowTag = 4 };
enum RoundTagPart { TagNumber = 0, TagPlate = 2 };
// The parts of a roll button.
enum ButtonPart { Caption = 0, Count = 1, Face = 2, Price = 3 };
enum DailyShopPart { SoldMark = 0, BoughtCount = 3 };

constexpr float IconEmpty = 86, IconMoney = 56, IconOther = 90, IconRaise = 10;
constexpr int NumberSize = 36, InfinitySize = 24;
constexpr Vec3 NumberAt{-1, 1, 0}, InfinityAt{-0.5f, 0.5f, 0};
const Vec3 PriceLabelAt{0, 18, 0};

void SetOutline(GameObject* button, int child, Color color) {
    if (auto* label = ScreenParts::PartOf<Label>(button, child)) label->outlineColor = color;
}

// White in one of the colour fields stands for "not set": the callers then fall back to the
// season's default look. A field set to plain white therefore cannot give a white outline or tint
// of its own.
bool IsWhite(const Color& color) {
    return color == Color::White();
}

const char* ActiveFace(int season) {
    constexpr int BlueButtonSeason = 18;
    return season == BlueButtonSeason ? "button_blue" : "button_green";
}

} // namespace

void UI_EventBoard::Awake() {
    if (auto* count = ScreenParts::PartOf<Label>(adsBtn.TryGet(), Count)) ads_btn_num = count;
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (model && list) {
        for (GameObject* copy : ListRows::CopyModel(*model, *list, RoundRowCopies)) {
            // FillRoundRow stores the row's index in this helper, which is how a press can be
            // traced back to its reward.
            if (!copy->GetComponent<ButtonHelper>()) copy->AddComponent<ButtonHelper>();
            // ShowRoundReward and SetRoundRewardData are virtual, so these member pointers reach
            // the subclass's overrides.
            ListRows::OnClick(copy, *this, &UI_EventBoard::ShowRoundReward);
        }
        list->InitScroll();
        ListRows::FillWith(*list, *this, &UI_EventBoard::SetRoundRewardData);
    }
    ScreenParts::Show(set_purchase_daily, false);
}

void UI_EventBoard::Initialize() {
    UI_EventCommon::Initialize();
    // Button faces, outlines and the dice board's row lookups go by this index, so a subclass
    // calls Initialize before it fills or styles anything.
    eventIndex = Season()._index;
}

void UI_EventBoard::SetRoundListLength(int count) {
    if (UIWrapContent* list = wrapContent.TryGet()) list->SetMaxIndex(count);
}

// Fills one row for round realIndex, where show is the current round counted from 0. The last row
// stands for itself and all later rounds: it bears the infinity sign, is never marked done and
// stays current once show has passed it. With count 10 and show 3, rows 0 to 2 are done and row 3
// is current; with show 12, rows 0 to 8 are done and row 9 is current.
void UI_EventBoard::FillRoundRow(GameObject& row, int realIndex, int show, int count, int rewardType,
                                 int rewardValue) {
    if (realIndex < 0 || realIndex >= count) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    const int last = count - 1;
    // The same row object is filled again for other rounds as the list scrolls, so the index is
    // rewritten at each fill.
    if (auto* helper = row.GetComponent<ButtonHelper>()) helper->id = realIndex;
    auto* icon = ScreenParts::PartOf<Sprite>(&row, RowIcon);
    auto* amount = ScreenParts::PartOf<Label>(&row, RowAmount);
    RewardTitles::Instance().SetRewardIcon(rewardType, rewardValue, icon, amount, "", false);
    if (icon) {
        // This has to follow SetRewardIcon, which is handed the amount label. With no amount to
        // show, the icon is centred at size 86; otherwise it moves up by 10 to leave room for the
        // text, at 56 for money and 90 for anything else.
        const bool plain = !amount || amount->text.empty();
        const float size = plain                                     ? IconEmpty
                           : GameExtensions::IsMoneyType(rewardType) ? IconMoney
                                                                     : IconOther;
        icon->SetSize(size, size);
        icon->gameObject().SetLocalPosition(plain ? Vec3{0} : Vec3{0, IconRaise, 0});
    }
    ShowRoundRowDone(row, realIndex < show && realIndex != last);
    // The mark of the current round is taken to be the row's last child, so a part added to the
    // row must go before it.
    if (GameObject* current = row.childCount() > 0 ? row.TryGetChild(row.childCount() - 1) : nullptr)
        current->SetActive(realIndex == show || (realIndex == last && show > last));
    if (auto* number = ScreenParts::PartOf<Label>(row.TryGetChild(RowTag), TagNumber)) {
        const bool infinity = realIndex == last;
        number->SetText(infinity ? Localization::Get("infinity") : std::to_string(realIndex + 1));
        number->fontSize = infinity ? InfinitySize : NumberSize;
        number->gameObject().SetLocalPosition(infinity ? InfinityAt : NumberAt);
    }
}

void UI_EventBoard::ShowRoundRowDone(GameObject& row, bool done) {
    if (GameObject* mark = row.TryGetChild(RowDone)) mark->SetActive(done);
    GameObject* tag = row.TryGetChild(RowTag);
    if (GameObject* plate = tag ? tag->TryGetChild(TagPlate) : nullptr) plate->SetActive(!done);
    // The number turns white when its plate is hidden and brown when the plate is behind it, so
    // the two must change together.
    if (auto* number = ScreenParts::PartOf<Label>(tag, TagNumber))
        number->SetColor(done ? ViewColors::White : ViewColors::Brown);
}

void UI_EventBoard::SetRoundLabel(int round) {
    // Rounds are stored from 0 and shown from 1.
    if (Label* label = roundLabel.TryGet()) label->SetText(Localization::Format("round", round + 1));
}

void UI_EventBoard::RefreshBoardParts() {
    SetEventGoodsCount();
    SetPurchaseButtons();
    ResetLock();
    SetRollButton();
}

void UI_EventBoard::SetEventGoodsCount() {
    if (Label* count = cherryblossomCount.TryGet()) count->SetText(std::to_string(Season()._unlockValue));
}

void UI_EventBoard::SetPurchaseButtons() {
    GameObject* panel = set_purchase_daily.TryGet();
    if (!panel) return;
    // Child 0 of the panel is not a shop button, hence the start at 1.
    for (int k = 1; k <= DailyShopButtons; ++k) {
        const Entity_Shop::Param* row = AssetManager::Instance().asset_shop.list.Find(DailyShopFirstRow + k);
        GameObject* button = panel->TryGetChild(k);
        if (!row || !button) continue;
        const auto record = Purchases::Instance().IsAlreadyPurchase(row->index);
        const int bought = record ? record->_count : 0;
        GameObject* sold = button->TryGetChild(SoldMark);
        GameObject* counted = button->TryGetChild(BoughtCount);
        // A row limited to fewer than two purchases is sold as soon as any record of it exists,
        // and its counter stays hidden. A row with limit 3 bought once shows "1 / 3" and is sold
        // at 3.
        if (row->limitCount < 2) {
            if (sold) sold->SetActive(record != nullptr);
        } else {
            if (auto* label = counted ? counted->GetComponent<Label>() : nullptr)
                label->SetText(Format("{0} / {1}", bought, row->limitCount));
            if (sold) sold->SetActive(bought >= row->limitCount);
        }
        if (counted) counted->SetActive(row->limitCount > 1);
    }
}

// Clears both roll flags together with the input lock. Anything that still needs to know whether
// the roll was free has to run before this.
void UI_EventBoard::ResetLock() {
    isFreeClick = isAdsClick = false;
    InputLock::DisableInput(false);
}

Color UI_EventBoard::OutlineColor(bool active) const {
    if (active)
        return IsWhite(activeFontColor)
                   ? (eventIndex == 18 ? ViewColors::ActiveFontEffect : ViewColors::GreenFontEffect)
                   : activeFontColor;
    return IsWhite(deactiveFontColor) ? ViewColors::DisableFontEffect : deactiveFontColor;
}

// Chooses the face by state and by whether a colour field is set: the season's own sprite for a
// default active button, the grey sprite for all other cases, tinted if a colour was given. With
// tintWhenActive the default looks, inactive included, are also set back to white. The dot mark
// follows the active state and sits on the face if there is one, else on the button.
void UI_EventBoard::StyleButtonFace(GameObject& button, bool active, bool tintWhenActive) {
    if (auto* face = ScreenParts::PartOf<Sprite>(&button, Face)) {
        if (active && IsWhite(activeButtonColor)) {
            face->SetSprite(ActiveFace(eventIndex));
            if (tintWhenActive) face->SetColor(Color::White());
        } else if (active) {
            face->SetSprite("button_gray");
            face->SetColor(activeButtonColor);
        } else {
            face->SetSprite("button_gray");
            if (!IsWhite(deactiveButtonColor))
                face->SetColor(deactiveButtonColor);
            else if (tintWhenActive)
                face->SetColor(Color::White());
        }
    }
    if (UI_Stage* hud = UI_Stage::Instance()) {
        GameObject* faceObject = button.TryGetChild(Face);
        hud->SetDotMark(faceObject ? *faceObject : button, active, int(DotAt.x), int(DotAt.y));
    }
}

void UI_EventBoard::SetRollButton() {
    const bool freeLeft = Season()._dailyFreeGift < FreeRollsADay;
    if (GameObject* button = freeBtn.TryGet()) {
        const Color outline = OutlineColor(freeLeft);
        SetOutline(button, Caption, outline);
        SetOutline(button, Count, outline);
        StyleButtonFace(*button, freeLeft, true);
    }
    // Read by OnCloseUI: a roll still on offer keeps the season's dot mark lit.
    if (freeLeft) isEnableToday = true;
    ShowAdsButton();
}

void UI_EventBoard::ShowAdsButton() {
    // Comes first because it may withdraw readyAdsOn, which the outline and the face below depend
    // on.
    CalculateNextTime();
    GameObject* button = adsBtn.TryGet();
    if (!button) return;
    if (GameObject* caption = button->TryGetChild(Caption)) {
        caption->SetLocalPosition(PriceLabelAt);
        caption->SetActive(false);
    }
    auto* price = ScreenParts::PartOf<Label>(button, Price);
    if (price) {
        price->gameObject().SetActive(true);
        price->SetText(NumberTexts::Instance().GetMoneyCost(defMoneyType::PLAY_POINT, RollPrice()));
    }
    // Puts the number of rolls left back in the label that TimeFlow uses for the countdown; while
    // the pause runs, the next tick writes the time over it again.
    SetAdsButtonText();
    const Color outline = OutlineColor(readyAdsOn);
    if (price) price->outlineColor = outline;
    if (Label* count = ads_btn_num.TryGet()) count->outlineColor = outline;
    StyleButtonFace(*button, readyAdsOn, false);
}

void UI_EventBoard::SetAdsButtonText() {
    const int max = SeasonEvents::Instance().MaxEventAdsCount();
    if (Label* count = ads_btn_num.TryGet())
        count->SetText(Format("{0} / {1}", max - Season()._dailyAdsGift, max));
}

// Sets the moment the countdown runs to: 60 seconds after the last paid press while paid rolls
// remain today, or tomorrow once they are used up. In the second case it also withdraws the
// button, which overrules a readyAdsOn that TimeFlow has just raised.
void UI_EventBoard::CalculateNextTime() {
    if (Season()._dailyAdsGift < SeasonEvents::Instance().MaxEventAdsCount()) {
        nextTime = lastTargetTime.AddSeconds(PaidRollPause);
        isEnableToday = true;
    } else {
        nextTime = GameExtensions::GetTomorrowTime();
        readyAdsOn = false;
    }
}

int64_t UI_EventBoard::SecondsUntil(DateTime target) {
    // Whole seconds, cut towards zero: 0.9 seconds past the target still gives 0, and -1 comes
    // only after a full second.
    return (target - UnbiasedTime::Instance().Now()).ticks / TimeSpan::TicksPerSecond;
}

void UI_EventBoard::StartTimeFlow() {
    // Stopping the earlier loop first keeps two of them from writing the same labels.
    StopCoroutine(timeFlowCoroutine);
    const DateTime tomorrow = GameExtensions::GetTomorrowTime();
    // Without a season row the end falls back to tomorrow, but the value is not shown: the label
    // is hidden and TimeFlow skips it.
    const DateTime seasonEnd = seasonTimeAsset ? SeasonCountdown::SeasonEnd(*seasonTimeAsset) : tomorrow;
    if (Label* today = remainTimeLabel.TryGet()) today->gameObject().SetActive(true);
    if (Label* total = remainTimeLabelTotal.TryGet())
        total->gameObject().SetActive(seasonTimeAsset != nullptr);
    timeFlowCoroutine = StartCoroutine(TimeFlow(this, tomorrow, seasonEnd), "UI_EventBoard.TimeFlow");
}

Routine UI_EventBoard::TimeFlow(Ref<UI_EventBoard> self, DateTime tomorrow, DateTime seasonEnd) {
    // The screen is looked up anew on each tick, since it may be gone after the wait; the loop
    // then ends by itself.
    while (UI_EventBoard* board = self.TryGet()) {
        if (Label* today = board->remainTimeLabel.TryGet())
            today->SetText(SeasonCountdown::MinutesLeft(tomorrow));
        if (Label* total = board->remainTimeLabelTotal.TryGet())
            if (board->seasonTimeAsset) total->SetText(SeasonCountdown::MinutesLeft(seasonEnd));
        if (!board->readyAdsOn) {
            board->remainSecond = SecondsUntil(board->nextTime);
            // The seconds are 64-bit and are clamped before narrowing, so a far-off target cannot
            // wrap round.
            const int shown = int(std::clamp<int64_t>(board->remainSecond, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
            if (Label* count = board->ads_btn_num.TryGet())
                count->SetText(TimeTexts::Instance().GetTimeString2(std::max(shown, 0)));
            // Because of the rounding in SecondsUntil, this holds from the first tick at least one
            // full second past the target. If the player is short of points, readyAdsOn stays
            // false and the test repeats every second, so the button opens soon after enough
            // points come in.
            if (board->remainSecond < 0) {
                board->readyAdsOn = Currencies::Instance().GetPlayPoint() >= RollPrice();
                board->ShowAdsButton();
            }
        }
        co_await Second;
    }
}

int UI_EventBoard::RollPrice() {
    return Singleton<BALANCE>::Instance().UseAds_PlayPoint;
}

bool UI_EventBoard::CanRollFree() const {
    return IsActiveSeason() && !isAdsClick && !isFreeClick && Season()._dailyFreeGift < FreeRollsADay;
}

// The points are checked before the pause, so a player who is short gets the popup even while the
// countdown runs. A press during the pause, with enough points, is refused silently.
bool UI_EventBoard::CanRollPaid() {
    if (!IsActiveSeason() || isFreeClick) return false;
    if (Currencies::Instance().GetPlayPoint() < RollPrice()) {
        GameExtensions::GetShortGoodsPopup(defMoneyType::PLAY_POINT, false, "");
        return false;
    }
    if (!readyAdsOn) return false;
    return Season()._dailyAdsGift < SeasonEvents::Instance().MaxEventAdsCount() && !isAdsClick;
}

void UI_EventBoard::OnClickRollDice_free() {
    if (CanRollFree()) StartRoll(true);
}

void UI_EventBoard::OnClickRollDice_ads() {
    if (CanRollPaid()) StartRoll(false);
}

void UI_EventBoard::StartRoll(bool free) {
    if (!free) {
        // The pause starts here, and ShowAdsButton works out nextTime from this value, so it must
        // be set before that call.
        lastTargetTime = UnbiasedTime::Instance().Now();
        readyAdsOn = false;
        ShowAdsButton();
    }
    // Set before the routine starts, as TakeRollPrice and CountRoll rely on isFreeClick to tell
    // the two kinds of roll apart.
    isFreeClick = free;
    isAdsClick = !free;
    InputLock::DisableInput(true);
    StopCoroutine(rollRoutine);
    rollRoutine = StartCoroutine(RollRoutine(), "UI_EventBoard.Roll");
}

// A stopped routine never reaches EndRoll, so the lock is released here. On the dice board the
// price is taken only when the cat arrives, so a roll stopped before then costs nothing and wins
// nothing.
void UI_EventBoard::StopRoll() {
    StopCoroutine(rollRoutine);
    ResetLock();
}

// A free roll succeeds without touching the points. For a paid one the result must be checked: the
// dice board ends the roll with no prize when it is false.
bool UI_EventBoard::TakeRollPrice() {
    return isFreeClick || Currencies::Instance().AddPlayPoint(-RollPrice(), true);
}

// Call this before EndRoll: once ResetLock has cleared isFreeClick, a free roll would be counted
// as a paid one.
void UI_EventBoard::CountRoll() {
    if (isFreeClick)
        ++Season()._dailyFreeGift;
    else
        ++Season()._dailyAdsGift;
}

// Every way out of a roll routine that runs to its end must come through here, or input stays
// locked. The rolls must be counted by then, since the buttons are redrawn from the day's counts.
void UI_EventBoard::EndRoll() {
    ResetLock();
    SetRollButton();
    SetEventGoodsCount();
}

void UI_EventBoard::GrantPrize(int rewardType, int rewardValue) {
    SeasonPurchases::Grant(rewardType, rewardValue);
}

// Tells which prizes are handed over without a notice: the event currency, under CellsOnly just
// when it comes from a cell, under the other rules wherever it comes from.
bool UI_EventBoard::IsQuietCurrency(const Prize& prize, CurrencyPrizes rule) {
    return prize.rewardType == defRewardType::EVENTITEM && (prize.cell || rule != CurrencyPrizes::CellsOnly);
}

// Grants everything in the queue and returns what Notices should go through. Under Apart, or with
// no quiet currency, prizes are granted one by one in their order. Otherwise the quiet currency is
// summed and granted once, after the rest: currency 30, another prize and currency 20 become that
// prize followed by currency 50.
std::deque<UI_EventBoard::Prize> UI_EventBoard::GrantPrizes(std::deque<Prize> queue, CurrencyPrizes rule) {
    const bool anyCurrency =
        std::any_of(queue.begin(), queue.end(), [rule](const Prize& p) { return IsQuietCurrency(p, rule); });
    if (!anyCurrency || rule == CurrencyPrizes::Apart) {
        for (const Prize& prize : queue)
            GrantPrize(prize.rewardType, prize.rewardValue);
        return queue;
    }
    std::deque<Prize> granted;
    int64_t sum = 0;
    for (const Prize& prize : queue) {
        if (IsQuietCurrency(prize, rule)) {
            sum += prize.rewardValue;
            continue;
        }
        GrantPrize(prize.rewardType, prize.rewardValue);
        granted.push_back(prize);
    }
    if (sum > 0) {
        // Summed in 64 bits and capped, because GrantPrize takes an int.
        const int total = int(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
        GrantPrize(defRewardType::EVENTITEM, total);
        // Marked as a cell prize so that IsQuietCurrency still holds for it under CellsOnly.
        granted.push_back({defRewardType::EVENTITEM, total, true});
    }
    return granted;
}

Routine UI_EventBoard::WaitPopupClosed() {
    while (CommonPopupManager::Instance().IsOpenPopup())
        co_await WaitFrame{};
}

Routine UI_EventBoard::Notices(Ref<UI_EventBoard> self, CurrencyPrizes rule) {
    UI_EventBoard* board = self.TryGet();
    if (!board) co_return;
    // A copy, so the notices can go on over many frames without touching the board again.
    const std::deque<Prize> queue = board->rewardQueue;
    for (size_t i = 0; i < queue.size(); ++i) {
        const Prize& prize = queue[i];
        if (IsQuietCurrency(prize, rule)) {
            // A quiet prize shows nothing, but leaves a second's gap before the next one.
            if (i + 1 < queue.size()) co_await WaitSeconds{1};
            co_await WaitFrame{};
            continue;
        }
        // Input has to work for the player to close the popup. The roll flags stay set until
        // EndRoll, so the roll buttons still refuse a press meanwhile.
        InputLock::DisableInput(false);
        SeasonScreens::RewardToast("msg_getReward",
                                   SeasonScreens::RewardTitle(prize.rewardType, prize.rewardValue));
        co_await WaitPopupClosed();
        co_await WaitFrame{};
    }
}

// Jumps the highlight between random cells, ever more slowly, and stops on target. Each wait is
// 1.15 times the last: 0.01, 0.0115, 0.0132 seconds and so on. A higher startDuration brings
// TIME_MAX closer and so shortens the spin. The cells are passed by value and live as long as the
// routine; they should all differ, as the redraw below looks for one unlike the last.
Routine UI_EventBoard::Spin(Ref<UI_EventBoard> self, std::vector<int> cells, int target,
                            float startDuration) {
    if (cells.empty()) co_return;
    float elapsed = 0, duration = startDuration, step = FirstStep;
    int prev = -1;
    auto draw = [&cells] { return cells[size_t(RandomHelpers::GetRandom(int(cells.size())))]; };
    while (UI_EventBoard* board = self.TryGet()) {
        elapsed += Time::deltaTime();
        // At most one jump is made per frame, so at 60 frames a second the first few steps,
        // shorter than a frame, come one per frame.
        if (elapsed >= step) {
            duration += elapsed;
            elapsed = 0;
            step *= StepGrowth;
            int jump = -1;
            if (duration < TIME_MAX) {
                jump = draw();
                while (cells.size() > 1 && jump == prev)
                    jump = draw();
            } else if (prev != target) {
                board->SetRouletteEffectPos(target);
                co_return;
            } else {
                std::vector<int> others;
                std::copy_if(cells.begin(), cells.end(), std::back_inserter(others),
                             [target](int c) { return c != target; });
                if (others.empty()) {
                    board->SetRouletteEffectPos(target);
                    co_return;
                }
                jump = others[size_t(RandomHelpers::GetRandom(int(others.size())))];
            }
            board->SetRouletteEffectPos(jump);
            prev = jump;
            SoundManager::Instance().AudioPlay("roulette", 0);
        }
        co_await WaitFrame{};
    }
}

void UI_EventBoard::UIOn_Make() {
    UI_Control::Instance().UIOn_SeasonEvent_Shop();
}

void UI_EventBoard::UIOn_Guide() {
    GameExtensions::SetSeasonEventGuideView(true);
    OpenGuide();
}

void UI_EventBoard::OnCloseUI() {
    StopCoroutine(timeFlowCoroutine);
    // Also frees the input if the screen closes in the middle of a roll.
    StopRoll();
    // The dot mark goes out only if no roll, free or paid, was found on offer since the flag was
    // last cleared; the dice board clears it on opening.
    if (!isEnableToday)
        if (UI_Stage* hud = UI_Stage::Instance()) hud->SetDotMarkOffSeasonEvent();
}

} // namespace mb
