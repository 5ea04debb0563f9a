#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "foundation/sheets/Entity_CatGift.h"

#include <vector>

namespace mb {

class Button;
class Label;
class UIWrapContent;

// What a cat's gift may hold: a page that tells of cat gifts, shown the first time, and the list
// of what gifts hold: one of each common kind, and every limited gift marked as owned or not yet.
// The screen cat stands over the list.
class UI_GuideCatGift : public Component {
public:
    // Cells per common row, and common rows made; limited items made.
    static constexpr int Scroll_CommonItem_Count = 4;
    static constexpr int Scroll_LimitedItem_Count = 7;

    Ref<GameObject> item_commonRewards_og, item_limitedReward_og, banner_Probability, InactivePanel,
        ActivePanel, currencyIcons, cat_spot;
    Ref<Label> lb_title;
    Ref<Button> guide_confirmBtn, guide_catGiftBtn;
    Ref<UIWrapContent> wrapContent_CommonRewards, wrapContent_LimitedRewards;
    MB_FIELDS(UI_GuideCatGift, MB_FIELD(item_commonRewards_og), MB_FIELD(item_limitedReward_og),
              MB_FIELD(banner_Probability), MB_FIELD(InactivePanel), MB_FIELD(ActivePanel),
              MB_FIELD(currencyIcons), MB_FIELD(cat_spot), MB_FIELD(lb_title), MB_FIELD(guide_confirmBtn),
              MB_FIELD(guide_catGiftBtn), MB_FIELD(wrapContent_CommonRewards),
              MB_FIELD(wrapContent_LimitedRewards))

    std::vector<const Entity_CatGift::Param*> commonRewards, limitedRewards;
    bool isFirstView = false;

    void OnStartUI();
    void OnCloseUI();
    void OnCloseButton();
    void ShowUI(bool guideView);
    void ConfirmGuide();
    void ShowGuide();
    void SetSampleBody(bool on, float diff);
    void SetCommonRewardScroll(GameObject& row, int wrapIndex, int realIndex);
    void SetCommonRewardItemData(GameObject& cell, int index);
    void SetLimitedRewardItemData(GameObject& item, int wrapIndex, int realIndex);
    void UIOn_MiniPopup_CommonReward();
    void UIOn_MiniPopup_LimitedReward();

    // The parts of a limited item, by what they show.
    enum LimitedPart { Icon, Frame, OwnedFrame, OwnedMark, NotOwned, Tag };

protected:
    void Awake() override;

private:
    void ListRewards();
    void MakeCommonRows();
    void MakeLimitedItems();
    void DressCurrencyIcons();
    void SizeConfirmArea();
    static void UIOn_MiniPopUP(const Entity_CatGift::Param& row);
    static bool WearsRideAside();
};

} // namespace mb
