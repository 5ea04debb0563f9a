/*
 * Copies the Init and level-factor sheets into plain numbers when the objects are constructed. For
 * BALANCE, a table of member pointers ties each row position to a field, so the table and the
 * sheet must keep the same order. Later changes to the sheets do not reach objects already built.
 */
#include "foundation/BALANCE.h"

#include "engine/core/Faults.h"
#include "engine/core/Math.h"
#include "foundation/AssetManager.h"

#include <variant>

namespace mb {
namespace {

using Named = std::variant<int BALANCE::*, float BALANCE::*>;
// In the order of the Init sheet's rows.
const Named namedValues[BALANCE::NamedRows] = {
    &BALANCE::InitOfflineTime,
    &BALANCE::InitGold,
    &BALANCE::InitEnergy,
    &BALANCE::InitGem,
    &BALANCE::InitCoin,
    &BALANCE::MINGACHACOUNT,
    &BALANCE::MAXGACHACOUNT,
    &BALANCE::BALLOONTOUCH,
    &BALANCE::Income_Jini,
    &BALANCE::Income_Balloon,
    &BALANCE::Income_SpecialOrder,
    &BALANCE::Income_Frog,
    &BALANCE::Income_ScreenShot,
    &BALANCE::CheckTimeSize,
    &BALANCE::DayTimeLength,
    &BALANCE::CriticalCookFactor,
    &BALANCE::OfflineAdsFactor,
    &BALANCE::DoubleSpeedFactor,
    &BALANCE::CriticalCookRate,
    &BALANCE::NightEnergyFactor,
    &BALANCE::SwanDiscountFactor,
    &BALANCE::ExpandFactor,
    &BALANCE::SaleFactor,
    &BALANCE::TreasureOpen_Ads,
    &BALANCE::TreasureOpen_Gem,
    &BALANCE::FIXGACHACOUNT,
    &BALANCE::DailyFakeAdsLimit,
    &BALANCE::Sloth0,
    &BALANCE::Sloth1,
    &BALANCE::Sloth2,
    &BALANCE::Sloth3,
    &BALANCE::Income_Snail,
    &BALANCE::CatGift_Chance,
    &BALANCE::CatGift_Amount,
    &BALANCE::SkillOptionPrice,
    &BALANCE::PerMinute_PlayPoint,
    &BALANCE::Max_AccessPoint,
    &BALANCE::UseAds_PlayPoint,
    &BALANCE::UseMontlyPass_PlayPoint,
    &BALANCE::PerView_AdsStamp,
    &BALANCE::MaxStamp_PerDay,
    &BALANCE::Editor_TimeDelay,
};

} // namespace

// Every row goes into values, including those past NamedRows; only the first 42 also fill named
// fields. With 40 rows a fault is reported, and MaxStamp_PerDay and Editor_TimeDelay, the last two
// in the table, stay at 0.
BALANCE::BALANCE() {
    for (const Entity_Init::Param* row : AssetManager::Instance().asset_init.list)
        values.push_back(row->value);
    // A short sheet leaves the missing values at 0 and is a fault of the content.
    if (values.size() < NamedRows)
        Faults::Report("sheet", "sheets/Init.csv",
                       std::to_string(values.size()) + " rows; the balance values need " +
                           std::to_string(NamedRows));
    // Both bounds are needed: the first protects the table when the sheet is long, the second
    // protects values when it is short.
    for (size_t i = 0; i < NamedRows && i < values.size(); ++i)
        std::visit(
            [&](auto member) {
                // The member's type decides the conversion: a row of 2.7 becomes 2 in an int field
                // and stays 2.7 in a float field such as DoubleSpeedFactor, at index 17.
                if constexpr (std::is_same_v<decltype(member), int BALANCE::*>)
                    this->*member = math::ToInt(values[i]);
                else
                    this->*member = values[i];
            },
            namedValues[i]);
}

// Takes as many levels as the sheet has rows, with no expected count, so callers must keep level -
// 1 below ability.size().
LevelFactor::LevelFactor() {
    for (const Entity_LFactor::Param* row : AssetManager::Instance().asset_lFactor.list)
        ability.push_back(row->value);
}

} // namespace mb
