#pragma once
#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/widgets/Label.h"
#include "ui/events/UI_EventCommon.h"
#include "ui/framework/UIWrapContent.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace mb {

// What the season's board games share: the list of round rewards beside the board, the currency
// count, the clocks to midnight and to the season's end, the free roll of the day and the few paid
// rolls with their price and one-minute pause, and what a roll wins: granted, then announced one
// toast at a time.
//
// A paid roll is only started while the play points cover its price, and the price is taken as the
// roll lands, before anything is won; so a roll cut short never pays out unpaid, and a roll whose
// price can no longer be taken wins nothing.
//
// A board derives from it, lists these fields first (MB_FIELDS_OF), registers with Handlers<T>()
// and writes its own roll routine from the steps below: StartRoll, TakeRollPrice, CountRoll,
// GrantPrizes, the Spin and the Notices, EndRoll.
class UI_EventBoard : public UI_EventCommon {
public:
    // Seconds the highlight runs over the board before it may land.
    static constexpr float TIME_MAX = 5.0f;
    // Copies of the round-reward row the list recycles.
    static constexpr int RoundRowCopies = 6;

    Ref<UIWrapContent> wrapContent;
    Ref<Label> cherryblossomCount, remainTimeLabelTotal, roundLabel;
    Ref<GameObject> freeBtn, adsBtn, set_purchase_daily;
    // White stands for the buttons' default look.
    Color activeFontColor = Color::White(), deactiveFontColor = Color::White(),
          activeButtonColor = Color::White(), deactiveButtonColor = Color::White();
    MB_FIELDS_OF(UI_EventBoard, UI_EventCommon, MB_FIELD(wrapContent), MB_FIELD(cherryblossomCount),
                 MB_FIELD(remainTimeLabelTotal), MB_FIELD(roundLabel), MB_FIELD(freeBtn), MB_FIELD(adsBtn),
                 MB_FIELD(set_purchase_daily), MB_FIELD(activeFontColor), MB_FIELD(deactiveFontColor),
                 MB_FIELD(activeButtonColor), MB_FIELD(deactiveButtonColor))

    // One thing a roll wins. A cell prize comes from the board itself; the others are round rewards.
    struct Prize {
        int rewardType = 0;
        int rewardValue = 0;
        bool cell = false;
        bool operator==(const Prize&) const = default;
    };
    // Which prizes of the event currency are added up into one grant and pass without a toast; with
    // Apart nothing is added up: every prize is granted by itself, in order, and the currency's pass
    // without a toast.
    enum class CurrencyPrizes { CellsOnly, All, Apart };

    Ref<Label> ads_btn_num;
    int eventIndex = -1;
    bool isFreeClick = false, isAdsClick = false, readyAdsOn = false, isEnableToday = false;
    // The minimum date until the first paid roll of this screen object.
    DateTime lastTargetTime{}, nextTime{};
    // Whole seconds to nextTime, negative once it has passed; 64 bits, as the first pause is counted
    // from the minimum date.
    int64_t remainSecond = 0;
    std::deque<Prize> rewardQueue;

    void OnCloseUI() override;
    void RefreshUI() override { ShowUI(); }
    virtual void OnClickRollDice_free();
    virtual void OnClickRollDice_ads();
    virtual void ShowRoundReward() = 0;
    virtual void ShowSlotReward() = 0;
    // Boards that sell nothing of their own leave it empty.
    virtual void PurchaseDaily() {}
    void UIOn_Make();
    void UIOn_Guide();

    // The handlers every board answers by name, and its own after them.
    template <class T>
    static std::vector<typename RegisterComponent<T>::MethodEntry>
    Handlers(std::vector<typename RegisterComponent<T>::MethodEntry> own = {}) {
        std::vector<typename RegisterComponent<T>::MethodEntry> all{
            {"OnClickRollDice_free", &T::OnClickRollDice_free},
            {"OnClickRollDice_ads", &T::OnClickRollDice_ads},
            {"ShowRoundReward", &T::ShowRoundReward},
            {"ShowSlotReward", &T::ShowSlotReward},
            {"UIOn_Make", &T::UIOn_Make},
            {"UIOn_Guide", &T::UIOn_Guide},
            {"PurchaseDaily", &T::PurchaseDaily}};
        all.insert(all.end(), own.begin(), own.end());
        return UI_EventCommon::Handlers<T>(all);
    }

    // The price of a paid roll, in play points.
    static int RollPrice();
    // Grants one prize; only a fish may go to the mailbox, so a full pond keeps it.
    static void GrantPrize(int rewardType, int rewardValue);
    // Grants the queue in order. Event-currency prizes the rule counts are added up into one grant,
    // queued last; the others stay in their order. With Apart the queue is granted as it stands.
    static std::deque<Prize> GrantPrizes(std::deque<Prize> queue, CurrencyPrizes rule);
    // Whole seconds from now to target, cut toward zero; in 64 bits, so a target from the minimum
    // date reads far in the past.
    static int64_t SecondsUntil(DateTime target);

protected:
    void Awake() override;

    // Reads the season record, its schedule row and index; the board adds its own rows.
    void Initialize() override;
    // The list's length at this opening, and its filling.
    void SetRoundListLength(int count);
    virtual void SetRoundRewardData(GameObject& row, int wrapIndex, int realIndex) = 0;
    // Fills one round-reward row. show is the position of the round being played; the last row of
    // the list stands for every round past the others.
    void FillRoundRow(GameObject& row, int realIndex, int show, int count, int rewardType, int rewardValue);
    // The round-reward row's done look: its mark, white number and hidden plate.
    static void ShowRoundRowDone(GameObject& row, bool done);
    void SetRoundLabel(int round);

    // The refresh every board makes after opening and after a purchase.
    void RefreshBoardParts();
    void SetEventGoodsCount();
    void SetPurchaseButtons();
    void ResetLock();
    void SetRollButton();
    void ShowAdsButton();
    void SetAdsButtonText();
    void CalculateNextTime();
    // The day's and the season's clocks and the paid roll's pause, restarted.
    void StartTimeFlow();

    // Whether a free roll may start now: the season runs, no roll runs, today's is unused.
    bool CanRollFree() const;
    // The paid roll's press: true when a paid roll may start now. With too few play points it shows
    // the shortage toast and answers false, whether or not the pause has passed.
    bool CanRollPaid();
    // Marks the roll running, notes the paid roll's time, locks input and starts the board's roll.
    void StartRoll(bool free);
    virtual Routine RollRoutine() = 0;
    // Takes the paid roll's price as it lands; false (and the shortage toast) when the points no
    // longer cover it. A free roll costs nothing.
    bool TakeRollPrice();
    void CountRoll();
    // Ends a roll: input back, both buttons and the count shown afresh.
    void EndRoll();
    void StopRoll();

    // Puts the highlight on a cell (0-based); any other number hides it.
    virtual void SetRouletteEffectPos(int) {}
    // The highlight runs over cells, slower and slower, for TIME_MAX seconds from startDuration, and
    // lands on target. It never stands on one cell twice in a row.
    static Routine Spin(Ref<UI_EventBoard> self, std::vector<int> cells, int target, float startDuration);
    // The toasts of the queue in order; input is free while each one is up.
    static Routine Notices(Ref<UI_EventBoard> self, CurrencyPrizes rule);
    // Waits frame by frame until no popup is open.
    static Routine WaitPopupClosed();

    // The guide of this board for the running season.
    virtual void OpenGuide() = 0;
    static bool IsQuietCurrency(const Prize& prize, CurrencyPrizes rule);

    RoutineHandle rollRoutine;

private:
    static Routine TimeFlow(Ref<UI_EventBoard> self, DateTime tomorrow, DateTime seasonEnd);
    // The outline for a button in its active or used look.
    Color OutlineColor(bool active) const;
    void StyleButtonFace(GameObject& button, bool active, bool tintWhenActive);
};

} // namespace mb
