/*
 * Gives fixed names to shop row numbers and answers questions about step packages. The constants
 * are the vocabulary; NextStepIndex and PrevStepIndex walk the chains built from them, while
 * IsSeasonEventCascade tests a plain number range. The two ways differ in what they need: a chain
 * follows its listed order whatever the numbers are, but the range test depends on its rows being
 * numbered without gaps.
 */
#pragma once

namespace mb {

// Shop rows that the rules name, and the chains of step packages, each offered after the one before.
struct defShopIndex {
    static constexpr int Gacha = 0;
    static constexpr int SwitchUnit = 1;
    static constexpr int SwitchLook = 2;
    static constexpr int Umbrella = 3;
    static constexpr int Swan = 4;
    static constexpr int MagicWand = 5;
    static constexpr int Pass_Beginner = 6;
    static constexpr int Monthly1_N = 7;
    static constexpr int Monthly1_A = 8;
    // The numbers do not follow the order of declaration, so check the whole list before giving a
    // row a new number; at present no two names share one.
    static constexpr int Monthly2_N = 118;
    static constexpr int Monthly2_A = 119;
    static constexpr int Gem_Ads = 9;
    static constexpr int MonthlyPass = 45;
    static constexpr int MonthlyPass2 = 112;
    static constexpr int EventSeasonPass = 120;
    static constexpr int FairyTree = 101;
    static constexpr int Turtle = 102;
    static constexpr int Ghost = 103;
    static constexpr int IceCave = 105;
    static constexpr int Sauce = 106;
    static constexpr int Sloth1 = 107;
    static constexpr int Sloth2 = 108;
    static constexpr int Sloth3 = 109;
    static constexpr int Mole = 27;
    static constexpr int Penguin = 28;
    static constexpr int RedPanda = 110;
    static constexpr int PirateMonkey = 111;
    static constexpr int ElecCat = 31;
    static constexpr int BlossomDeer = 32;
    static constexpr int DailyEventItem = 33;
    static constexpr int FriendChick = 34;
    static constexpr int SwitchSkill = 35;
    static constexpr int RefreshFurniture = 38;
    static constexpr int DailyEventItem1 = 113;
    static constexpr int DailyEventItem2 = 114;
    static constexpr int DailyEventItem3 = 115;
    static constexpr int WelcomePackage1 = 121;
    static constexpr int WelcomePackage2 = 122;
    // The first step has the highest number of the four: the chain runs 138, 135, 136, 137.
    static constexpr int AdsTicketPackage1 = 138;
    static constexpr int AdsTicketPackage2 = 135;
    static constexpr int AdsTicketPackage3 = 136;
    static constexpr int AdsTicketPackage4 = 137;
    static constexpr int SlothLogicPackage1 = 126;
    static constexpr int SlothLogicPackage2 = 127;
    static constexpr int SlothLogicPackage3 = 128;
    static constexpr int SlothLogicPackage4 = 129;
    static constexpr int SlothLogicPackage5 = 130;
    static constexpr int SlothLogicPackage6 = 131;
    static constexpr int ObservatoryPackage1 = 132;
    static constexpr int ObservatoryPackage2 = 133;
    static constexpr int ObservatoryPackage3 = 134;

    // Inclusive at both ends: 132, 133 and 134 pass, while 131 (SlothLogicPackage6) and 135
    // (AdsTicketPackage2) do not. A further Observatory row numbered outside this range would not
    // be recognised until the bounds change.
    static constexpr bool IsSeasonEventCascade(int shopIndex) {
        return shopIndex >= ObservatoryPackage1 && shopIndex <= ObservatoryPackage3;
    }
    // The next or the previous step of a chain; -1 when there is none.
    static int NextStepIndex(int shopIndex);
    // The first step of a chain and a row in no chain both give -1, so the result alone does not
    // tell the two apart.
    static int PrevStepIndex(int shopIndex);
};

} // namespace mb
