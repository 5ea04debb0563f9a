/*
 * Takes one price from the balance data and passes it to Currencies as a negative amount;
 * Affordable and Pay make the same call except for the last flag, which decides whether points are
 * spent.
 */
#include "ui/hud/PlayPointPrice.h"

#include "economy/Currencies.h"
#include "foundation/BALANCE.h"
#include "foundation/NumberTexts.h"
#include "foundation/Singleton.h"
#include "foundation/defMoneyType.h"

namespace mb {

int PlayPointPrice::Amount() {
    return Singleton<BALANCE>::Instance().UseAds_PlayPoint;
}

std::string PlayPointPrice::Text() {
    return NumberTexts::Instance().GetMoneyCost(defMoneyType::PLAY_POINT, Amount());
}

bool PlayPointPrice::Affordable() {
    return Currencies::Instance().ConsumeMoney(defMoneyType::PLAY_POINT, -Amount(), false);
}

bool PlayPointPrice::Pay() {
    return Currencies::Instance().ConsumeMoney(defMoneyType::PLAY_POINT, -Amount(), true);
}

} // namespace mb
