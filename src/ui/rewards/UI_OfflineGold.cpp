/*
 * Shows what was earned offline and pays it out once a choice is made. OnStartUI places the sample
 * cat and calls ShowUI, which fills the labels and the bar from OfflineEarnings and starts the
 * routine for the doubled button. GetGold pays the plain amounts, while GetGold_Ads first takes
 * play points and goes on through RewardAds. Both ways end in PayOut, which funds the earnings,
 * clears the offline time and closes the screens.
 */
#include "ui/rewards/UI_OfflineGold.h"

#include "cats/SampleBodies.h"
#include "economy/HudPort.h"
#include "economy/OfflineEarnings.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "flow/AnalyticsEvents.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/defMoneyType.h"
#include "ui/framework/UI_Control.h"
#include "ui/rewards/PlayPointChoice.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_OfflineGold> registration("UI_OfflineGold",
                                                     {{"OnStartUI", &UI_OfflineGold::OnStartUI},
                                                      {"GetGold", &UI_OfflineGold::GetGold},
                                                      {"GetGold_Ads", &UI_OfflineGold::GetGold_Ads}});

// These are positions among the window's children, so a change in the children's order has to be
// matched here.
enum Child { GoldLabel = 0, EnergyLabel = 1, MinutesLabel = 2, Bar = 3 };
// The offline amounts carry their currency's symbol; play points pay for the doubled choice.
constexpr int GoldUnit = 1, EnergyUnit = 2;
// An ad choice counts as one watched advertisement.
constexpr int AdsChoice = 1;
// The stage's sample cat stands on the window's title sign, between its ears, leaving the title
// to be read.
constexpr Vec3 SampleCatSpot{0, 470, 100};

} // namespace

void UI_Control::UIOn_OfflineGold() {
    Open(eGUISetID::OfflineGold);
}

void UI_OfflineGold::OnStartUI() {
    if (SampleBodies::Exists()) SampleBodies::Instance().StandOn(gameObject(), SampleCatSpot, true);
    ShowUI();
}

// A missing child or label is passed over, and the other texts are still written.
void UI_OfflineGold::SetChildText(int child, const std::string& text) {
    GameObject* at = gameObject().TryGetChild(child);
    if (Label* label = at ? at->GetComponentInChildren<Label>(true) : nullptr) label->SetText(text);
}

void UI_OfflineGold::ShowUI() {
    OfflineEarnings& offline = OfflineEarnings::Instance();
    const NumberTexts& numbers = NumberTexts::Instance();
    SetChildText(GoldLabel, numbers.GetStringNumber(offline.GetOfflineGold(), GoldUnit));
    SetChildText(EnergyLabel, numbers.GetStringNumber(offline.GetOfflineEnergy(), EnergyUnit));
    // Both values are raised to at least 1: a limit of 0 would divide by zero below, and an
    // absence of 0 minutes reads as 1.
    int minutes = std::max(offline.GetOfflineTime(), 1);
    int limit = std::max(offline.LimitOfflineRewardTime, 1);
    SetChildText(MinutesLabel, Localization::Format("minute", minutes));
    if (GameObject* bar = gameObject().TryGetChild(Bar)) {
        // The division is done in floats, as whole numbers would give 0 for each time below the
        // limit. With 30 minutes of 120 the bar stands at 0.25.
        if (ProgressBar* gauge = bar->GetComponent<ProgressBar>())
            gauge->SetValue(float(minutes) / float(limit));
        if (Label* label = bar->GetComponentInChildren<Label>(true))
            label->SetText(Localization::Format("minute", minutes) + " / " +
                           Localization::Format("minute", limit));
    }
    // ShowUI can be called again while the window is open, so the earlier caption routine is
    // stopped before a new one starts.
    StopCoroutine(coAdsButton);
    coAdsButton = StartCoroutine(AdsButton(this), "UI_OfflineGold.AdsButton");
}

Routine UI_OfflineGold::AdsButton(Ref<UI_OfflineGold> self) {
    PlayPointChoice choice{self->lb_adsCaption, self->lb_adsPlain, self->lb_adsCost, self->spr_ads};
    choice.Show(mb::Format("{0} x2", Localization::Get("getReward")));
    co_await PlayPointChoice::RevealCost(choice);
}

void UI_OfflineGold::GetGold() {
    PayOut(false);
}

void UI_OfflineGold::GetGold_Ads() {
    // Too few play points: the shortage toast shows and the popup stays.
    if (!PlayPointChoice::Pay()) return;
    RewardAds();
}

// Pays the doubled amounts without charging anything; the play points are taken in GetGold_Ads
// before this is reached.
void UI_OfflineGold::RewardAds() {
    PayOut(true);
    AnalyticsEvents::Instance().AppsFlyerAdsWatchedEvent(AdsChoice);
}

void UI_OfflineGold::PayOut(bool doubled) {
    // The counters count up plainly, not flying in from the pressed button.
    Button::ClearCurrent();
    OfflineEarnings& offline = OfflineEarnings::Instance();
    // Gold and energy are both funded before the offline time is reset, so neither payment meets a
    // time already cleared. The same flag goes to both, so they are doubled together or not at
    // all.
    offline.FundOfflineGold(doubled);
    offline.FundOfflineEnergy(doubled);
    offline.ResetOfflineTime();
    HudPort::Current().ShowOfflineGold(false);
    UI_Control::Instance().CloseAllUI();
}

} // namespace mb
