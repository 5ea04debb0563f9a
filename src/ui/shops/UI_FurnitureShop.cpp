/*
 * Sells the day's furniture and lets the player replace the selection by spending a restock charge
 * plus a price. The goods come from ltGoodsFurniture in the player's data, where a negative number
 * marks a sold piece, and the charges are the _currentValue of the work found under WorkIndex.
 * OnStartUI draws the shop and starts two one-second loops: one shows the time to the next day,
 * the other counts down to the play-point button and sets readyAdsOn. Buying and restocking end in
 * ShowUI, which draws again from that shared data.
 */
#include "ui/shops/UI_FurnitureShop.h"

#include "economy/AdTickets.h"
#include "economy/Currencies.h"
#include "economy/FurnitureStock.h"
#include "economy/Purchases.h"
#include "economy/RewardTitles.h"
#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/Process.h"
#include "foundation/RandomHelpers.h"
#include "foundation/Singleton.h"
#include "foundation/TimeTexts.h"
#include "foundation/TimedActions.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defMoneyType.h"
#include "foundation/defRewardType.h"
#include "stage/WorkRegistry.h"
#include "state/KeyWriters.h"
#include "state/LocalSave.h"
#include "state/PlayerState.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenExtensions.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/hud/UI_Stage.h"
#include "ui/shops/ShopGoods.h"

namespace mb {
namespace {

const RegisterComponent<UI_FurnitureShop>
    registration("UI_FurnitureShop", {{"OnStartUI", &UI_FurnitureShop::OnStartUI},
                                      {"OnCloseUI", &UI_FurnitureShop::OnCloseUI},
                                      {"RefreshUI", &UI_FurnitureShop::RefreshUI},
                                      {"BuyNow", &UI_FurnitureShop::BuyNow},
                                      {"OnClickRefresh", &UI_FurnitureShop::OnClickRefresh},
                                      {"OnClickCoin", &UI_FurnitureShop::OnClickCoin},
                                      {"OnClickAds", &UI_FurnitureShop::OnClickAds},
                                      {"OnClickBlack", &UI_FurnitureShop::OnClickBlack},
                                      {"UIOn_Catalog", &UI_FurnitureShop::UIOn_Catalog},
                                      {"UIOn_Sell", &UI_FurnitureShop::UIOn_Sell},
                                      {"UIOn_Guide", &UI_FurnitureShop::UIOn_Guide},
                                      {"OnClickCurrentValueInit", &UI_FurnitureShop::OnClickCurrentValueInit},
                                      {"OnClickClose", &UI_FurnitureShop::OnClickClose}});

using ShopGoods::SetText;
using ShopGoods::Show;

// Set in LocalSave when the shop is first closed by the player's own leaving, and deleted by
// OnClickCurrentValueInit.
constexpr const char* GuideFlag = "furnitureShopGuide";
constexpr int TitleY = 660;
constexpr float ItemSpan = 235;
// Shopkeeper lines: the greeting, small talk (2 to 4), thanks (5 or 6), and no restock left.
constexpr int Greeting = 0, SmallTalk = 1, Thanks = 2, NoCharge = 3;
constexpr float NoChargeWait = 3;
// Parts by position: a goods item, the restock popup, its paid button, the play-point button.
constexpr int ItemIcon = 0, ItemName = 1, ItemPrice = 2;
constexpr int PopupMessage = 0, PopupPaid = 1, PopupAds = 2, PopupChances = 5;
constexpr int PaidPrice = 0, PaidIcon = 2;
constexpr int AdsPrice = 0, AdsCount = 1, AdsFace = 2, AdsTicket = 4, AdsIcon = 5;
// The restock button's caption, and the rims its word takes on the blue face and on the grey one.
constexpr int RestockCaption = 2;
constexpr Color BlueRim = Rgb255(44, 96, 150), GreyRim = Rgb255(111, 102, 100);
constexpr Vec3 AdsPriceSpot{18, -2, 0};

using ScreenParts::ComponentOf;

// Passes null through, as its callers nest these lookups and any part of the layout may be absent.
GameObject* ChildOf(GameObject* parent, int index) {
    return parent ? parent->TryGetChild(index) : nullptr;
}

GameData& Data() {
    return PlayerState::Instance().mGameData;
}

// Null if the sheet has no such row; the popup then shows an empty price and OnClickCoin just
// closes it.
const Entity_Shop::Param* RestockAsset() {
    return AssetManager::Instance().asset_shop.list.Find(UI_FurnitureShop::RestockRow);
}

int PlayPointPrice() {
    return Singleton<BALANCE>::Instance().UseAds_PlayPoint;
}

} // namespace

void UI_Control::UIOn_FurnitureShop() {
    Open(eGUISetID::FurnitureShop);
}

void UI_Control::UIOn_FurnitureShopGuide() {
    Open(eGUISetID::FurnitureShopGuide);
}

void UI_FurnitureShop::Awake() {
    // Keeps the sheet's order, which decides the order of the items on the shelf and so which of
    // the day's goods each one shows.
    for (const Entity_Shop::Param* row : AssetManager::Instance().asset_shop.list)
        if (row->rewardType == defRewardType::FURNITURE) shopList.push_back(row);
    myWork = WorkRegistry::Instance().GetWork(WorkIndex);
    GameObject* popup = refreshPopup.TryGet();
    bt_ads = ChildOf(popup, PopupAds);
    // Looked up inside bt_ads, so it must follow the line that finds the button.
    lb_num = ComponentOf<Label>(ChildOf(bt_ads.TryGet(), AdsCount));
    int children = gameObject().childCount();
    if (GameObject* last = children > 0 ? gameObject().TryGetChild(children - 1) : nullptr)
        if (last->GetComponent<Label>()) last->SetActive(false);
    if (GameObject* model = itemPrefab.TryGet()) model->SetActive(false);
}

void UI_FurnitureShop::OnStartUI() {
    // The place may have been stored and built again since the last visit.
    myWork = WorkRegistry::Instance().GetWork(WorkIndex);
    if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->ShowTitleOn("FURNITURE SHOP", Localization::Get("title_build111"), TitleY, false);
        hud->ShowFullMoneyUI(true);
    }
    // Any loop from an earlier opening is stopped first, or two would write to the same label.
    StopCoroutine(timeFlowCoroutine);
    timeFlowCoroutine = StartCoroutine(TimeFlowRefresh(this), "UI_FurnitureShop.TimeFlowRefresh");
    StopCoroutine(coTimeFlow);
    coTimeFlow = StartCoroutine(TimeFlow(this), "UI_FurnitureShop.TimeFlow");
    Show(refreshPopup.TryGet(), false);
    // Has to run before firstVisit is cleared below, since it picks the greeting by that flag.
    ShowUI(false);
    // Frees the restock button in case the shop was left during the no-charge wait.
    isClick = false;
    firstVisit = false;
}

void UI_FurnitureShop::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->ShowFullMoneyUI(false);
        hud->ShowTitleOff();
    }
    // Being closed by another screen does not count as a finished visit, so the guide flag is left
    // unset then. A flag already set is not written again.
    if (!UI_Control::Instance().IsClosedByOther(eGUISetID::FurnitureShop) &&
        !LocalSave::GetBool(GuideFlag, false))
        LocalSave::SetBool(GuideFlag, true);
    StopCoroutine(timeFlowCoroutine);
    StopCoroutine(coTimeFlow);
    timeFlowCoroutine = {};
    coTimeFlow = {};
}

void UI_FurnitureShop::OnClickClose() {
    UI_Control::Instance().CloseUI(eGUISetID::FurnitureShop);
}

// Restocks left. A place that is not built, or has no data, counts as none, so callers need no
// check of their own.
int UI_FurnitureShop::Charges() const {
    return myWork && myWork->_data ? myWork->_data->_currentValue : 0;
}

// Makes the items on the first call and afterwards only refreshes them, so the number of items
// stays as it was when they were made.
void UI_FurnitureShop::ShowFurniture() {
    GameObject* root = itemRoot.TryGet();
    GameObject* model = itemPrefab.TryGet();
    if (!root) return;
    if (root->childCount() == 0 && model) {
        int total = int(shopList.size());
        for (int n = 0; n < total; ++n) {
            GameObject* copy = GameObject::Instantiate(*model, root);
            copy->SetActive(true);
            copy->SetLocalPosition(GuiHelpers::SetIconArrayPosX(total, n, ItemSpan));
            ButtonHelper* id = copy->GetComponent<ButtonHelper>();
            if (!id) id = copy->AddComponent<ButtonHelper>();
            // The id is the shop row's index, used below to find the row again and by BuyNow to
            // learn what was pressed.
            id->id = shopList[size_t(n)]->index;
            ListRows::OnClick(copy, *this, &UI_FurnitureShop::BuyNow);
        }
    }
    const auto& today = Data().ltGoodsFurniture;
    AssetManager& assets = AssetManager::Instance();
    for (int n = 0; n < root->childCount(); ++n) {
        GameObject* item = root->TryGetChild(n);
        const ButtonHelper* id = ComponentOf<ButtonHelper>(item);
        const Entity_Shop::Param* row = id ? assets.asset_shop.list.Find(id->id) : nullptr;
        // With fewer goods today than items, the surplus items are left as they are.
        if (!row || n >= int(today.size())) continue;
        // The sign only marks a sale, so it is dropped for the lookup: -12 is furniture 12,
        // already sold.
        const Entity_Furniture::Param* piece = assets.asset_furniture.list.Find(std::abs(today[size_t(n)]));
        Sprite* icon = ComponentOf<Sprite>(ChildOf(item, ItemIcon));
        if (piece) {
            if (icon) {
                icon->SetAtlas(GameExtensions::Atlas(*piece));
                icon->SetSprite(piece->resName);
            }
            SetText(
                ComponentOf<Label>(ChildOf(item, ItemName)),
                RewardTitles::Instance().GetRewardTitle(defRewardType::FURNITURE, piece->index, false).first);
        }
        GameObject* area = ChildOf(item, ItemPrice);
        Label* price = ComponentOf<Label>(ChildOf(area, 0));
        if (piece) SetText(price, NumberTexts::Instance().GetMoneyCost(defMoneyType::COIN, piece->cost));
        // The sold mark is read at the row's own slotIndex, checked against the list's size; a
        // slot outside the list counts as unsold.
        bool sold =
            row->slotIndex >= 0 && row->slotIndex < int(today.size()) && today[size_t(row->slotIndex)] < 0;
        if (icon) icon->GrayScale(sold);
        // The sold mark and the price share one area, so exactly one of them is shown.
        Show(ChildOf(area, 1), sold);
        Show(price ? &price->gameObject() : nullptr, !sold);
    }
}

// Redraws the goods, the shopkeeper's line and the restock button. _buy is true only after a
// purchase and wins over the first-visit greeting.
void UI_FurnitureShop::ShowUI(bool _buy) {
    ShowFurniture();
    SetDialogue(_buy ? Thanks : firstVisit ? Greeting : SmallTalk);
    GameObject* button = refreshButton.TryGet();
    // Without charges the button turns grey but still takes presses, which OnClickRefresh answers
    // with the no-charge line.
    bool none = Charges() < 1;
    if (Sprite* face = ComponentOf<Sprite>(ChildOf(button, 0)))
        face->SetSprite(none ? "button_gray" : "button_blue");
    if (Sprite* icon = ComponentOf<Sprite>(ChildOf(button, 1))) icon->GrayScale(none);
    if (GameObject* caption = ChildOf(button, RestockCaption))
        if (Label* word = caption->GetComponentInChildren<Label>())
            word->outlineColor = none ? GreyRim : BlueRim;
}

void UI_FurnitureShop::SetDialogue(int _state) {
    int line;
    switch (_state) {
    case Greeting:
        line = 1;
        break;
    case SmallTalk:
        line = 2 + RandomHelpers::GetRandom(3);
        break;
    case Thanks:
        line = 5 + RandomHelpers::GetRandom(2);
        break;
    case NoCharge:
        line = 7;
        break;
    default:
        return;
    }
    SetText(dialogueLabel.TryGet(), Localization::Get("dialogue_furnitureShop" + std::to_string(line)));
}

void UI_FurnitureShop::BuyNow() {
    const Entity_Shop::Param* row = AssetManager::Instance().asset_shop.list.Find(ShopGoods::PressedId());
    if (!row) return;
    // Rows with duration -1 are refused here once bought; other rows go straight to Purchase.
    if (row->duration == -1 && Purchases::Instance().IsAlreadyPurchase(row->index)) {
        if (UI_Stage* hud = UI_Stage::Instance())
            hud->ShowMsg(Localization::Get("msg_alreadyPurchase"), false, -1);
        return;
    }
    Ref<UI_FurnitureShop> self = this;
    Purchases::Instance().Purchase(*row,
                                   [self] {
                                       // The purchase may finish after the shop has gone, so the
                                       // shop is looked up through its Ref before the thanks are
                                       // shown.
                                       if (UI_FurnitureShop* shop = self.TryGet()) shop->ShowUI(true);
                                   },
                                   {});
}

// With a charge left it opens the restock popup, filled in before it is shown. With none it plays
// the no-charge line for three seconds, and isClick ignores further presses so that waits do not
// pile up.
void UI_FurnitureShop::OnClickRefresh() {
    if (isClick) return;
    if (Charges() > 0) {
        RefreshPopupSetting();
        ShowAdsButton();
        Show(refreshPopup.TryGet(), true);
        return;
    }
    isClick = true;
    SetDialogue(NoCharge);
    Ref<UI_FurnitureShop> self = this;
    TimedActions::Instance().DoDelayAction(
        "OnClickRefresh",
        [self] {
            if (UI_FurnitureShop* shop = self.TryGet()) {
                // Small talk comes back before the button is freed, so the next press starts from
                // the normal line.
                shop->SetDialogue(SmallTalk);
                shop->isClick = false;
            }
        },
        Process::WaitSeconds(NoChargeWait));
}

// Fills the parts of the popup that do not depend on the countdown; ShowAdsButton does the rest
// and is called straight after.
void UI_FurnitureShop::RefreshPopupSetting() {
    GameObject* popup = refreshPopup.TryGet();
    if (!popup) return;
    SetText(ComponentOf<Label>(ChildOf(popup, PopupMessage)), Localization::Get("msg_restock"));
    GameObject* paid = ChildOf(popup, PopupPaid);
    const Entity_Shop::Param* restock = RestockAsset();
    SetText(ComponentOf<Label>(ChildOf(paid, PaidPrice)), restock ? std::to_string(restock->cost) : "");
    if (Sprite* icon = ComponentOf<Sprite>(ChildOf(paid, PaidIcon))) icon->SetSprite("icon_gem_s");
    GameObject* ads = bt_ads.TryGet();
    if (GameObject* icon = ChildOf(ads, AdsIcon)) {
        icon->SetActive(true);
        if (Sprite* sprite = icon->GetComponent<Sprite>()) sprite->SetSprite("icon_point");
    }
    if (GameObject* price = ChildOf(ads, AdsPrice)) price->SetLocalPosition(AdsPriceSpot);
    SetText(ComponentOf<Label>(ChildOf(popup, PopupChances)),
            Localization::Get("msg_remainingChances") + " : " + std::to_string(Charges()));
}

// Sets when the play-point button becomes ready. With no charge left that is the next day and the
// button is made unready; otherwise it is the work's last target time plus its completeTime. With
// a last target of 10:00:00 and a completeTime of 600, that is 10:10:00.
void UI_FurnitureShop::CalculateNextTime() {
    if (!myWork || !myWork->_data) return;
    if (Charges() < 1) {
        nextTime = GameExtensions::GetTomorrowTime();
        readyAdsOn = false;
        return;
    }
    // Without an asset the wait is zero, so the last target time itself is used.
    int wait = myWork->_asset ? myWork->_asset->completeTime : 0;
    nextTime = myWork->_data->_lastTargetTime + TimeSpan::FromSeconds(wait);
}

void UI_FurnitureShop::ShowAdsButton() {
    // Comes first because it may clear readyAdsOn, which decides the colours and labels below.
    CalculateNextTime();
    GameObject* ads = bt_ads.TryGet();
    Label* price = ComponentOf<Label>(ChildOf(ads, AdsPrice));
    Label* ticket = ComponentOf<Label>(ChildOf(ads, AdsTicket));
    Label* count = lb_num.TryGet();
    SetText(price, std::to_string(PlayPointPrice()));
    Color rim = readyAdsOn ? ViewColors::GreenFontEffect : ViewColors::DisableFontEffect;
    if (readyAdsOn) {
        int tickets = AdTickets::Instance().GetCurrentAdsTicketCount_Total();
        // The price and the ticket label take turns: one ticket or more hides the price and shows
        // the ticket count.
        Show(price ? &price->gameObject() : nullptr, tickets < 1);
        Show(ticket ? &ticket->gameObject() : nullptr, tickets >= 1);
        if (tickets >= 1) ScreenExtensions::SetAdsTicketText(ticket, tickets, false);
        // Clears the last countdown text, as TimeFlow stops writing to this label once the button
        // is ready.
        SetText(count, "");
    } else {
        // The count label is not touched here, because TimeFlow writes the remaining time into it
        // each second.
        Show(price ? &price->gameObject() : nullptr, true);
        Show(ticket ? &ticket->gameObject() : nullptr, false);
    }
    if (Sprite* face = ComponentOf<Sprite>(ChildOf(ads, AdsFace)))
        face->SetSprite(readyAdsOn ? "button_green" : "button_gray");
    if (price) price->outlineColor = rim;
    if (count) count->outlineColor = rim;
}

// The one path for both kinds of payment. If the money cannot be taken, no charge is used and the
// goods stay; the popup closes either way.
void UI_FurnitureShop::Restock(int moneyType, int amount) {
    // ConsumeMoney is given the change in money, so a price of 30 goes in as -30.
    if (Currencies::Instance().ConsumeMoney(moneyType, -amount, true)) {
        // Lowered before SaveWorkData, so that the saved work already has one charge less.
        if (myWork && myWork->_data) myWork->_data->_currentValue -= 1;
        KeyWriters::Instance().SaveWorkData();
        // Must come before ShowUI, which draws from the day's goods.
        FurnitureStock::Instance().RefreshDailyFurniture();
        ShowUI(false);
    }
    Show(refreshPopup.TryGet(), false);
}

void UI_FurnitureShop::OnClickCoin() {
    const Entity_Shop::Param* restock = RestockAsset();
    if (!restock) {
        Show(refreshPopup.TryGet(), false);
        return;
    }
    // The currency comes from the restock row, whatever the method's name says.
    Restock(restock->costType, restock->cost);
}

void UI_FurnitureShop::OnClickAds() {
    Restock(defMoneyType::PLAY_POINT, PlayPointPrice());
}

void UI_FurnitureShop::OnClickBlack() {
    Show(refreshPopup.TryGet(), false);
}

void UI_FurnitureShop::UIOn_Catalog() {
    UI_Control::Instance().UIOn_FurnitureShopCatalog();
}

void UI_FurnitureShop::UIOn_Sell() {
    UI_Control::Instance().UIOn_FurnitureShopSell();
}

void UI_FurnitureShop::UIOn_Guide() {
    UI_Control::Instance().UIOn_FurnitureShopGuide();
}

void UI_FurnitureShop::OnClickCurrentValueInit() {
    LocalSave::DeleteKey(GuideFlag);
    // Puts the charges back to the work's maximum; the redraw below then gives the restock button
    // its blue face.
    if (myWork && myWork->_data && myWork->_asset) myWork->_data->_currentValue = myWork->_asset->maxValue;
    ShowUI(false);
}

Routine UI_FurnitureShop::TimeFlowRefresh(Ref<UI_FurnitureShop> shop) {
    // Worked out once as the loop starts, so a new target needs a new start, which OnStartUI gives
    // on each opening.
    DateTime target = GameExtensions::GetTomorrowTime();
    // The shop is fetched anew after each wait, because it may have been destroyed in between; the
    // loop ends by itself then.
    while (UI_FurnitureShop* live = shop.TryGet()) {
        if (Label* label = live->remainTimeLabel.TryGet())
            label->SetText(TimeTexts::Instance().GetTimeStringMinute2(ShopGoods::SecondsUntil(target) / 60));
        co_await *Process::WaitSeconds(1);
    }
}

// Counts down to nextTime while the play-point button is not ready. Once it is ready the loop
// idles but keeps running, so the countdown resumes if readyAdsOn is cleared later.
Routine UI_FurnitureShop::TimeFlow(Ref<UI_FurnitureShop> shop) {
    while (UI_FurnitureShop* live = shop.TryGet()) {
        if (!live->readyAdsOn) {
            // The wait is measured in 64 bits and held within an int, so the smallest date reads
            // as long past rather than wrapping round.
            live->remainSecond = ShopGoods::SecondsUntil(live->nextTime);
            SetText(live->lb_num.TryGet(),
                    TimeTexts::Instance().GetTimeString2(std::max(0, live->remainSecond)));
            // Zero itself still counts as waiting, so the button turns ready on the first pass
            // below it.
            if (live->remainSecond < 0) {
                // Set before ShowAdsButton, which draws by this flag. If no charge is left,
                // CalculateNextTime clears it again in that call and the countdown goes on towards
                // the next day.
                live->readyAdsOn = true;
                live->ShowAdsButton();
            }
        }
        co_await *Process::WaitSeconds(1);
    }
}

} // namespace mb
