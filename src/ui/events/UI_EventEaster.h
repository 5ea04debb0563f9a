#pragma once
#include "ui/events/UI_EventSeasonFree.h"

namespace mb {

// Easter: the eggs the cats bring buy the season's rewards, as in the free season's shop, with a
// shortcut beside an event place (to dress the festival place) or a lamp (to the themes), and two
// goods of the shop: the daily egg basket and the friend chick.
class UI_EventEaster : public UI_EventSeasonFree {
public:
    Ref<GameObject> bt_purchase_daily, bt_purchase_friend;
    MB_FIELDS_OF(UI_EventEaster, UI_EventSeasonFree, MB_FIELD(bt_purchase_daily),
                 MB_FIELD(bt_purchase_friend))

    void ShowUI() override;
    void UIOn_EventPlace();
    void UIOn_Theme();
    void PurchaseDaily();
    void PurchaseFriendChick();

protected:
    std::string PriceText(const Entity_SeasonEvent::Param& row) const override;
    float IconSize(int rewardType) const override;
    void FillExtra(Entry& entry, const Entity_SeasonEvent::Param& row) override;
    void ShowPoints() override;
    eGUISetID ScreenId() const override { return eGUISetID::SeasonEvent_Easter; }
    // It opens in a season that has ended too: only buying checks the season.
    bool ClosesWhenInactive() const override { return false; }
    void OpenGuide() override;
};

} // namespace mb
