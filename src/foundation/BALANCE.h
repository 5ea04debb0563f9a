#pragma once
#include "foundation/Singleton.h"

#include <vector>

namespace mb {

// The named balance values, read by row position from the Init sheet when first used
// (Singleton<BALANCE>::Instance()). Whole-number values are the sheet's value truncated.
class BALANCE {
public:
    BALANCE();

    // The values the new player state takes from the program, not from the sheet.
    static constexpr int s_InitGold = 100;
    static constexpr int s_InitEnergy = 500;
    static constexpr int s_CheckTimeSize = 60;
    static constexpr int s_InitGem = 200;
    static constexpr int s_InitCoin = 2000;
    static constexpr size_t NamedRows = 42;

    std::vector<float> values;

    int InitOfflineTime = 0;
    int InitGold = 0;
    int InitEnergy = 0;
    int InitGem = 0;
    int InitCoin = 0;
    int MINGACHACOUNT = 0;
    int MAXGACHACOUNT = 0;
    int BALLOONTOUCH = 0;
    int Income_Jini = 0;
    int Income_Balloon = 0;
    int Income_SpecialOrder = 0;
    int Income_Frog = 0;
    int Income_ScreenShot = 0;
    int CheckTimeSize = 0;
    int DayTimeLength = 0;
    int CriticalCookFactor = 0;
    int OfflineAdsFactor = 0;
    float DoubleSpeedFactor = 0;
    float CriticalCookRate = 0;
    float NightEnergyFactor = 0;
    float SwanDiscountFactor = 0;
    float ExpandFactor = 0;
    float SaleFactor = 0;
    int TreasureOpen_Ads = 0;
    int TreasureOpen_Gem = 0;
    int FIXGACHACOUNT = 0;
    int DailyFakeAdsLimit = 0;
    int Sloth0 = 0;
    int Sloth1 = 0;
    int Sloth2 = 0;
    int Sloth3 = 0;
    int Income_Snail = 0;
    float CatGift_Chance = 0;
    int CatGift_Amount = 0;
    int SkillOptionPrice = 0;
    int PerMinute_PlayPoint = 0;
    int Max_AccessPoint = 0;
    int UseAds_PlayPoint = 0;
    int UseMontlyPass_PlayPoint = 0;
    int PerView_AdsStamp = 0;
    int MaxStamp_PerDay = 0;
    int Editor_TimeDelay = 0;
};

// The ability factor of each level, from the level-factor sheet: ability[level - 1].
class LevelFactor {
public:
    LevelFactor();
    std::vector<int> ability;
};

} // namespace mb
