/*
 * Writes small CSV sheets into a temporary content folder and checks what AssetManager makes of
 * them: typed rows, dated windows, lookups and recorded faults. A sheet is read when its list is
 * first used, so a test writes its files and sets the day before it touches a list. Content root,
 * device clock, engine and fault list are shared by the whole process, which is why the fixture
 * sets them up and puts them back around each of its tests. The last test does without the fixture
 * and reads the content the run itself is rooted at.
 */
#include "engine/core/Clock.h"
#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/SheetCalendar.h"
#include "foundation/UnbiasedTime.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace mb;

namespace {

// A content folder of the test's own, and a device clock set to a chosen day.
class SheetsTest : public ::testing::Test {
protected:
    // The reset follows the change of root, so what the test builds afterwards starts from the new
    // folder. Faults are cleared after the reset, so the counts in the tests start at zero.
    void SetUp() override {
        // Has to be read before SetRoot, or TearDown would put the temporary folder back as the
        // root.
        previous_ = Content::Root();
        root_ = std::filesystem::temp_directory_path() /
                ("mb-sheets-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short leaves its folder behind under the same test name, and its old
        // sheets would be read as this test's.
        std::filesystem::remove_all(root_);
        Content::SetRoot(root_.string());
        Engine::Reset();
        Faults::Clear();
        // A fixed starting day keeps yearless windows independent of the real date. A test that
        // needs another day calls SetDay again.
        SetDay(2027, 6, 1);
    }
    // The engine goes first, while clock and root are still the test's own. The folder is deleted
    // once the root no longer points at it.
    void TearDown() override {
        Engine::Reset();
        Clock::Reset();
        Content::SetRoot(previous_);
        std::filesystem::remove_all(root_);
        Faults::Clear();
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // a list can open it. Writing the same name again replaces the sheet.
    void Write(const std::string& name, const std::string& text) {
        auto path = root_ / "sheets" / (name + ".csv");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // Noon keeps the chosen date well away from midnight on either side.
    static void SetDay(int year, int month, int day) {
        Clock::Install(std::make_unique<VirtualClock>(DateTime::FromParts(year, month, day, 12)));
    }
    // Keeps the order in which the faults were recorded, so one comparison checks their number,
    // order and place.
    static std::vector<std::string> FaultPaths() {
        std::vector<std::string> paths;
        for (const auto& entry : Faults::Entries())
            paths.push_back(entry.path);
        return paths;
    }

    std::filesystem::path root_;
    std::string previous_;
};

// Ends in a newline, so rows can be appended to it directly.
constexpr const char* MonthlyHeader = "index,month,season,startDay,endDay\n";

} // namespace

// Indexes run 7, 0, 777 in the file, which tells position from index: works[0] is the first row
// written, while Find(0) is the second.
TEST_F(SheetsTest, RowsReadInOrderWithListsAndQuotedCells) {
    Write("Work", "index,name,completeTime,needUnit,type,maxValue,cost,costDigit,workAnim,reloadAnim,riding,"
                  "dailyCount,baseTile,eventType,needWork,haveSound,haveLamp,existWorkSkins,existSignSkins,"
                  "existTimerSkins,hidebutterfly\n"
                  "7,title_build7,12,2,1,1,2.5,1,stir,taste,0,0,1,0,-1,2,1,\"0,1,4\",,0,0\n"
                  "0,title_build0,10,1,1,1,0,0,stir,taste,0,0,1,0,-1,1,1,0,0,0,1\n"
                  "777,unnamed,10,0,1,1,0,0,stir,taste,0,0,1,0,-1,1,1,0,0,0,0\n");
    const auto& works = AssetManager::Instance().asset_work.list;
    ASSERT_EQ(works.size(), 3u);
    EXPECT_EQ(Faults::Count(), 0u);
    const auto* juice = works[0];
    EXPECT_EQ(juice->index, 7);
    EXPECT_FLOAT_EQ(juice->cost, 2.5f);
    EXPECT_TRUE(juice->is_needUnit());
    // The haveSound cell of this row is 2, which does not count as having a sound.
    EXPECT_FALSE(juice->HaveSound());
    // The quotes make 0,1,4 one cell, which then splits into three skins in the order written.
    EXPECT_EQ(juice->ExistWorkSkins(),
              (std::vector<WorkSkinKind>{WorkSkinKind::기본시설, WorkSkinKind::야옹이_스프,
                                         WorkSkinKind::딸기_스프}));
    // Nothing stands between the two commas here, and that reads as an empty list, not as a list
    // holding one zero.
    EXPECT_TRUE(juice->ExistSignSkins().empty());
    EXPECT_EQ(works.Find(0)->K_index(), WorkKind::스프끓이기);
    // The column says hide and the method says show, so the 1 in row 0 comes back as false.
    EXPECT_FALSE(works.Find(0)->ShowButterfly());
    EXPECT_EQ(int(works.Find(777)->K_index()), 777); // a value no member names
    EXPECT_EQ(works.Find(5), nullptr);
}

TEST_F(SheetsTest, ABadSheetIsRefusedWithFileLineAndColumn) {
    struct Case {
        const char* sheet;
        const char* text;
        const char* where;
    };
    // In Init the blank third line still counts, so 1.5.2 is at 4:2. In MonthlyTime the fifth cell
    // is 31 February. In InstantEvent the quoted "1,2" is one cell, which makes the month 13 the
    // seventh.
    const Case cases[] = {
        {"LFactor", "index\n1\n", "sheets/LFactor.csv:1"},
        {"AdsFactor", "index,value\n1,10\n2,ten\n", "sheets/AdsFactor.csv:3:2"},
        {"Init", "index,value\n0,1.5\n\n1,1.5.2\n", "sheets/Init.csv:4:2"},
        {"MonthlyTime", "index,month,season,startDay,endDay\n1,1,1,20270101,20270231\n",
         "sheets/MonthlyTime.csv:2:5"},
        {"InstantEvent",
         "index,shopIndex,name,resName,uiIndex,otherValue,startDay,endDay,isActive\n"
         "1,2,a,b,3,\"1,2\",13-01,01-05,1\n",
         "sheets/InstantEvent.csv:2:7"},
        {"PushEvent", "index,rewardType,rewardValue,startTime,endTime,dayIndex\n1,2,3,4,5\n",
         "sheets/PushEvent.csv:2"},
    };
    for (const Case& c : cases)
        Write(c.sheet, c.text);
    AssetManager& assets = AssetManager::Instance();
    // The faults are cleared first, and empty() then causes the read that records the new one. The
    // list must therefore be passed by reference and not used beforehand.
    auto refused = [&](const auto& list, const char* where) {
        Faults::Clear();
        EXPECT_TRUE(list.empty()) << where;
        // Guards the [0] below. A failure leaves just this lambda, so the remaining sheets are
        // still checked.
        ASSERT_FALSE(Faults::Entries().empty()) << where;
        EXPECT_EQ(Faults::Entries()[0].path, where);
    };
    refused(assets.asset_lFactor.list, cases[0].where);
    refused(assets.asset_adsFactor.list, cases[1].where);
    refused(assets.asset_init.list, cases[2].where);
    refused(assets.asset_monthlyTime.list, cases[3].where);
    refused(assets.asset_instantEvent.list, cases[4].where);
    refused(assets.asset_pushEvent.list, cases[5].where);
    Faults::Clear();
    // A sheet with no file is an empty list and one fault, whose path has neither line nor column.
    EXPECT_TRUE(assets.asset_theme.list.empty()); // no such file
    EXPECT_EQ(FaultPaths(), std::vector<std::string>{"sheets/Theme.csv"});
    Faults::Clear();
}

TEST_F(SheetsTest, AYearlessWindowAcrossNewYear) {
    Write("MonthlyTime",
          std::string(MonthlyHeader) + "1,12,5,12-20,01-10\n2,2,6,02-01,02-29\n3,6,7,20270601,-1\n");
    // Set before the list is first used, because the windows get their years from the day on which
    // they are read.
    SetDay(2027, 12, 30);
    const auto& months = AssetManager::Instance().asset_monthlyTime.list;
    ASSERT_EQ(months.size(), 3u);
    // 30 December lies inside 12-20 to 01-10, so the window starts this year and ends in the next.
    EXPECT_EQ(months[0]->startDay, 20271220);
    EXPECT_EQ(months[0]->endDay, 20280110);
    EXPECT_EQ(months[1]->startDay, 20280201); // February's is the next to come
    // 2028 is a leap year, so the 29th stands as written.
    EXPECT_EQ(months[1]->endDay, 20280229);
    EXPECT_EQ(months[2]->startDay, 20270601);
    // An end of -1 means no end day, which comes back as a default DateTime.
    EXPECT_EQ(months[2]->EndDay(), DateTime());

    // The game clock's day changes: the windows follow before anyone reads them.
    SetDay(2028, 1, 2);
    // Called for its effect, not its result: asking the game clock lets it notice the new day. The
    // rows are dated again in place, as the months reference from above still reads them.
    UnbiasedTime::Instance().Now();
    // 2 January is still within the window that opened in December, so the start stays in the year
    // before.
    EXPECT_EQ(months[0]->startDay, 20271220);
    EXPECT_EQ(months[0]->endDay, 20280110);
    SetDay(2028, 1, 11);
    UnbiasedTime::Instance().Now();
    // 11 January is one day past the end, so the whole window moves on by a year.
    EXPECT_EQ(months[0]->startDay, 20281220);
    EXPECT_EQ(months[0]->endDay, 20290110);
    SetDay(2029, 3, 1);
    UnbiasedTime::Instance().Now();
    EXPECT_EQ(months[1]->startDay, 20300201);
    EXPECT_EQ(months[1]->endDay, 20300228); // not a leap year
    EXPECT_EQ(Faults::Count(), 0u);
}

// Both end days belong to the window, and a window that is over moves to its next occurrence.
TEST_F(SheetsTest, WindowsOnTheirFirstAndLastDay) {
    struct Case {
        int start, end, year, month, day, datedStart, datedEnd;
    };
    // Days are written as month times 100 plus day, so 1220 is 20 December and 110 is 10 January.
    // An end smaller than its start means the window crosses New Year.
    const Case cases[] = {
        {1220, 110, 2027, 12, 20, 20271220, 20280110}, {1220, 110, 2028, 1, 10, 20271220, 20280110},
        {1220, 110, 2027, 12, 19, 20271220, 20280110}, {301, 331, 2027, 3, 31, 20270301, 20270331},
        {301, 331, 2027, 4, 1, 20280301, 20280331},    {505, 505, 2027, 5, 5, 20270505, 20270505},
    };
    for (const Case& c : cases) {
        // The hour is 23, so the last day must count until late: 31 March still gives 2027 for 301
        // to 331, and 1 April gives 2028.
        auto [start, end] =
            SheetCalendar::Date(c.start, c.end, DateTime::FromParts(c.year, c.month, c.day, 23));
        EXPECT_EQ(start, c.datedStart) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(end, c.datedEnd) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST_F(SheetsTest, SheetOperations) {
    // Month 0 rows serve every month unless a row of the month itself has the same index. Month 5
    // therefore gets 99 at index 3 and month 4 keeps 30. Rows are written 2, 1, 3 to show that the
    // result is ordered by index.
    Write("Montly28Rewards", "index,month,season,costType,costValue,rewardType,rewardValue\n"
                             "2,0,0,0,0,1,20\n1,0,0,0,0,1,10\n3,0,0,0,0,1,30\n3,5,0,0,0,3,99\n");
    Write("TowerInfo", "index,name,type,targetlayer,maxLevel,levelValue_0,levelValue_1,levelValue_2,"
                       "levelValue_3,costType_1,costType_2,costType_3,costValue_1,costValue_2,costValue_3\n"
                       "1,area,7,2,4,9,9,9,9,0,0,0,0,0,0\n2,area,7,1,4,8,12,16,20,1,1,1,5,6,7\n"
                       "3,cats,8,1,6,3,4,5,6,1,2,3,4,5,6\n");
    Write("Shop",
          "index,name,resName,cost,slotIndex,costType,shopType,rewardType,rewardIndex,productID,"
          "duration,bonus,subIndex,startDay,endDay,needWork,eventType,vipPoint,specialEffect,withdrawal,"
          "limitCount,bannerIndex\n"
          "120,pass,pass,1,0,3,1,0,0,,0,0,\"1,2\",-1,-1,-1,0,0,0,0,0,0\n"
          "200,ltv,ltv,1,0,3,-1,0,0,,0,0,,-1,-1,-1,2,0,0,0,0,7\n"
          "300,capsule,capsule,1,0,3,101,0,0,,0,0,,05-01,07-01,-1,0,0,0,0,0,0\n");
    AssetManager& assets = AssetManager::Instance();
    auto month = assets.asset_montly28Rewards.GetMonthList(5);
    ASSERT_EQ(month.size(), 3u);
    EXPECT_EQ(month[0]->rewardValue, 10);
    EXPECT_EQ(month[2]->rewardValue, 99);
    EXPECT_EQ(assets.asset_montly28Rewards.GetMonthList(4)[2]->rewardValue, 30);

    // Type 7 has two rows, and the one with targetlayer 1 answers although it is written second.
    // Level 10 is past its four values and gives the last, 20; level 0 gives the first, 8; a
    // negative level gives 0.
    EXPECT_EQ(assets.asset_TowerInfo.GetLevelValue(7, 10), 20);
    EXPECT_EQ(assets.asset_TowerInfo.GetLevelValue(7, 0), 8);
    EXPECT_EQ(assets.asset_TowerInfo.GetLevelValue(7, -1), 0);
    EXPECT_EQ(assets.asset_TowerInfo.GetLength(9), 0);
    const auto* cats = assets.asset_TowerInfo.list.Find(3);
    // The sheet has four level columns and three cost columns, and both lists are filled up to six
    // entries with zeros.
    EXPECT_EQ(cats->LevelValues(), (std::vector<int>{3, 4, 5, 6, 0, 0}));
    EXPECT_EQ(cats->CostTypes(), (std::vector<int>{1, 2, 3, 0, 0, 0}));

    EXPECT_EQ(assets.asset_shop.list.Find(120)->Priority(), 1);
    EXPECT_EQ(assets.asset_shop.list.Find(200)->BannerIndex(), 7);
    // A bannerIndex of 0 falls back to the row's own index, while row 200 above keeps its 7.
    EXPECT_EQ(assets.asset_shop.list.Find(120)->BannerIndex(), 120);
    ASSERT_EQ(assets.LTV_Packages().size(), 1u);
    EXPECT_EQ(assets.LTV_Packages()[0]->index, 200);
    // The fixture's 1 June lies within 05-01 to 07-01.
    EXPECT_TRUE(assets.asset_shop.HaveTimeCapsule());
    SetDay(2027, 8, 1); // the answer is kept until the daily reset asks again
    EXPECT_TRUE(assets.asset_shop.HaveTimeCapsule());
    assets.asset_shop.ResetHaveTimeCapsule();
    EXPECT_FALSE(assets.asset_shop.HaveTimeCapsule());
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST(ContentSheets, WrittenSheetsReadAndFillTheBalanceValues) {
    Engine::Reset();
    Faults::Clear();
    AssetManager& assets = AssetManager::Instance();
    // Every sheet the content has written so far reads whole, in the dialect the reader expects.
    int written = 0;
    assets.ForEachSheet([&](const auto& list) {
        // Comes before empty(), since using a list whose file does not exist would itself record a
        // fault.
        if (!Content::Exists("sheets/" + list.Name() + ".csv")) return;
        ++written;
        EXPECT_FALSE(list.empty()) << list.Name();
    });
    // With a wrong content root the loop would skip every sheet and the test would pass having
    // checked nothing.
    EXPECT_GT(written, 0);
    BALANCE& balance = Singleton<BALANCE>::Instance();
    EXPECT_EQ(balance.CheckTimeSize, BALANCE::s_CheckTimeSize);
    EXPECT_EQ(balance.InitGem, BALANCE::s_InitGem);
    EXPECT_FALSE(Singleton<LevelFactor>::Instance().ability.empty());
    // Runs after the balance values are used, so faults from filling them are reported too, each
    // with its own text.
    for (const auto& entry : Faults::Entries())
        ADD_FAILURE() << Faults::Describe(entry);
    Engine::Reset();
    Faults::Clear();
}
