#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/sheets/Entity_Shop.h"
#include "foundation/sheets/Entity_Work.h"
#include "state/records/PurchaseData.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace mb {

// Buying a shop row: the buy limit, how the row is paid (its currency, play points for rows that
// once cost an advertisement, a time ticket in stock), the player's confirmation and the goods.
// Rows that stand for packages, passes or lasting goods are completed by PurchaseSuccess, whose
// record is what owning a pass, a paid work or an upgrade means elsewhere.
class Purchases : public MethodGroup<Purchases> {
public:
    void Purchase(const Entity_Shop::Param& row, std::function<void()> adsRewardCB,
                  std::function<void()> popupAction);
    void PurchaseSuccess(const Entity_Shop::Param* row);
    void PurchaseSuccess(int assetIndex);
    std::shared_ptr<PurchaseData> IsAlreadyPurchase(int index) const;
    void AddPurchase(const Entity_Shop::Param& row);
    bool RemovePurchase(const Entity_Shop::Param& row);
    void RemovePurchase(const std::shared_ptr<PurchaseData>& record);
    bool IsAlreadyPurchase_MonthlyPass() const;

    void AddPremiumBuild(int buildAssetIndex, bool save);
    void RemovePremiumBuild(int buildAssetIndex, bool save);
    bool IsPossessPremium(const Entity_Work::Param& row) const;
    bool IsPossessPremium(int index) const;
    bool IsPossessPremium_Inner(const Entity_Work::Param& row) const;

    // Whether a row can still be bought, answered afresh each time, so an owned good is not sold
    // again after its purchase.
    void CheckCanBuy(const Entity_Shop::Param& row);
    bool IsExistCanBuy(const Entity_Shop::Param& row) const { return check_CanBuy.count(row.index) != 0; }
    bool GetCanBuy(const Entity_Shop::Param& row);
    bool CanBuyReward(int rewardType, int rewardValue, const std::string& subIndex) const;

    std::map<int, bool> check_CanBuy;

protected:
    void ResetPurchases() { check_CanBuy.clear(); }

private:
    void RunSideEffect(const Entity_Shop::Param& row);
    void HandOut(const Entity_Shop::Param& row);
    void RefreshScreens();
};

} // namespace mb
