#pragma once
#include "ui/events/UI_EventCommon.h"

#include <vector>

namespace mb {

class Button;
class Sprite;
class UIWrapContent;

// A cat-gift season: while it runs the cats' gifts hand out the season's rewards, and this screen
// shows which have come, four to a row, beside the screen cat in its gift pose. The first visit
// shows the season's guide page over it; a tap anywhere goes on to the rewards.
class UI_EventGoodByeSummer : public UI_EventCommon {
public:
    static constexpr int Scroll_CommonItem_Count = 5;
    static constexpr int Cells = 4;

    // Where the screen cat stands: cat_spot on the rewards page, guide_cat_spot (when set) on the guide
    // page, each placed so that the cat covers none of its page's words.
    Ref<GameObject> item_Rewards_og, InactivePanel, ActivePanel, cat_spot, guide_cat_spot;
    Ref<Button> guide_confirmBtn, guide_eventBtn;
    Ref<UIWrapContent> _wrapContent_Rewards;
    MB_FIELDS_OF(UI_EventGoodByeSummer, UI_EventCommon, MB_FIELD(item_Rewards_og), MB_FIELD(InactivePanel),
                 MB_FIELD(ActivePanel), MB_FIELD(cat_spot), MB_FIELD(guide_cat_spot),
                 MB_FIELD(guide_confirmBtn), MB_FIELD(guide_eventBtn), MB_FIELD(_wrapContent_Rewards))

    bool _isFirstView = false;

    void OnStartUI() override;
    void ShowUI() override { ShowUI(_isFirstView); }
    void ShowUI(bool guideView);
    void OnCloseUI() override;
    void SetCommonRewardScroll(GameObject& go, int wrapIndex, int realIndex);
    void UIOn_MiniPopup_CommonReward();
    void ConfirmGuide();
    void ShowGuide();

protected:
    void Awake() override;

private:
    void SetSampleBody(bool on, bool guideView);
    void SetCommonRewardItemData(GameObject& cell, int index);
    void SizeConfirmArea();
    static bool HidesAccessory();
};

} // namespace mb
