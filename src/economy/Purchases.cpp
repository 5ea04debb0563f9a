/*
 * Sells shop rows, keeps the purchase records and answers what the player owns or can still buy.
 * Purchase picks a path by cost and reward type, asks for confirmation, and takes the payment
 * inside the confirmed callback. Advertisement, monthly and package rows then go through
 * PurchaseSuccess, which records the purchase, runs its side effect, hands out the goods and
 * refreshes the screens; other goods are granted directly in the callback. Records and owned
 * premium works are kept in the DataManager's game data, and changes to them are saved through it.
 * CheckCanBuy stores its answers by row index in check_CanBuy.
 */
#include "economy/Purchases.h"

#include "economy/FlowPort.h"
#include "economy/HudPort.h"
#include "economy/ScreenPort.h"
#include "economy/StagePort.h"
#include "economy/WorkTypes.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/PopupPort.h"
#include "foundation/Singleton.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defMoneyType.h"
#include "foundation/defRewardType.h"
#include "foundation/defShopIndex.h"
#include "state/DataManager.h"

#include <algorithm>
#include <array>

namespace mb {
namespace {

GameData& Game() {
    return DataManager::Instance().mGameData;
}

// Ownership of these two works can follow from the number of event places held, see
// IsPossessPremium_Inner.
constexpr int EventPlaceWork = 108;
constexpr int EventPlace2Work = 116;
constexpr int PremiumEventType = 4;
constexpr int KittyHouseStandard = 402;
// Shop rows without a case of their own in RunSideEffect that make the build button show its mark.
constexpr std::array<int, 5> PaidWorkRows{101, 102, 103, 105, 106};
// Goods a player owns once: equipment, furniture, works, lamps, places, guests, music, themes,
// skins and tower props.
constexpr std::array<int, 13> UniqueGoods{5, 6, 12, 14, 15, 17, 21, 22, 26, 27, 28, 32, 201};

// The confirmation text: the question, the good's title in colour on its own line, its description.
std::string ConfirmText(const std::string& key, int rewardType, int rewardValue) {
    auto [title, description] = DataManager::Instance().GetRewardTitle(rewardType, rewardValue, false);
    return Localization::Get(key) + "\n\n[c][5599cc]" + title + "[-][/c]\n" + description;
}

} // namespace

// The callbacks run after this method has returned, so they capture copies of the row's values and
// not the row itself. The payment is tried again at that moment, and nothing is granted if it
// fails.
void Purchases::Purchase(const Entity_Shop::Param& row, std::function<void()> adsRewardCB,
                         std::function<void()> popupAction) {
    DataManager& dm = DataManager::Instance();
    // Applies to rows with a duration: with a limitCount of 1, a record whose count is 1 ends the
    // purchase without a message. A row not bought yet has no record and passes.
    if (row.duration != 0)
        if (auto record = IsAlreadyPurchase(row.index); record && record->_count >= row.limitCount) return;
    if (row.costType == defMoneyType::ADS) {
        // Spending is passed as a negative amount. The call with false comes before the question,
        // so a player short of play points sees the shortage popup instead; the call with true
        // takes the points once the player agrees.
        int price = -Singleton<BALANCE>::Instance().UseAds_PlayPoint;
        if (!dm.ConsumeMoney(defMoneyType::PLAY_POINT, price, false)) {
            GameExtensions::GetShortGoodsPopup(defMoneyType::PLAY_POINT, false, "");
            return;
        }
        int rowIndex = row.index;
        PopupPort::Current().YesNo(ConfirmText("msg_confirmBuy", row.rewardType, row.rewardIndex),
                                   [rowIndex, price, adsRewardCB] {
                                       DataManager& whole = DataManager::Instance();
                                       if (!whole.ConsumeMoney(defMoneyType::PLAY_POINT, price, true)) return;
                                       whole.PurchaseSuccess(rowIndex);
                                       if (adsRewardCB) adsRewardCB();
                                       FlowPort::Current().AdsWatchedEvent(10);
                                   });
        return;
    }
    if (row.costType == defMoneyType::CASH) {
        // Real-money goods cannot be bought in this edition: the confirmation does nothing.
        ScreenPort::Current().UIOn_PurchaseConfirm(row, [] {}, popupAction);
        return;
    }
    int costType = row.costType;
    int cost = row.cost;
    int rowIndex = row.index;
    // These rows need a purchase record, so they are completed by PurchaseSuccess. The goods
    // further down are granted without one.
    if (row.rewardType == defRewardType::MONTHLY || row.rewardType == defRewardType::PACKAGE ||
        row.rewardType == defRewardType::PACKAGE2) {
        ScreenPort::Current().UIOn_PurchaseConfirm(
            row,
            [costType, cost, rowIndex] {
                DataManager& whole = DataManager::Instance();
                if (whole.ConsumeMoney(costType, -cost, true)) whole.PurchaseSuccess(rowIndex);
            },
            popupAction);
        return;
    }
    std::string key = "msg_confirmBuy";
    int piece = -1;
    if (row.rewardType == defRewardType::FURNITURE) {
        const auto& stock = Game().ltGoodsFurniture;
        // The slot points into the daily furniture stock, where a negative entry means that the
        // piece is sold. The bounds are tested first, so a row with a bad slot gets the same
        // message instead of reading outside the list.
        if (row.slotIndex < 0 || size_t(row.slotIndex) >= stock.size() || stock[size_t(row.slotIndex)] < 0) {
            PopupPort::Current().Toast(Localization::Get("msg_alreadyPurchase"));
            return;
        }
        piece = stock[size_t(row.slotIndex)];
        // The price comes from the furniture row, since the piece in a slot changes while the shop
        // row stays the same.
        if (const auto* furniture = AssetManager::Instance().asset_furniture.list.Find(piece))
            cost = furniture->cost;
    } else if (row.rewardType == defRewardType::GOLD_TIME || row.rewardType == defRewardType::ENERGY_TIME) {
        for (int slot = 0; slot < 3; ++slot) {
            // A time ticket replaces the price when it covers exactly this duration. If
            // rewardIndex equals TicketSeconds[1] and a gold ticket is held in slot 1, the cost
            // becomes one unit of TICKET_GOLD1 + 1 and the question changes to msg_useTicket.
            // Without a ticket the row's own price stands. The three ticket types of a kind must
            // therefore have consecutive numbers, in the order of TicketSeconds.
            if (row.rewardIndex != Currencies::TicketSeconds[slot]) continue;
            bool gold = row.rewardType == defRewardType::GOLD_TIME;
            const std::vector<int>& held = gold ? Game().ticket_gold : Game().ticket_energy;
            if (held[size_t(slot)] >= 1) {
                costType = (gold ? defMoneyType::TICKET_GOLD1 : defMoneyType::TICKET_ENERGY1) + slot;
                cost = 1;
                key = "msg_useTicket";
            }
        }
    }
    int rewardType = row.rewardType, reward = row.rewardIndex + row.bonus, slotIndex = row.slotIndex;
    PopupPort::Current().YesNo(ConfirmText(key, row.rewardType, row.rewardIndex),
                               [costType, cost, rewardType, reward, piece, slotIndex, adsRewardCB] {
                                   DataManager& whole = DataManager::Instance();
                                   if (!whole.ConsumeMoney(costType, -cost, true)) return;
                                   if (rewardType == defRewardType::FURNITURE) {
                                       const auto* row =
                                           AssetManager::Instance().asset_furniture.list.Find(piece);
                                       // The slot is marked as bought only if the piece was really
                                       // added.
                                       if (whole.AddFurniture(row, true, 1))
                                           whole.BuyDailyFurniture(slotIndex);
                                   } else {
                                       whole.GetReward(rewardType, reward, true, "", false, false);
                                   }
                                   HudPort::Current().ShowMsg(Localization::Get("msg_purchase"));
                                   if (adsRewardCB) adsRewardCB();
                               });
}

void Purchases::PurchaseSuccess(int assetIndex) {
    PurchaseSuccess(AssetManager::Instance().asset_shop.list.Find(assetIndex));
}

// The record comes first, so the later steps already see the row as bought. The screens are
// refreshed after the handout to show its result, and the cloud save is requested last, when all
// changes are made. An unknown row index arrives here as null and does nothing.
void Purchases::PurchaseSuccess(const Entity_Shop::Param* row) {
    if (!row) return;
    AddPurchase(*row);
    RunSideEffect(*row);
    HandOut(*row);
    RefreshScreens();
    FlowPort::Current().CloudSaveNextFrame();
}

void Purchases::RunSideEffect(const Entity_Shop::Param& row) {
    DataManager& dm = DataManager::Instance();
    StagePort& stage = StagePort::Current();
    bool inStage = FlowPort::Current().IsStageScene();
    switch (row.index) {
    case defShopIndex::Umbrella:
        stage.ShowUmbrella(true);
        break;
    case defShopIndex::Swan:
        stage.SpawnBird();
        break;
    case defShopIndex::Mole:
        HudPort::Current().CheckMoleSell();
        break;
    case defShopIndex::Penguin:
        if (inStage) stage.SpawnPenguin();
        break;
    case defShopIndex::ElecCat:
        // Closes the instant event that offered this row and removes its mark; the search stops at
        // the first match.
        for (const Entity_InstantEvent::Param* event : AssetManager::Instance().asset_instantEvent.list)
            if (event->shopIndex == row.index) {
                dm.CompleteInstanceEvent(event->index);
                HudPort::Current().EventIconDotMarkOff_Instance(event->index);
                break;
            }
        break;
    case defShopIndex::Sloth1:
    case defShopIndex::Sloth2:
    case defShopIndex::Sloth3:
        dm.FullAdsTicketCount(nullptr);
        // An open ticket screen is shown again, because the refill has just changed what it
        // displays.
        if (ScreenPort::Current().IsOpenUI(ScreenPort::TicketAds))
            ScreenPort::Current().ShowUI(ScreenPort::TicketAds);
        if (row.index == defShopIndex::Sloth3 && inStage) HudPort::Current().RefreshUI();
        break;
    case defShopIndex::RedPanda:
        if (inStage) stage.SpawnRedpanda();
        break;
    case defShopIndex::PirateMonkey:
        if (inStage) {
            stage.SpawnPirateMonkey();
            stage.Start_Auto_Balloon();
        }
        break;
    default:
        if (std::find(PaidWorkRows.begin(), PaidWorkRows.end(), row.index) != PaidWorkRows.end())
            HudPort::Current().ShowBuildDotMark();
        break;
    }
}

// Monthly rows, packages and two of the passes have handouts of their own in the DataManager.
// Plain goods are sent by mail instead of being credited at once.
void Purchases::HandOut(const Entity_Shop::Param& row) {
    DataManager& dm = DataManager::Instance();
    switch (row.rewardType) {
    case defRewardType::MONTHLY:
        dm.HandOutMonthly(row);
        return;
    case defRewardType::PACKAGE:
    case defRewardType::PACKAGE2:
    case defRewardType::MONTHLYPASS:
    case defRewardType::EVENTPASS:
        dm.HandOutPackage(row);
        return;
    // Nothing is handed out for these two: the record written by AddPurchase stands for the
    // purchase, and the player just gets the confirmation.
    case defRewardType::MAINEVENTPASS:
    case defRewardType::TICKET_ADS:
        PopupPort::Current().Confirm(Localization::Get("msg_purchase"), "okay");
        return;
    default: {
        PopupPort::Current().Confirm(Localization::Get("msg_purchase_cash"), "okay");
        // Amount and title both include the bonus: a rewardIndex of 500 with a bonus of 50 is
        // mailed as 550.
        int value = row.rewardIndex + row.bonus;
        dm.AddMail(2, row.rewardType, value, dm.GetRewardTitle(row.rewardType, value, true).first, true);
    }
    }
}

// Does nothing outside the stage. One screen at most is redrawn, with the shops tried first, and
// the mail mark is checked last because HandOut may have added a mail.
void Purchases::RefreshScreens() {
    if (!FlowPort::Current().IsStageScene()) return;
    ScreenPort& screens = ScreenPort::Current();
    if (screens.IsOpenUI(ScreenPort::Shop))
        screens.ShowUI(ScreenPort::Shop);
    else if (screens.IsOpenUI(ScreenPort::CuriosShop))
        screens.ShowUI(ScreenPort::CuriosShop);
    else if (screens.GetOpenUICount() > 0)
        screens.RefreshMainScreen();
    HudPort::Current().CheckMail();
}

// Returns the live record, not a copy, so a change to its count changes the state. Null means not
// bought.
std::shared_ptr<PurchaseData> Purchases::IsAlreadyPurchase(int index) const {
    for (const auto& record : Game().ltPurchase)
        if (record->_assetIndex == index) return record;
    return nullptr;
}

// One record is kept for each row: buying again raises the count, while the product id and buy
// time stay those of the first purchase. This is why IsAlreadyPurchase can stop at the first
// match.
void Purchases::AddPurchase(const Entity_Shop::Param& row) {
    DataManager& dm = DataManager::Instance();
    if (auto record = IsAlreadyPurchase(row.index)) {
        record->_count += 1;
    } else {
        auto added = std::make_shared<PurchaseData>();
        added->_assetIndex = row.index;
        added->_count = 1;
        added->_productID = row.productID;
        added->_buyTime = UnbiasedTime::Instance().Now();
        Game().ltPurchase.push_back(added);
    }
    if (row.costType == defMoneyType::CASH) dm.AddVipPoint(row.vipPoint, true);
    dm.SavePurchase();
}

bool Purchases::RemovePurchase(const Entity_Shop::Param& row) {
    DataManager& dm = DataManager::Instance();
    auto record = IsAlreadyPurchase(row.index);
    if (!record) return false;
    // A count of 3 becomes 2 and the record stays; at 1 the record itself goes, so that
    // IsAlreadyPurchase finds nothing. Both branches save.
    if (record->_count > 1) {
        record->_count -= 1;
        dm.SavePurchase();
    } else {
        RemovePurchase(record);
    }
    // Stops at zero: 30 points less a row worth 50 leave 0, not -20.
    Game().vipPoint = std::max(0, Game().vipPoint - row.vipPoint);
    dm.SaveVIPPoint();
    return true;
}

void Purchases::RemovePurchase(const std::shared_ptr<PurchaseData>& record) {
    // Compares pointers, so it removes this very record and not another with equal contents.
    std::erase(Game().ltPurchase, record);
    DataManager::Instance().SavePurchase();
}

bool Purchases::IsAlreadyPurchase_MonthlyPass() const {
    return !DataManager::Instance().PurchaseDatas_MonthlyPass().empty();
}

// Refuses duplicates and indexes without a work row. As the list holds an index once,
// RemovePremiumBuild needs to erase just one entry. With save false the change stays in memory
// until a later save.
void Purchases::AddPremiumBuild(int buildAssetIndex, bool save) {
    auto& owned = Game().ltPremiumBuild;
    if (std::find(owned.begin(), owned.end(), buildAssetIndex) != owned.end()) return;
    if (!AssetManager::Instance().asset_work.list.Find(buildAssetIndex)) return;
    owned.push_back(buildAssetIndex);
    if (save) DataManager::Instance().SavePremiumBuild();
}

void Purchases::RemovePremiumBuild(int buildAssetIndex, bool save) {
    auto& owned = Game().ltPremiumBuild;
    auto it = std::find(owned.begin(), owned.end(), buildAssetIndex);
    if (it == owned.end()) return;
    owned.erase(it);
    if (save) DataManager::Instance().SavePremiumBuild();
}

// A work in the owned list counts regardless of its type; the conditions of IsPossessPremium_Inner
// are tried only after that.
bool Purchases::IsPossessPremium(const Entity_Work::Param& row) const {
    const auto& owned = Game().ltPremiumBuild;
    if (std::find(owned.begin(), owned.end(), row.index) != owned.end()) return true;
    return IsPossessPremium_Inner(row);
}

bool Purchases::IsPossessPremium(int index) const {
    const Entity_Work::Param* row = AssetManager::Instance().asset_work.list.Find(index);
    return row && IsPossessPremium(*row);
}

bool Purchases::IsPossessPremium_Inner(const Entity_Work::Param& row) const {
    bool premiumKind = row.type == WorkType::Premium ||
                       (row.type == WorkType::KittyHouse && row.index == KittyHouseStandard);
    if (row.eventType != PremiumEventType || !premiumKind) return false;
    // A row that names no needed work belongs to the player from the start.
    if (row.needWork <= 0) return true;
    const auto& works = Game().ltWorkData;
    // The needed work counts as soon as it has a record, whether it stands on the stage or in
    // storage.
    if (std::any_of(works.begin(), works.end(),
                    [&](const auto& work) { return work->_assetIndex == row.needWork; }))
        return true;
    size_t places = Game().ltEventPlace.size();
    // With one event place held, EventPlaceWork is owned and EventPlace2Work is not; the second
    // place unlocks both.
    if (row.index == EventPlace2Work) return places > 1;
    if (row.index == EventPlaceWork) return places >= 1;
    return false;
}

void Purchases::CheckCanBuy(const Entity_Shop::Param& row) {
    bool answer;
    if (row.rewardType == defRewardType::PACKAGE || row.rewardType == defRewardType::PACKAGE2) {
        auto contents = DataManager::Instance().UnpackPackage(row);
        // One good that cannot be bought blocks the whole package, so a player is not sold a
        // unique item again inside it. A package without contents passes.
        answer = std::all_of(contents.begin(), contents.end(), [&](const Entity_Package::Param* package) {
            return CanBuyReward(package->rewardType, package->rewardValue, package->subIndex);
        });
    } else {
        answer = CanBuyReward(row.rewardType, row.rewardIndex, row.subIndex);
    }
    check_CanBuy[row.index] = answer;
}

bool Purchases::GetCanBuy(const Entity_Shop::Param& row) {
    // Worked out again on each call, since a purchase made in between may have changed the answer;
    // the stored value is overwritten.
    CheckCanBuy(row);
    return check_CanBuy[row.index];
}

bool Purchases::CanBuyReward(int rewardType, int rewardValue, const std::string& subIndex) const {
    if (GameExtensions::IsMoneyType(rewardType)) return true;
    int subType = GameExtensions::GetSubRewardType(rewardType);
    // A type with a sub type stands for a list of goods in subIndex, and rewardValue is not used.
    // For "3,7" the goods 3 and 7 are checked one by one and both must be buyable. Parts that are
    // not numbers are skipped.
    if (subType != -1) {
        bool all = true;
        size_t start = 0;
        // The bound includes the size itself: after a trailing comma start equals the size, where
        // substr still gives an empty part. Beyond that it would throw.
        while (start <= subIndex.size()) {
            size_t comma = subIndex.find(',', start);
            std::string part =
                subIndex.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (auto value = Rewards::ParseInt(part)) all = all && CanBuyReward(subType, *value, "");
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        return all;
    }
    // Goods owned once are refused when already held. Types that are neither money, lists nor in
    // UniqueGoods can be bought again without limit here.
    if (std::find(UniqueGoods.begin(), UniqueGoods.end(), rewardType) != UniqueGoods.end()) {
        return !DataManager::Instance().IsOwnItem(rewardType, rewardValue, -1);
    }
    return true;
}

} // namespace mb
