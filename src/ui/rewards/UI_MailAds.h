#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace mb {

class Label;
class Sprite;

// The mail bonus: a reward taken plainly, or doubled for a few play points. The caller brings both
// actions, so the screen itself grants nothing; each runs at most once.
class UI_MailAds : public Component {
public:
    Ref<Label> lb_title, lb_num, lb_adsCaption, lb_adsCost;
    Ref<GameObject> bt_ads, lb_adsPlain;
    Ref<Sprite> spr_ads;
    MB_FIELDS(UI_MailAds, MB_FIELD(lb_title), MB_FIELD(lb_num), MB_FIELD(lb_adsCaption), MB_FIELD(lb_adsCost),
              MB_FIELD(bt_ads), MB_FIELD(lb_adsPlain), MB_FIELD(spr_ads))

    int moneyType = 0;

    void SetAction(std::string txt, std::string num, std::function<void()> adsAction,
                   std::function<void()> normalAction, int moneyType);
    void OnStartUI();
    void OnCloseUI();
    void OnClickAds();
    void OnClickNormal();

private:
    static Routine AdsButton(Ref<UI_MailAds> self);

    std::function<void()> adsAction, normalAction;
    RoutineHandle coAdsButton;
};

} // namespace mb
