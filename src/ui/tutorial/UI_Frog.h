#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "stage/living/RainVisitor.h"

namespace mb {

class Label;
class Sprite;

// The rain visitor's gift: a frog waiting on the field gives energy, a snail of a season event its
// season's currency, each for play points. Paid, the visitor leaves; short of points, the button is
// grey and the screen stays.
class UI_Frog : public Component {
public:
    Ref<Label> lb_title, lb_info, lb_amount;
    // The pay button: its caption, the price and its face.
    Ref<GameObject> bt_ads;
    Ref<Label> lb_adsCaption, lb_adsCost;
    Ref<Sprite> spr_ads;
    MB_FIELDS(UI_Frog, MB_FIELD(lb_title), MB_FIELD(lb_info), MB_FIELD(lb_amount), MB_FIELD(bt_ads),
              MB_FIELD(lb_adsCaption), MB_FIELD(lb_adsCost), MB_FIELD(spr_ads))

    eNpcType npcType = eNpcType::none;

    void OnStartUI();
    void ShowFrogUI();
    void ShowSnailUI();
    void SetAdsButton();
    void GetRewrad();
    void OnCloseButton();

private:
    void RewardAds_Energy();
    void RewardAds_EventItem();
};

} // namespace mb
