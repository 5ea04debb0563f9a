/*
 * Reads the shipped sheets through AssetManager and checks that they load, hold the rows the game
 * asks for, refer to rows that exist, ask for money a player can pay with, and cover every day of
 * three sample years. The fixture sets a virtual clock before a test touches the sheets, so dated
 * rows don't depend on the machine's date. Small helpers turn sheets into sets of ids and comma
 * lists into numbers, and the tests compare those. Failure messages name the row, so a broken
 * sheet can be mended without a debugger.
 */
#include "engine/core/Clock.h"
#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/BigNumber.h"
#include "foundation/GameExtensions.h"
#include "foundation/SheetCalendar.h"
#include "foundation/defMoneyType.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace mb;

namespace {

// The sheets the game ships with, read through the real registry.
class ShippedSheetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Faults::Clear();
        SetDay(2027, 6, 1);
    }
    // Faults are dropped here without being reported, so a test that cares about them must read
    // Faults itself before it ends. Clock::Reset keeps the virtual day from reaching tests that
    // run later.
    void TearDown() override {
        Engine::Reset();
        Clock::Reset();
        Faults::Clear();
    }
    // Noon keeps the moment well away from either midnight, where a small shift would change the
    // day.
    static void SetDay(int year, int month, int day) {
        Clock::Install(std::make_unique<VirtualClock>(DateTime::FromParts(year, month, day, 12)));
    }
    // Works for any list of row pointers with an index. Repeated indexes collapse into one entry,
    // so the set can tell whether an id exists but not whether it is unique.
    template <class List>
    static std::set<int> Ids(const List& list) {
        std::set<int> ids;
        for (const auto* row : list)
            ids.insert(row->index);
        return ids;
    }
};

// Both ends are included, and the numbers are added behind those in more, which is what lets calls
// be nested: Range(0, 2, {100}) gives 100, 0, 1, 2. If first is above last, more comes back
// unchanged.
std::vector<int> Range(int first, int last, std::vector<int> more = {}) {
    for (int i = first; i <= last; ++i)
        more.push_back(i);
    return more;
}

// The numbers of a comma list kept as text (package lists, collection items).
std::vector<int> Numbers(const std::string& text) {
    // Empty pieces are skipped, so "12,,7" gives 12 and 7, and an empty text gives an empty list.
    // A piece that doesn't start with a number makes std::stoi throw, which fails the running
    // test.
    std::vector<int> numbers;
    size_t start = 0;
    // For "5,8" the turns start at 0 and 2, and the second takes the end of the text as its comma.
    // Start then becomes 4, past the size of 3, and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) numbers.push_back(std::stoi(text.substr(start, end - start)));
        start = end + 1;
    }
    return numbers;
}

// Reward kinds that give nothing when granted as they stand.
const std::set<int> GivesNothing = {8, 9, 10, 11, 13, 18, 20, 25, 34, 1301, 1302};
// Money a price can be paid in.
const std::set<int> Payable = {1, 2, 3, 4, 6, 11};

} // namespace

TEST_F(ShippedSheetsTest, EverySheetLoadsWholeWithoutAFault) {
    AssetManager& a = AssetManager::Instance();
    // Each size is paired with its sheet's name, because a bare count of zero wouldn't say which
    // sheet came out empty.
    const std::vector<std::pair<const char*, size_t>> sizes = {
        {"Work", a.asset_work.list.size()},
        {"Equip", a.asset_equip.list.size()},
        {"Food", a.asset_food.list.size()},
        {"Ability", a.asset_ability.list.size()},
        {"Shop", a.asset_shop.list.size()},
        {"Ball", a.asset_ball.list.size()},
        {"Fish", a.asset_fish.list.size()},
        {"Furniture", a.asset_furniture.list.size()},
        {"UnitHeart", a.asset_unitHeart.list.size()},
        {"Quest", a.asset_quest.list.size()},
        {"Mission", a.asset_mission.list.size()},
        {"CatType", a.asset_catType.list.size()},
        {"Package", a.asset_package.list.size()},
        {"DailyReward", a.asset_dailyReward.list.size()},
        {"Collection", a.asset_collection.list.size()},
        {"Init", a.asset_init.list.size()},
        {"LFactor", a.asset_lFactor.list.size()},
        {"EventBeginner", a.asset_eventBeginner.list.size()},
        {"PushEvent", a.asset_pushEvent.list.size()},
        {"AdsFactor", a.asset_adsFactor.list.size()},
        {"BGM", a.asset_bgm.list.size()},
        {"Lamp", a.asset_lamp.list.size()},
        {"Theme", a.asset_theme.list.size()},
        {"SeasonEvent", a.asset_seasonEvent.list.size()},
        {"SeasonTime", a.asset_seasonTime.list.size()},
        {"CatGift", a.asset_catGift.list.size()},
        {"Guest", a.asset_guest.list.size()},
        {"EventPlace", a.asset_eventPlace.list.size()},
        {"InstantEvent", a.asset_instantEvent.list.size()},
        {"SeasonMission", a.asset_seasonMission.list.size()},
        {"MontlyPass", a.asset_monthlyPass.list.size()},
        {"MonthlyTime", a.asset_monthlyTime.list.size()},
        {"SignSkin", a.asset_SignSkin.list.size()},
        {"TimerSkin", a.asset_TimerSkin.list.size()},
        {"WorkSkin", a.asset_WorkSkin.list.size()},
        {"BalloonSkin", a.asset_BalloonSkin.list.size()},
        {"TowerProp", a.asset_TowerProp.list.size()},
        {"TowerInfo", a.asset_TowerInfo.list.size()},
        {"EventDaily_Season", a.asset_eventDaily_Season.list.size()},
        {"DailyPlayPoint", a.asset_dailyPlayPoint.list.size()},
        {"PlayPoint", a.asset_playPoint.list.size()},
        {"Montly28Rewards", a.asset_montly28Rewards.list.size()},
        {"DiceBoard", a.asset_DiceBoard.list.size()},
        {"StepGacha", a.asset_StepGacha.list.size()},
        {"PictureBook", a.asset_PictureBook.list.size()},
        {"ShopAds", a.asset_ShopAds.list.size()},
        {"EventSeasonPass", a.asset_EventSeasonPass.list.size()},
        {"EventPassMission", a.asset_EventPassMission.list.size()},
        {"EventWork", a.asset_EventWork.list.size()},
        {"TravelDestination", a.asset_TravelDestination.list.size()},
        {"TravelPictureInfo", a.asset_TravelPictureInfo.list.size()},
        {"TravelItem", a.asset_TravelItem.list.size()},
        {"ChapterInfo", a.asset_ChapterInfo.list.size()},
        {"ChapterMission", a.asset_ChapterMission.list.size()},
        {"Recommend", a.asset_Recommend.list.size()},
        {"Sample", a.asset_sample.list.size()},
    };
    // Pins the length of the table above: whoever adds a sheet there has to raise this number, and
    // a line lost by accident is noticed.
    EXPECT_EQ(sizes.size(), 56u);
    for (const auto& [name, size] : sizes)
        EXPECT_GT(size, 0u) << name;
    // Comes after all the lists have been touched, so that faults recorded while reading them are
    // already on the record.
    for (const auto& fault : Faults::Entries())
        ADD_FAILURE() << fault.path << ": " << fault.message;
}

TEST_F(ShippedSheetsTest, TheRowsTheGameNamesExist) {
    AssetManager& a = AssetManager::Instance();
    // The wanted ids are a minimum. Further rows in a sheet pass, while a wanted id that has gone
    // fails with the sheet's name and the id.
    struct Case {
        const char* sheet;
        std::set<int> have;
        std::vector<int> wanted;
    };
    // Nested Range calls join several runs, and the innermost braces add the single ids. Work, for
    // instance, wants 0 to 37, 39 to 66, 101 to 112 and six single ids, while 38 is not asked for.
    const Case cases[] = {
        {"Work", Ids(a.asset_work.list),
         Range(0, 37, Range(39, 66, Range(101, 112, {116, 117, 401, 402, 501, 999})))},
        {"Food", Ids(a.asset_food.list), Range(1, 15, Range(101, 115, Range(201, 215, {999})))},
        {"Ability", Ids(a.asset_ability.list),
         Range(0, 21,
               Range(100, 117,
                     Range(200, 214,
                           Range(300, 314,
                                 Range(500, 505,
                                       Range(1000, 1021,
                                             Range(1100, 1105,
                                                   {400, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410,
                                                    412, 413, 414, 601})))))))},
        {"Equip", Ids(a.asset_equip.list),
         Range(0, 83, Range(101, 198, Range(201, 269, Range(301, 337, {1301, 1302, 1303}))))},
        {"Shop", Ids(a.asset_shop.list),
         Range(0, 9,
               Range(105, 115,
                     Range(118, 122, Range(126, 138, {27, 28, 31, 32, 33, 34, 35, 38, 45, 101, 102, 103}))))},
        {"SeasonTime", Ids(a.asset_seasonTime.list), Range(1, 18, Range(501, 507, {20, 21, 995, 996, 998}))},
        {"CatType", Ids(a.asset_catType.list), Range(0, 51)},
        {"Fish", Ids(a.asset_fish.list), Range(0, 17, Range(100, 105))},
        {"Furniture", Ids(a.asset_furniture.list), {0, 1}},
        {"Theme", Ids(a.asset_theme.list), Range(0, 6)},
        {"BGM", Ids(a.asset_bgm.list), Range(1, 17)},
        {"Lamp", Ids(a.asset_lamp.list), {0}},
        {"WorkSkin", Ids(a.asset_WorkSkin.list), Range(0, 49)},
        {"TimerSkin", Ids(a.asset_TimerSkin.list), Range(0, 7)},
        {"BalloonSkin", Ids(a.asset_BalloonSkin.list), Range(0, 7)},
        {"TowerProp", Ids(a.asset_TowerProp.list), {1, 4, 7, 17}},
        {"Mission", Ids(a.asset_mission.list), Range(0, 7, {100})},
        {"DailyReward", Ids(a.asset_dailyReward.list), Range(0, 17)},
    };
    for (const Case& c : cases)
        for (int id : c.wanted)
            EXPECT_TRUE(c.have.count(id)) << c.sheet << " " << id;

    // Taken by position, not by id, so the next check covers both the row's index and its place at
    // the head of the sheet.
    const auto& soup = *a.asset_work.list[0];
    EXPECT_EQ(soup.index, 0); // the free first place, and the first row
    EXPECT_LT(soup.completeTime, 60);
    EXPECT_EQ(a.asset_quest.list.size(), 23u);
    const auto& balance = Singleton<BALANCE>::Instance();
    // The sheet must have exactly as many values as BALANCE has named rows; one too many fails
    // just like one too few.
    EXPECT_EQ(balance.values.size(), BALANCE::NamedRows);
    // Three values from the sheet are compared with their static counterparts, so a change to one
    // of these has to be made in both places.
    EXPECT_EQ(balance.CheckTimeSize, BALANCE::s_CheckTimeSize);
    EXPECT_EQ(balance.InitGem, BALANCE::s_InitGem);
    EXPECT_EQ(balance.InitCoin, BALANCE::s_InitCoin);
    EXPECT_GT(balance.DayTimeLength, 7); // or night never comes
}

TEST_F(ShippedSheetsTest, ReferencesResolveAndEveryGoodHasAnEffect) {
    AssetManager& a = AssetManager::Instance();
    // The ids are gathered once, since the loops below look them up for row after row.
    const std::set<int> works = Ids(a.asset_work.list), foods = Ids(a.asset_food.list),
                        abilities = Ids(a.asset_ability.list), packages = Ids(a.asset_package.list);
    // A workIndex of -1 marks a food without a work place and is passed over; any other value must
    // be a row of the work sheet.
    for (const auto* f : a.asset_food.list)
        if (f->workIndex != -1) EXPECT_TRUE(works.count(f->workIndex)) << "food " << f->index;
    // The meaning of subIndex depends on the type: a work for types 1 and 101, a food for type 3.
    // For other types it isn't looked at.
    for (const auto* ab : a.asset_ability.list) {
        if (ab->type == 1 || ab->type == 101)
            EXPECT_TRUE(works.count(ab->subIndex)) << "ability " << ab->index;
        if (ab->type == 3) EXPECT_TRUE(foods.count(ab->subIndex)) << "ability " << ab->index;
    }
    for (const auto* e : a.asset_equip.list)
        EXPECT_TRUE(abilities.count(e->ability)) << "equip " << e->index;
    for (const auto* c : a.asset_collection.list)
        EXPECT_TRUE(abilities.count(c->ability)) << "collection " << c->index;
    const std::set<int> workSkins = Ids(a.asset_WorkSkin.list), signSkins = Ids(a.asset_SignSkin.list),
                        timerSkins = Ids(a.asset_TimerSkin.list);
    for (const auto* w : a.asset_work.list) {
        for (int s : w->existWorkSkins)
            EXPECT_TRUE(workSkins.count(s)) << "work " << w->index;
        for (int s : w->existSignSkins)
            EXPECT_TRUE(signSkins.count(s)) << "work " << w->index;
        for (int s : w->existTimerSkins)
            EXPECT_TRUE(timerSkins.count(s)) << "work " << w->index;
        // A place may have no work skins at all, but if it has some, skin 0 must come first. The
        // test for empty also guards the access to the first element.
        if (!w->existWorkSkins.empty()) EXPECT_EQ(w->existWorkSkins[0], 0) << "work " << w->index;
        EXPECT_GT(w->completeTime, 0) << "work " << w->index;
    }

    // What each kind of reward names, and the sheets that hand rewards out.
    const std::map<int, std::set<int>> named = {
        {5, Ids(a.asset_equip.list)},
        {6, Ids(a.asset_furniture.list)},
        {7, Ids(a.asset_fish.list)},
        {14, Ids(a.asset_lamp.list)},
        {15, Ids(a.asset_eventPlace.list)},
        {17, Ids(a.asset_guest.list)},
        {21, Ids(a.asset_bgm.list)},
        {22, Ids(a.asset_theme.list)},
        {26, workSkins},
        {27, signSkins},
        {28, timerSkins},
        {32, Ids(a.asset_BalloonSkin.list)},
        {201, Ids(a.asset_TowerProp.list)},
        {12, works},
    };
    const std::set<int> travel = Ids(a.asset_TravelItem.list);
    // Checks one reward, with where as the start of the message. Plain means the reward is granted
    // as it stands, so kinds that give nothing are refused. A type that named doesn't list passes
    // without a look at its value.
    auto check = [&](const std::string& where, int type, int value, bool plain) {
        if (plain) EXPECT_FALSE(GivesNothing.count(type)) << where << ": reward type " << type;
        auto it = named.find(type);
        // Equipment 0 as a reward stands for random pieces and not for one row, so it is exempt
        // from the lookup.
        if (it != named.end() && !(type == 5 && value == 0))
            EXPECT_TRUE(it->second.count(value)) << where << ": " << type << "/" << value;
        // Travel items carry their row in the type and not in the value: type 3004 means the item
        // with index 3.
        if (type >= 3001 && type <= 3099) EXPECT_TRUE(travel.count(type - 3001)) << where;
    };
    // Maps a bundle's reward type to the type of the pieces inside it. A package of type 19 with
    // the subIndex "12,40" is therefore checked as rewards 5/12 and 5/40.
    const std::map<int, int> bundleOf = {{16, 6},  {19, 5},  {29, 26},  {30, 27},
                                         {31, 28}, {33, 32}, {202, 201}};
    for (const auto* p : a.asset_package.list) {
        check("package " + std::to_string(p->index), p->rewardType, p->rewardValue, false);
        if (auto bundle = bundleOf.find(p->rewardType); bundle != bundleOf.end()) {
            // Needed beside the loop below, which would pass without a single check if the list of
            // pieces were empty.
            EXPECT_FALSE(Numbers(p->subIndex).empty()) << "package " << p->index;
            for (int piece : Numbers(p->subIndex))
                check("package " + std::to_string(p->index), bundle->second, piece, false);
        }
        // Packages are checked with plain off, which lets the kinds that give nothing through.
        // These two are refused even so.
        EXPECT_FALSE(p->rewardType == 1301 || p->rewardType == 1302) << "package " << p->index;
    }
    for (const auto* s : a.asset_shop.list) {
        // In the shop sheet subIndex lists package ids, unlike in the package sheet, where a
        // bundle lists its pieces.
        for (int p : Numbers(s->subIndex))
            EXPECT_TRUE(packages.count(p)) << "shop " << s->index << " package " << p;
        // For type 6 rewardIndex isn't checked against the furniture sheet; every other type goes
        // through the usual lookup.
        if (s->rewardType != 6)
            check("shop " + std::to_string(s->index), s->rewardType, s->rewardIndex, false);
    }
    // From here to the prize boxes the rewards are checked as plain, so a kind that gives nothing
    // fails even if its value names a row.
    for (const auto* r : a.asset_quest.list)
        check("quest " + std::to_string(r->index), r->rewardType, r->rewardValue, true);
    for (const auto* r : a.asset_mission.list)
        check("mission " + std::to_string(r->index), r->rewardType, r->rewardValue, true);
    for (const auto* r : a.asset_dailyReward.list)
        check("daily reward " + std::to_string(r->index), r->rewardType, r->rewardValue, true);
    for (const auto* r : a.asset_catGift.list)
        check("cat gift " + std::to_string(r->index), r->rewardType, r->rewardValue, true);
    for (const auto* r : a.asset_ball.list)
        check("ball " + std::to_string(r->index), r->rewardType, r->rewardValue, true);
    for (const auto* r : a.asset_montly28Rewards.list)
        check("attendance " + std::to_string(r->index), r->rewardType, r->rewardValue, true);
    // A pass row holds two rewards, and both are checked under the same label. The type in the
    // message helps to tell them apart.
    for (const auto* r : a.asset_monthlyPass.list) {
        check("month pass " + std::to_string(r->index), r->rewardType, r->rewardValue, true);
        check("month pass " + std::to_string(r->index), r->rewardTypeP, r->rewardValueP, true);
    }
    for (const auto* r : a.asset_EventSeasonPass.list) {
        check("season pass " + std::to_string(r->index), r->rewardType, r->rewardValue, true);
        check("season pass " + std::to_string(r->index), r->rewardTypeP, r->rewardValueP, true);
    }
    for (const auto* r : a.asset_eventBeginner.list)
        check("beginner " + std::to_string(r->index), r->rewardType, r->rewardValue, true);
    for (const auto* r : a.asset_DiceBoard.list)
        check("board " + std::to_string(r->index), r->rewardType, r->rewardValue, true);
    for (const auto* r : a.asset_StepGacha.list)
        check("prize box " + std::to_string(r->index), r->rewardType, r->rewardValue, true);
    for (const auto* g : a.asset_guest.list) {
        // Exactly six numbers are expected, and each is then checked as reward type 5, a piece of
        // equipment.
        EXPECT_EQ(Numbers(g->collectValue).size(), 6u) << "guest " << g->index;
        for (int piece : Numbers(g->collectValue))
            check("guest " + std::to_string(g->index), 5, piece, false);
    }
    for (const auto* r : a.asset_instantEvent.list)
        for (int p : Numbers(r->otherValue))
            EXPECT_TRUE(packages.count(p)) << "instant event " << r->index;
    for (const auto* r : a.asset_seasonEvent.list) {
        // For types 9 and 20 the value is a package id, and that package must exist and list at
        // least one piece. A value of 0 names no package and is skipped.
        if ((r->rewardType == 9 || r->rewardType == 20) && r->rewardValue != 0) {
            const auto* bundle = a.asset_package.list.Find(r->rewardValue);
            // The pointer is tested first, so a missing package fails the check instead of being
            // dereferenced.
            EXPECT_TRUE(bundle && !Numbers(bundle->subIndex).empty())
                << "season " << r->season << " row " << r->index;
        }
        for (int p : Numbers(r->subIndex))
            EXPECT_TRUE(packages.count(p)) << "season " << r->season << " row " << r->index;
    }
    for (const auto* r : a.asset_seasonEvent.list) // holiday screens unpack their bundles themselves
        check("season " + std::to_string(r->season) + " row " + std::to_string(r->index), r->rewardType,
              r->rewardValue, r->rewardType != 9 && r->rewardType != 20);
}

TEST_F(ShippedSheetsTest, EveryPriceCanBePaid) {
    AssetManager& a = AssetManager::Instance();
    // The shop also accepts cost type 9, which the shared Payable set leaves out; the theme,
    // music, lamp and pass sheets below don't.
    for (const auto* s : a.asset_shop.list)
        EXPECT_TRUE(Payable.count(s->costType) || s->costType == 9) << "shop " << s->index;
    for (const auto* r : a.asset_theme.list)
        EXPECT_TRUE(Payable.count(r->costType)) << "theme " << r->index;
    for (const auto* r : a.asset_bgm.list)
        EXPECT_TRUE(Payable.count(r->costType)) << "track " << r->index;
    for (const auto* r : a.asset_lamp.list)
        EXPECT_TRUE(Payable.count(r->costType)) << "lamp " << r->index;
    for (const auto* r : a.asset_monthlyPass.list)
        EXPECT_TRUE(Payable.count(r->costType)) << "month pass " << r->index;
    // Tower props are held to a narrower choice than Payable: types 1, 2 and 11 are refused here.
    for (const auto* r : a.asset_TowerProp.list)
        EXPECT_TRUE(r->costType == 3 || r->costType == 4 || r->costType == 6) << "prop " << r->index;
    for (const auto* r : a.asset_TowerInfo.list)
        for (int type : r->CostTypes())
            EXPECT_TRUE(Payable.count(type)) << "tower row " << r->index;
    // Regular places rise in price and tier along the road, so the next one to build is always clear.
    const Entity_Work::Param* previous = nullptr;
    for (const auto* w : a.asset_work.list) {
        // Event places are neither compared nor remembered, so each regular place is measured
        // against the last regular one, even with event rows in between.
        if (w->eventType != 0) continue;
        // The first regular place has nothing before it. After that the power of ten must rise
        // strictly: two neighbours with the same costDigit fail even if their costs differ.
        if (previous) EXPECT_GT(w->costDigit, previous->costDigit) << "work " << w->index;
        previous = w;
        // The opening prices are small: they must come out of the amount type whole, not a unit short.
        const double exact = double(w->cost) * std::pow(10.0, w->costDigit);
        // The price is cost times ten to the costDigit, so 2.5 with 3 digits is 2500. Only prices
        // under 10000 are compared. The expected side is rounded, because a product such as
        // 2499.9999 cut down to an int would give 2499.
        if (exact < 10000)
            EXPECT_EQ(BigNumber::Normalize(BigNumber(w->cost, w->costDigit), true)._integer,
                      int(std::lround(exact)))
                << "work " << w->index;
    }
}

TEST_F(ShippedSheetsTest, EveryDayHasASeasonAndAMonth) {
    AssetManager& a = AssetManager::Instance();
    ASSERT_FALSE(a.asset_seasonTime.list.empty()); // read now, so that each day below re-dates them
    ASSERT_FALSE(a.asset_monthlyTime.list.empty());
    // 2028 and 2040 are leap years and 2027 is not, so February is tried with 28 and with 29 days.
    for (int year : {2027, 2028, 2040})
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day) {
                // Re-dates the rows already loaded, so it has to run for each day before the two
                // lists are searched.
                SheetCalendar::Follow(DateTime::FromParts(year, month, day, 12));
                // Year, month and day packed into one number, the form of startDay and endDay: 29
                // February 2028 becomes 20280229. Comparing such numbers as integers gives the
                // order of the dates.
                const int today = year * 10000 + month * 100 + day;
                bool season = false, monthRow = false;
                // Both end days count as inside, and rows with a negative isActive don't count.
                // Overlapping seasons are fine, since the flag only gathers matches; a day that no
                // row covers is what fails.
                for (const auto* r : a.asset_seasonTime.list)
                    season |= r->isActive >= 0 && r->startDay <= today && today <= r->endDay;
                for (const auto* r : a.asset_monthlyTime.list)
                    monthRow |= r->startDay <= today && today <= r->endDay;
                EXPECT_TRUE(season) << today;
                EXPECT_TRUE(monthRow) << today;
            }
}

TEST_F(ShippedSheetsTest, EveryShortageHasItsWords) {
    for (int money : {defMoneyType::GOLD, defMoneyType::ENERGY, defMoneyType::GEM, defMoneyType::COIN,
                      defMoneyType::PLAY_POINT, defMoneyType::EVENT, defMoneyType::TRAVEL_POINT}) {
        // What the call returns isn't looked at. The test is whether building the popup for this
        // money type records a fault.
        GameExtensions::GetShortGoodsPopup(money, false, "");
        EXPECT_EQ(Faults::Count(), 0u) << "money type " << money;
        // Cleared on each turn, so a fault from one money type isn't counted against the next.
        Faults::Clear();
    }
}
