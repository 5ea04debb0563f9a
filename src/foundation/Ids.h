/*
 * Gives names to the integers that rules compare with sheet rows and the player's state. The
 * structs are only scopes around plain ints, so the compiler does not notice when a value of one
 * set is compared with another: 3 is Treasure as a work index, Energy as a work type and Push as a
 * kind of mail. Several sets have gaps or far-off values, so a constant should not be taken for an
 * array position or a loop bound without checking its set. The only logic is defMailType::IsKnown,
 * which tests whether a number belongs to its set.
 */
#pragma once

namespace mb {

// The id sets the rules compare against, each a set of named int constants.

// Rows of the work sheet that the rules name. Walnut and Aquarium share 33: the aquarium is the one built.
struct defWorkIndex {
    // Negative because 0 is a real row, Soup; a zeroed work index therefore means Soup, not none.
    static constexpr int None = -1;
    static constexpr int Soup = 0;
    static constexpr int Carrot = 1;
    static constexpr int Cabbage = 4;
    static constexpr int Juice = 7;
    static constexpr int Corn = 9;
    static constexpr int Acorn = 13;
    static constexpr int Broccoli = 16;
    static constexpr int Fry = 17;
    static constexpr int Lemon = 19;
    static constexpr int Honey = 21;
    static constexpr int Wheat = 23;
    static constexpr int Daikon = 25;
    static constexpr int Pumpkin = 27;
    static constexpr int Mushroom = 29;
    static constexpr int Celery = 31;
    static constexpr int Walnut = 33;
    static constexpr int Lotus = 35;
    static constexpr int Grape = 37;
    static constexpr int Cucumber = 39;
    static constexpr int SugarCane = 40;
    static constexpr int Strawberry = 42;
    static constexpr int Oats = 45;
    static constexpr int Garlic = 47;
    static constexpr int Pineapple = 49;
    static constexpr int Papaya = 51;
    static constexpr int Sesame = 53;
    static constexpr int Cheese = 55;
    static constexpr int Apple = 57;
    static constexpr int Redbean = 59;
    static constexpr int Mangosteen = 61;
    static constexpr int Asparagus = 63;
    static constexpr int Potato = 65;
    // Lies far outside the run of its neighbours, so a loop or table sized by the highest index
    // would grow to a thousand entries because of it.
    static constexpr int Eggplant = 999;
    // The numbers from here to Timpani fill the gaps left by the ones above. Between them the
    // names cover 0 to 66 except 38, with the groups interleaved, so no range test can tell one
    // group from another.
    static constexpr int Treasure = 3;
    static constexpr int Jar = 5;
    static constexpr int Board = 8;
    static constexpr int Fishing = 10;
    static constexpr int Balloon = 12;
    static constexpr int Crane = 14;
    // Because it equals Walnut, a switch cannot have a case for both; the compiler rejects the
    // duplicate label.
    static constexpr int Aquarium = 33;
    static constexpr int Tree = 2;
    static constexpr int Trampolin = 6;
    static constexpr int WatchTV = 11;
    static constexpr int Chair = 15;
    static constexpr int FireWork = 18;
    static constexpr int Hammock = 20;
    static constexpr int Tent = 22;
    static constexpr int Spring = 24;
    static constexpr int Paint = 26;
    static constexpr int Guitar = 28;
    static constexpr int Horse = 30;
    static constexpr int Bar = 32;
    static constexpr int Swing = 34;
    static constexpr int Picnic = 36;
    static constexpr int CatWheel = 41;
    static constexpr int ToyCar = 43;
    static constexpr int Flower = 44;
    static constexpr int Watermill = 46;
    static constexpr int CampFire = 48;
    static constexpr int Telescope = 50;
    static constexpr int HomeGym = 52;
    static constexpr int TeaTime = 54;
    static constexpr int Karaoke = 56;
    static constexpr int Pinata = 58;
    static constexpr int RockingHorse = 60;
    static constexpr int DiscJockey = 62;
    static constexpr int Knitting = 64;
    static constexpr int Timpani = 66;
    // The indices leave the dense run here: 101 to 112 are all named, then come 116 and 117, with
    // nothing named between.
    static constexpr int FairyTree = 101;
    static constexpr int Turtle = 102;
    static constexpr int Ghost = 103;
    static constexpr int Herb = 104;
    static constexpr int IceCave = 105;
    static constexpr int Sauce = 106;
    static constexpr int Sloth = 107;
    static constexpr int EventPlace = 108;
    static constexpr int MagicLibrary = 109;
    static constexpr int Observatory = 110;
    static constexpr int FurnitureShop = 111;
    static constexpr int UnitStorage = 112;
    // GameExtensions::ConvertWorkIndex turns this 116 into EventPlace, 108, so both count as one
    // place there. It keeps private copies of the two numbers, so a change here must be made there
    // as well.
    static constexpr int EventPlace2 = 116;
    static constexpr int PictureStudio = 117;
    static constexpr int Kitty_TripShop = 401;
    static constexpr int Kitty_House_Standard = 402;
    static constexpr int EventWork = 501;
};

// Kinds of work place, which select a work's cycle rules.
struct defWorkType {
    // Here 0 does mean none, unlike in defWorkIndex and defFoodType, where none is -1.
    static constexpr int None = 0;
    static constexpr int Cook = 1;
    static constexpr int Material = 2;
    static constexpr int Energy = 3;
    static constexpr int Function = 4;
    static constexpr int Premium = 8;
    // GameExtensions::IsEventWork tests for 11 and 12 as bare numbers, so renumbering this type or
    // the next one must include that test.
    static constexpr int EventWork_Season = 11;
    static constexpr int EventWork_Standard = 12;
    static constexpr int Kitty_House = 13;
};

// Food families.
struct defFoodType {
    // Negative because 0 is Soup. The three families after it run from 0 to 2 without a gap, and
    // their number equals MAX::FOODTYPE.
    static constexpr int None = -1;
    static constexpr int Soup = 0;
    static constexpr int Juice = 1;
    static constexpr int Fry = 2;
};

// Season events by index.
struct defSeasonEventIndex {
    static constexpr int None = 0;
    static constexpr int Holloween = 1;
    static constexpr int Xmas = 2;
    static constexpr int NewYear = 3;
    static constexpr int Valentine = 4;
    static constexpr int Blossom = 5;
    static constexpr int Easter = 6;
    static constexpr int Children = 7;
    static constexpr int Download20m = 8;
    static constexpr int Summer = 9;
    static constexpr int Youtube500k = 10;
    static constexpr int GoodbyeSummer = 11;
    static constexpr int Anniversary1st = 12;
    static constexpr int NewHome = 13;
    static constexpr int Halloween22 = 14;
    static constexpr int Download30m = 15;
    static constexpr int Winter22 = 16;
    static constexpr int Xmas22 = 17;
    static constexpr int NewYear23 = 18;
    // 19 has no name, so the indices already have a gap before the jump to 501.
    static constexpr int Valentine23 = 20;
    static constexpr int Semester23 = 21;
    // The numbers jump from 21 to 501 here and from 507 to 995 further down, so a table indexed by
    // event would be mostly empty, and a new event cannot be assumed to follow the highest number.
    static constexpr int CB23 = 501;
    static constexpr int Secretgarden23 = 502;
    static constexpr int Marine23 = 503;
    static constexpr int Vacance23 = 504;
    static constexpr int Mountain23 = 505;
    static constexpr int Augsummer23 = 506;
    static constexpr int Autumn23 = 507;
    static constexpr int Halloween23 = 995;
    static constexpr int Anniversary2nd = 996;
    static constexpr int Beach23 = 998;
};

// Kinds of the running season event: which screens and boards it has.
struct defSeasonEventType {
    static constexpr int Default = 0;
    static constexpr int CreatFood = 1;
    static constexpr int MissionShop = 2;
    // 3 has no name in this set, so a check for values from 0 to 11 would let through a kind that
    // is not defined.
    static constexpr int GiftTable = 4;
    static constexpr int DiceMap = 5;
    static constexpr int DailyReward = 6;
    static constexpr int Bingo_LineReward = 7;
    static constexpr int StepGacha = 8;
    static constexpr int Bingo_BoardReward = 9;
    static constexpr int EventWork = 10;
    static constexpr int ChapterMission = 11;
};

// Kinds of mail.
struct defMailType {
    static constexpr int None = 0;
    static constexpr int Event = 1;
    static constexpr int Shopping = 2;
    static constexpr int Push = 3;
    static constexpr int Restore = 4;
    static constexpr int DailyGoods = 5;
    static constexpr int OverFlow = 6;
    static constexpr int FurnitureShop = 7;
    static constexpr int Coupon = 8;
    static constexpr int AttendReward = 9;
    static constexpr int SlothReward = 10;
    static constexpr int Fishing = 11;
    static constexpr int OfferWallReward = 100;
    static constexpr int PushEvent = 999;
    // A kind the mailbox can name and show.
    static constexpr bool IsKnown(int type) {
        // Accepts 0 to 11, then 100 and 999 one by one; 12 is refused. None counts as known
        // because the range starts at it. Fishing is the upper end, so a kind added as 12 stays
        // unknown until this bound is moved.
        return (type >= None && type <= Fishing) || type == OfferWallReward || type == PushEvent;
    }
};

// Forest themes.
struct defThemeType {
    static constexpr int Forest = 0;
    static constexpr int Snow = 1;
    static constexpr int Cherry = 2;
    static constexpr int Beach_Standard = 3;
    static constexpr int Halloween = 4;
    static constexpr int Beach_Pink = 5;
    static constexpr int Yellow_Autumn = 6;
};

// The game's languages; MAX counts the chosen ones.
struct defLanguage {
    static constexpr int English = 0;
    static constexpr int Korean = 1;
    static constexpr int Japanese = 2;
    static constexpr int ChineseSimplified = 3;
    static constexpr int ChineseTraditional = 4;
    static constexpr int German = 5;
    static constexpr int French = 6;
    static constexpr int Spanish = 7;
    static constexpr int Portuguese = 8;
    static constexpr int Russian = 9;
    static constexpr int Indonesian = 10;
    static constexpr int Italian = 11;
    static constexpr int Thai = 12;
    static constexpr int Vietnamese = 13;
    static constexpr int Turkish = 14;
    static constexpr int Spanish_Latam = 15;
    static constexpr int Polish = 16;
    // One more than Polish, so it bounds the run from 0 to 16. Arabic at 101 lies beyond it: a
    // loop up to MAX skips Arabic, although the language tables in GameExtensions have a row for
    // it.
    static constexpr int MAX = 17;
    // The language tables in GameExtensions have no row for 100, so LanguageKey and LanguageText
    // return an empty string for it; their Portuguese row is 8.
    static constexpr int Brazil = 100;
    static constexpr int Arabic = 101;
};

// How a cat rides a work.
struct defRiding {
    static constexpr int None = 0;
    static constexpr int Fly = 1;
    static constexpr int Rest = 2;
    static constexpr int N_11 = 11;
    static constexpr int N_12 = 12;
};

// Kinds of collection.
struct defCollection {
    static constexpr int Cat = 0;
    static constexpr int Fish = 1;
    static constexpr int Furniture = 2;
    static constexpr int Equip = 3;
};

// The weather of the player's state.
struct defWeatherType {
    static constexpr int None = 0;
    static constexpr int Windy = 1;
    static constexpr int Rainy = 2;
    // A count, not a weather: the real values are 0 to 2, so a valid one is below Max.
    static constexpr int Max = 3;
};

// Timed buffs.
struct defBuffIndex {
    static constexpr int nightBuff = 0;
    static constexpr int umbrella = 1;
    static constexpr int swan = 2;
};

// Sub-kinds of the effects abilities have.
struct defAbilitySubIndex {
    static constexpr int Picture = 1001;
    static constexpr int Jar = 1002;
    static constexpr int Balloon = 1003;
    static constexpr int SpecialOrder = 1004;
    static constexpr int OfflineTime = 1005;
    static constexpr int Frog = 1006;
};

// Kinds of catch.
struct defFishType {
    static constexpr int Fish = 0;
    static constexpr int Pudding = 1;
    static constexpr int Macaron = 2;
    static constexpr int Jam = 3;
    // Set apart from the run of 0 to 3, so a further kind of catch can take 4 without moving it.
    static constexpr int Item = 99;
};

// Kinds of quest.
struct defQuestType {
    static constexpr int Achieve = 0;
    static constexpr int Daily = 1;
};

// Tutorial steps, as the finished-tutorial list of the player's state stores them.
struct TUTORIAL {
    // The player's state stores these numbers, so renumbering a step would make a saved game count
    // a different step as finished. The steps fill 0 to 17 without a gap, which leaves 18 as the
    // next free number.
    static constexpr int SellFood = 0;
    static constexpr int Summon = 1;
    static constexpr int Treasure = 2;
    static constexpr int Make = 3;
    static constexpr int Equip = 4;
    static constexpr int Recipe = 5;
    static constexpr int Build = 6;
    static constexpr int Upgrade = 7;
    static constexpr int Jar = 8;
    static constexpr int Fishing = 9;
    static constexpr int Feed = 10;
    static constexpr int Balloon = 11;
    static constexpr int Work_Skin = 12;
    static constexpr int Balloon_Skin_Package = 13;
    static constexpr int Balloon_Skin_Equip = 14;
    static constexpr int AdsCoin_Shop = 15;
    static constexpr int Butterfly = 16;
    static constexpr int KittyTravel = 17;
};

} // namespace mb
