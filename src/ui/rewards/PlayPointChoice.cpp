/*
 * Prices, tests and takes a payment in play points, and draws the button to match. CanPay and Pay
 * make the same ConsumeMoney call with the price negated and differ just in its last flag, so test
 * and payment follow one rule.
 */
#include "ui/rewards/PlayPointChoice.h"

#include "economy/Currencies.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/BALANCE.h"
#include "foundation/NumberTexts.h"
#include "foundation/Singleton.h"
#include "ui/framework/ViewColors.h"
#include "ui/framework/ViewStrings.h"

namespace mb {
namespace {

constexpr int PlayPointMoney = 6;

} // namespace

int PlayPointChoice::Price() {
    return Singleton<BALANCE>::Instance().UseAds_PlayPoint;
}

bool PlayPointChoice::CanPay() {
    return Currencies::Instance().ConsumeMoney(PlayPointMoney, -Price(), false);
}

bool PlayPointChoice::Pay() {
    return Currencies::Instance().ConsumeMoney(PlayPointMoney, -Price(), true);
}

void PlayPointChoice::Show(const std::string& captionText) const {
    // Asked once, so that caption, cost and face agree.
    bool affordable = CanPay();
    if (Label* label = caption.TryGet()) {
        label->SetText(captionText);
        label->outlineColor = affordable ? ViewColors::AdsFont : ViewColors::DisableFontEffect;
    }
    if (Label* label = cost.TryGet()) {
        label->SetText(NumberTexts::Instance().GetMoneyCost(PlayPointMoney, Price()));
        label->SetColor(affordable ? ViewColors::White : ViewColors::DisableFontEffect);
        label->outlineColor = affordable ? ViewColors::AdsFont : ViewColors::White;
    }
    if (Sprite* sprite = face.TryGet())
        sprite->SetSprite(affordable ? ViewStrings::Btn_Green : ViewStrings::Btn_Gray);
}

// The choice is taken by value: the routine outlives the call that started it and needs its own
// references after the wait. They are resolved only then, as the screen may have closed.
Routine PlayPointChoice::RevealCost(PlayPointChoice choice) {
    co_await WaitFrame{};
    if (GameObject* shown = choice.plain.TryGet()) shown->SetActive(false);
    if (Label* label = choice.cost.TryGet()) label->gameObject().SetActive(true);
}

} // namespace mb
