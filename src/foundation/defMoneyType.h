/*
 * Names the integer ids of currencies and tickets as compile-time constants, with one range test
 * for the seasonal tickets. The values are matched against sheet data, so changing a number here
 * changes what existing rows mean.
 */
#pragma once

namespace mb {

// Currency and cost ids, as the sheets' cost columns write them. There is no id 8.
struct defMoneyType {
    static constexpr int None = 0;
    static constexpr int GOLD = 1;
    static constexpr int ENERGY = 2;
    static constexpr int GEM = 3;
    static constexpr int COIN = 4;
    // From here the low ids part from those of defRewardType: 5 is CASH here but EQUIP there, and
    // TRAVEL_POINT is 11 here but 98 there. Convert by name when passing between the two, not by
    // number.
    static constexpr int CASH = 5;
    static constexpr int PLAY_POINT = 6;
    static constexpr int MISSION_POINT = 7;
    static constexpr int ADS = 9;
    static constexpr int EVENT = 10;
    static constexpr int TRAVEL_POINT = 11;
    static constexpr int GOLD_TIME = 101;
    static constexpr int ENERGY_TIME = 102;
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
    static constexpr int TICKET_ADS = 4000;

    // The seasonal cat-change tickets.
    static constexpr bool CheckTicketType_LimitedChange(int type) {
        // Both ends count, so 1501 and 1507 pass while 1402 does not. A new ticket numbered 1508
        // would need the upper bound moved.
        return type >= TICKET_CHANGE_LIMITED_CHERRYBLOSSOM && type <= TICKET_CHANGE_LIMITED_NIGHTSKY;
    }
};

} // namespace mb
