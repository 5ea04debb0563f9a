#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace mb {

class Label;
class Sprite;

// What the town earned while the game was closed: the gold, the energy and the minutes counted
// against the limit, taken as they are or doubled for a few play points. Its children in order
// are the gold label, the energy label, the minutes label and the bar (its label is the bar's
// child 0); bt_ads is the doubled choice, with its caption, its plain caption, its cost and face.
class UI_OfflineGold : public Component {
public:
    Ref<GameObject> bt_ads;
    Ref<Label> lb_adsCaption;
    Ref<GameObject> lb_adsPlain;
    Ref<Label> lb_adsCost;
    Ref<Sprite> spr_ads;
    MB_FIELDS(UI_OfflineGold, MB_FIELD(bt_ads), MB_FIELD(lb_adsCaption), MB_FIELD(lb_adsPlain),
              MB_FIELD(lb_adsCost), MB_FIELD(spr_ads))

    void OnStartUI();
    void ShowUI();
    // The plain choice, and the doubled one paid in play points.
    void GetGold();
    void GetGold_Ads();
    void RewardAds();

private:
    static Routine AdsButton(Ref<UI_OfflineGold> self);
    void PayOut(bool doubled);
    void SetChildText(int child, const std::string& text);

    RoutineHandle coAdsButton;
};

} // namespace mb
