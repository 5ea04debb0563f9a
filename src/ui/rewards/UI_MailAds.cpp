/*
 * Runs the choice between a reward taken plainly and one doubled for play points. UIOn_MailAds
 * opens the screen and hands the caller's texts, both actions and the currency to SetAction, which
 * stores them for the buttons. OnStartUI starts the routine that writes the doubled button's
 * caption from the stored currency. Either button runs its action and closes the screen, and
 * OnCloseUI then redraws the mail box if that is still open.
 */
#include "ui/rewards/UI_MailAds.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/AnalyticsEvents.h"
#include "foundation/Localization.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"
#include "ui/rewards/PlayPointChoice.h"
#include "ui/rewards/UI_Mail.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_MailAds> registration("UI_MailAds",
                                                 {{"OnStartUI", &UI_MailAds::OnStartUI},
                                                  {"OnCloseUI", &UI_MailAds::OnCloseUI},
                                                  {"OnClickAds", &UI_MailAds::OnClickAds},
                                                  {"OnClickNormal", &UI_MailAds::OnClickNormal}});

// This currency's doubled button reads "bonusReward" instead of the reward text with "x2".
constexpr int BonusMoney = 7;
// The currencies whose counter a doubled reward flies to, and how many pieces fly.
constexpr int FlyingMoney[] = {1, 2, 3, 4, 6};
constexpr int FlyingPieces = 12;
constexpr int AdsChoice = 2;

} // namespace

void UI_Control::UIOn_MailAds(std::string _txt, std::string _num, Action _adsAction, Action _normalAction,
                              int _moneyType) {
    // The lambda captures by value, so the texts and actions stay valid after this call has
    // returned.
    Open(
        eGUISetID::MailAds,
        [=](GameObject& screen) {
            if (auto* bonus = screen.GetComponent<UI_MailAds>())
                bonus->SetAction(_txt, _num, _adsAction, _normalAction, _moneyType);
        },
        true);
}

void UI_MailAds::SetAction(std::string txt, std::string num, std::function<void()> ads,
                           std::function<void()> normal, int money) {
    if (Label* title = lb_title.TryGet()) title->SetText(std::move(txt));
    if (Label* amount = lb_num.TryGet()) amount->SetText(std::move(num));
    adsAction = std::move(ads);
    normalAction = std::move(normal);
    moneyType = money;
}

void UI_MailAds::OnStartUI() {
    // A routine left from an earlier opening is stopped first, so two never write the same caption
    // and cost.
    StopCoroutine(coAdsButton);
    coAdsButton = StartCoroutine(AdsButton(this), "UI_MailAds.AdsButton");
}

Routine UI_MailAds::AdsButton(Ref<UI_MailAds> self) {
    PlayPointChoice choice{self->lb_adsCaption, self->lb_adsPlain, self->lb_adsCost, self->spr_ads};
    choice.Show(self->moneyType == BonusMoney ? Localization::Get("bonusReward")
                                              : mb::Format("{0} x2", Localization::Get("getReward")));
    co_await PlayPointChoice::RevealCost(choice);
}

void UI_MailAds::OnClickAds() {
    if (!adsAction) return;
    // Too few play points: the shortage toast shows and both choices stay.
    if (!PlayPointChoice::Pay()) return;
    // The action is moved out and the member set to null before it runs, so a second tap stops at
    // the check above, before paying again. A moved-from function is not certain to be empty,
    // hence the explicit null.
    std::function<void()> action = std::move(adsAction);
    adsAction = nullptr;
    // Start point and currency are read while the screen is still open, as the flight begins only
    // after the close.
    Vec3 from = bt_ads ? bt_ads->position() : Vec3{0};
    int money = moneyType;
    action();
    UI_Control::Instance().CloseUI(eGUISetID::MailAds);
    // A currency outside FlyingMoney is granted by the action all the same, only without flying
    // pieces.
    if (std::find(std::begin(FlyingMoney), std::end(FlyingMoney), money) != std::end(FlyingMoney))
        if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowMoneyParticle(from, money, false, FlyingPieces);
    AnalyticsEvents::Instance().AppsFlyerAdsWatchedEvent(AdsChoice);
}

// With no action this still closes the screen, unlike the doubled choice, which then does nothing.
void UI_MailAds::OnClickNormal() {
    std::function<void()> action = std::move(normalAction);
    normalAction = nullptr;
    if (action) action();
    UI_Control::Instance().CloseUI(eGUISetID::MailAds);
}

void UI_MailAds::OnCloseUI() {
    UI_Control& screens = UI_Control::Instance();
    if (!screens.IsOpenUI(eGUISetID::Mail)) return;
    if (GameObject* box = screens.GetScriptObj(eGUISetID::Mail))
        if (UI_Mail* mail = box->GetComponent<UI_Mail>()) mail->ShowUI();
}

} // namespace mb
