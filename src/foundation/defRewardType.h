/*
 * Names the integer ids that say what a reward is, with one range test for travel items. The
 * values arrive from outside the program, so they have to stay stable, and a new one must not
 * reuse a number already taken. The constants are plain ints, so the compiler does not stop a
 * defMoneyType id from being passed where one of these is meant.
 */
#pragma once

namespace mb {

// Reward ids of sheets, mail, shop rows and server rewards. Ids below 1000 are kinds of goods,
// 1101 to 1507 repeat the tickets of defMoneyType, 3001 to 3099 are travel items, and the
// five-digit ids are commands that the game server sends as private rewards.
struct defRewardType {
    static constexpr int None = 0;
    static constexpr int GOLD = 1;
    static constexpr int ENERGY = 2;
    static constexpr int GEM = 3;
    // Ids 0 to 4 agree with defMoneyType, as do 101, 102, the tickets from 1101 to 1507 and
    // TICKET_ADS. The other names that both share have different numbers, such as PLAY_POINT, 6
    // there and 99 here.
    static constexpr int COIN = 4;
    static constexpr int EQUIP = 5;
    static constexpr int FURNITURE = 6;
    static constexpr int FISH = 7;
    // Similar names are separate ids and need separate handling: MONTHLY is 8 and MONTHLYPASS 25,
    // just as MAINEVENTPASS is 13 and EVENTPASS 34.
    static constexpr int MONTHLY = 8;
    static constexpr int PACKAGE = 9;
    static constexpr int BUFF_GOLD = 10;
    static constexpr int BUFF_HEART = 11;
    static constexpr int BUILD = 12;
    static constexpr int MAINEVENTPASS = 13;
    static constexpr int LAMP = 14;
    static constexpr int EVENTPLACE = 15;
    static constexpr int FURNITUREPACKAGE = 16;
    static constexpr int SPECIALGUEST = 17;
    static constexpr int SPECIALITEM = 18;
    static constexpr int EQUIPPACKAGE = 19;
    static constexpr int PACKAGE2 = 20;
    static constexpr int MUSIC = 21;
    static constexpr int THEME = 22;
    static constexpr int PUDDING = 23;
    static constexpr int MACARON = 24;
    static constexpr int MONTHLYPASS = 25;
    static constexpr int SKIN_WORK = 26;
    static constexpr int SKIN_SIGN = 27;
    static constexpr int SKIN_TIMER = 28;
    // The package ids here lie three above their single items, 26 to 29 for SKIN_WORK, but
    // SKIN_BALLOON and its package are 32 and 33. Use the names rather than computing one from the
    // other.
    static constexpr int SKIN_WORK_PACKAGE = 29;
    static constexpr int SKIN_SIGN_PACKAGE = 30;
    static constexpr int SKIN_TIMER_PACKAGE = 31;
    static constexpr int SKIN_BALLOON = 32;
    static constexpr int SKIN_BALLOON_PACKAGE = 33;
    static constexpr int EVENTPASS = 34;
    // A kind of goods, not a travel item: IsTravelItem(98) is false.
    static constexpr int TRAVEL_POINT = 98;
    static constexpr int PLAY_POINT = 99;
    static constexpr int GOLD_TIME = 101;
    static constexpr int ENERGY_TIME = 102;
    static constexpr int TOWER_PROP = 201;
    static constexpr int TOWER_PROP_PACKAGE = 202;
    static constexpr int TICKET_GOLD1 = 1101;
    static constexpr int TICKET_GOLD3 = 1102;
    static constexpr int TICKET_GOLD6 = 1103;
    static constexpr int TICKET_ENERGY1 = 1201;
    static constexpr int TICKET_ENERGY3 = 1202;
    static constexpr int TICKET_ENERGY6 = 1203;
    static constexpr int TICKET_TREASURE_NORMAL = 1301;
    static constexpr int TICKET_TREASURE_SPECIAL = 1302;
    static constexpr int TICKET_CHANGE_NORMAL = 1401;
    static constexpr int TICKET_CHANGE_SPECIAL = 1402;
    static constexpr int TICKET_CHANGE_LIMITED_CHERRYBLOSSOM = 1501;
    static constexpr int TICKET_CHANGE_LIMITED_HALLOWEEN = 1502;
    static constexpr int TICKET_CHANGE_LIMITED_FORSYTHIA = 1503;
    static constexpr int TICKET_CHANGE_LIMITED_CLOUDYRAGDOLL = 1504;
    static constexpr int TICKET_CHANGE_LIMITED_PURPLE = 1505;
    static constexpr int TICKET_CHANGE_LIMITED_MIDORI = 1506;
    static constexpr int TICKET_CHANGE_LIMITED_NIGHTSKY = 1507;
    static constexpr int CHANGE_ITEM = 2001;
    // The next two are bounds rather than single rewards. An id between them, such as 3050, is
    // valid without a constant of its own, so a switch over the named values does not catch it.
    static constexpr int TRAVEL_ITEM_BEGIN = 3001;
    static constexpr int TRAVEL_ITEM_END = 3099;
    static constexpr int TICKET_ADS = 4000;
    // Differs from the MISSION_POINT of defMoneyType, which is 7; the number 7 means FISH here.
    static constexpr int MISSION_POINT = 4100;
    // The last digit repeats the number in the name, from 7102 for JAM_2 to 7105 for JAM_5.
    static constexpr int JAM_2 = 7102;
    static constexpr int JAM_3 = 7103;
    static constexpr int JAM_4 = 7104;
    static constexpr int JAM_5 = 7105;
    static constexpr int EVENT_WORK_LEVEL = 9001;
    // This id and the next have four digits and lie outside the ranges described above the struct,
    // so a test by range has to name them explicitly.
    static constexpr int REFRESHDAY = 9998;
    static constexpr int PURCHASEITEM = 9999;
    static constexpr int GOLDTOOL = 10001;
    // The reset ids are their tool ids plus 10: 10001 pairs with 10011, and 10002 with 10012.
    static constexpr int RESETGOLD = 10011;
    static constexpr int ENERGYTOOL = 10002;
    static constexpr int RESETENERGY = 10012;
    static constexpr int EQUIPLEVEL1 = 20001;
    static constexpr int EQUIPLEVEL2 = 20002;
    static constexpr int EQUIPLEVEL3 = 20003;
    static constexpr int EQUIPLEVEL4 = 20004;
    static constexpr int ACHIEVEMENT_5 = 30005;
    static constexpr int CLEARGEM = 33333;
    static constexpr int EVENTITEM = 44444;
    static constexpr int CLEARMAIL = 88888;
    static constexpr int ABUSE_BLOCK = 99999;
    static constexpr int ADSEXP = 77777;
    // Far above the five-digit ids, so an upper limit of 99999 would leave it out. The list is not
    // sorted by value around here; search the whole struct before choosing a new number.
    static constexpr int UTYPE = 72916043;
    static constexpr int RECHARGEWORK = 66666;
    static constexpr int UNITSREFRESH = 55555;
    static constexpr int EVENT7_NORMAL = 70001;
    static constexpr int EVENT7_PREMIUM = 70002;
    static constexpr int EVENT7_SEASON = 70003;
    static constexpr int EVENT_SEASON = 80001;
    static constexpr int EVENT_SEASON_TARGET = 80002;
    static constexpr int EVENT_SEASON_PARTIAL = 80003;
    // The three INIT ids are numbered apart from 80001 to 80003, so a range test on one group does
    // not take in the other.
    static constexpr int EVENT_SEASON_ALL_INIT = 80101;
    static constexpr int EVENT_SEASON_GOODS_INIT = 80102;
    static constexpr int EVENT_SEASON_REWARD_INIT = 80103;
    static constexpr int EVENT_CHAPTERMISSION_UNLOCKCHAPTER = 80201;
    static constexpr int MONTHLY_PASS_NORMAL_ALL = 90001;
    static constexpr int MONTHLY_PASS_NORMAL_TARGET = 90002;
    static constexpr int MONTHLY_PASS_NORMAL_PARTIAL = 90003;
    // Premium ids are the normal ones plus 10, with the same last digit for the same scope: 90002
    // and 90012 are both TARGET. Keep the pairs aligned when adding a scope.
    static constexpr int MONTHLY_PASS_PREMIUM_ALL = 90011;
    static constexpr int MONTHLY_PASS_PREMIUM_TARGET = 90012;
    static constexpr int MONTHLY_PASS_PREMIUM_PARTIAL = 90013;

    // Inclusive at both ends: 3001 and 3099 pass, 3100 does not, and neither does CHANGE_ITEM at
    // 2001.
    static constexpr bool IsTravelItem(int rewardType) {
        return rewardType >= TRAVEL_ITEM_BEGIN && rewardType <= TRAVEL_ITEM_END;
    }
};

} // namespace mb
