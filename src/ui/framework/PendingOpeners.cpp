// The openers of screens that are not built yet. Each names, in its mark, who builds the screen
// and what the opener hands it; whoever builds a screen moves its opener beside it.
#include "ui/framework/UI_Control.h"

namespace mb {

void UI_Control::UIOn_ShopAds() {
    // PENDING(UI_ShopAds): opens screen ShopAds.
}

void UI_Control::UIOn_EmoticonRewardPopup() {
    // PENDING(UI_EmoticonReward): opens screen Emoticon_Reward.
}

} // namespace mb
