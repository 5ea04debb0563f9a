// The season calendar: which season runs, a new season's reset and leftover conversion, its end;
// the season and event-pass missions counted and claimed once.
#include "CollectionsFixture.h"

#include "foundation/Ids.h"

#include "collections/SeasonHudPort.h"
#include "state/LocalSave.h"
#include "state/SaveKey.h"

using namespace mb;
using namespace mb::test;

namespace {

// Turns the HUD calls into lines, so that a test can compare both which calls came and in what
// order.
struct RecordingSeasonHud : SeasonHudPort {
    Record* record;
    explicit RecordingSeasonHud(Record& r) : record(&r) {}
    void ShowSeasonEventOn(bool newEvent, const std::string& name) override {
        // The "new " tells a season's start from a later check of the same season: "season on new
        // spring" against "season on spring".
        record->Add(std::string("season on ") + (newEvent ? "new " : "") + name);
    }
    void ShowSeasonEventOff() override { record->Add("season off"); }
    void CheckRecommendEvent() override { record->Add("recommend"); }
    void SetSeasonEventDot(bool) override { record->Add("season dot"); }
    void CheckEventPassDotMark() override { record->Add("pass dot"); }
};

class Season : public CollectionsTest {
protected:
    void SetUp() override {
        CollectionsTest::SetUp();
        clock_ = &InstallClock();
        SeasonHudPort::Attach(&seasonHud);
        // Exactly the minimum number of cats, so that taking one away is enough to shut the season
        // out.
        for (int i = 0; i < SeasonEvents::MinimumCats; ++i)
            dm().AddUnitData(0, -1, false);
        dm().SaveUnitData();
        // Drops whatever the setup recorded, because some tests compare the whole list of lines.
        record.lines.clear();
    }
    void TearDown() override {
        SeasonHudPort::Detach(&seasonHud);
        CollectionsTest::TearDown();
    }
    // The last minute of the day, so that a season's end date is tried right up to its end.
    void Day(int month, int day) { clock_->Set(DateTime::FromParts(2027, month, day, 23, 59)); }
    EventData& season() { return game().seasonEvent; }
    // Starts the season of that row with the currency left over.
    void RunSeason(int index, int type, int currency) {
        // Starts from a blank record so that no count of an earlier case is carried over. The
        // fields are written straight to memory: no login is counted, no leftover is converted and
        // nothing is saved.
        season() = EventData{};
        season()._index = index;
        season()._type = type;
        season()._isActive = true;
        season()._unlockValue = currency;
    }

    VirtualClock* clock_ = nullptr;
    RecordingSeasonHud seasonHud{record};
};

TEST_F(Season, StartsRunsEndsAndStartsTheNext) {
    // The first row in sheet order whose dates hold today and that is not switched off runs; a
    // zero switch counts as on, and its zero paid-turn count reads as three.
    dm().CheckSeasonEventTime();
    EXPECT_TRUE(dm().IsSeasonEventActive());
    EXPECT_EQ(dm().ActiveEventSeason(), 20);
    EXPECT_EQ(season()._type, 10);
    EXPECT_EQ(dm().seasonEventName, "spring");
    EXPECT_EQ(dm().MaxEventAdsCount(), 3);
    EXPECT_TRUE(game().dailyEvent_Season._isActive) << "the season has two daily rows";
    // The second number of a mission record is its count. This season keeps its login among the
    // event-pass missions.
    EXPECT_EQ(dm().GetEventPassMissionData(0), (SeasonMissions::Record{0, 1})) << "the login";
    EXPECT_TRUE(record.Has("season on new spring"));
    ExpectSlotMatchesMemory();

    // The end day still runs: no reset, the login is not counted twice.
    season()._unlockValue = 499;
    game().ltPurchase.push_back(Bought(132));
    game().ltPurchase.push_back(Bought(40));
    dm().AddMail(defMailType::Event, defRewardType::EVENTITEM, 30, "", true);
    LocalSave::SetBool(SaveKey::Guide_SeasonEvent, true);
    Day(3, 1);
    record.lines.clear();
    dm().CheckSeasonEventTime();
    EXPECT_EQ(dm().ActiveEventSeason(), 20);
    EXPECT_EQ(season()._unlockValue, 499);
    EXPECT_EQ(dm().GetEventPassMissionData(0), (SeasonMissions::Record{0, 1}));
    EXPECT_TRUE(record.Has("season on spring"));

    // The next day another season starts: the leftover converts, the season's mails and step
    // packages go, the guide shows again and the mission store starts afresh.
    Day(3, 2);
    dm().CheckSeasonEventTime();
    EXPECT_EQ(dm().ActiveEventSeason(), 22);
    EXPECT_EQ(season()._unlockValue, 0);
    // 499 converts as 300 + 150, one mail for each, and the last 49 are too few for another. The
    // event mail added above is no longer in the list.
    EXPECT_EQ(Mails(), (std::vector<std::string>{"1103 x1", "1102 x1"}));
    // The purchase of 132 went with its season and 40 stayed. ASSERT stops the test here, as the
    // next line would otherwise read an entry that may not exist.
    ASSERT_EQ(game().ltPurchase.size(), 1u);
    EXPECT_EQ(game().ltPurchase[0]->_assetIndex, 40);
    EXPECT_FALSE(LocalSave::GetBool(SaveKey::Guide_SeasonEvent, true));
    // Season 22 counts its login as a season mission, where season 20 counted it for the event
    // pass.
    EXPECT_EQ(game().seasonMissionData, (std::map<int, std::vector<int>>{{0, {0, 1}}}))
        << "only the new season's login";
    EXPECT_EQ(dm().MaxEventAdsCount(), 5);
    ExpectSlotMatchesMemory();

    // No row holds the day: the season ends but keeps its index for the conversion to come.
    Day(3, 21);
    record.lines.clear();
    dm().CheckSeasonEventTime();
    EXPECT_FALSE(dm().IsSeasonEventActive());
    // An ended season is inactive but not blank. A full InitSeasonEvent_All, tried in the
    // conversion test, sets the index to 0.
    EXPECT_EQ(season()._index, 22);
    EXPECT_EQ(record.lines, (std::vector<std::string>{"season off", "recommend"}));
    ExpectSlotMatchesMemory();
}

TEST_F(Season, NothingRunsWithoutServerTimeOrThreeCats) {
    UnbiasedTime::Instance().thisIsServerTime = false;
    dm().CheckSeasonEventTime();
    // Without server time the HUD is told to switch the season off; with too few cats, below, the
    // check tells it nothing at all.
    EXPECT_EQ(record.lines, (std::vector<std::string>{"season off"}));
    EXPECT_EQ(season()._index, 0);

    UnbiasedTime::Instance().thisIsServerTime = true;
    game().ltUnitData.pop_back();
    record.lines.clear();
    dm().CheckSeasonEventTime();
    EXPECT_TRUE(record.lines.empty());
    EXPECT_EQ(season()._index, 0);
    // Even a season already marked active in the data is hidden from a player with two cats: the
    // queries look at the cats as well as at the record.
    RunSeason(20, 10, 0);
    EXPECT_FALSE(dm().IsSeasonEventActive()) << "two cats see no season";
    EXPECT_EQ(dm().ActiveEventSeason(), 0);
}

TEST_F(Season, LeftoverCurrencyConvertsOnlyForEventWorkSeasonsWithinTheCap) {
    struct Case {
        int season, type, currency;
        std::vector<std::string> mails;
    };
    // The leftover is paid from the largest mail down: 1103 for 300, 1102 for 150, 1101 for 50. So
    // 299 gives 150 + 2 * 50 and loses 49, while 49 alone gives nothing. The last three rows pay
    // nothing: 5001 lies over the cap, season 22 is of another type, and 99 is no season of the
    // sheet.
    const Case cases[] = {
        {20, 10, 49, {}},           {20, 10, 50, {"1101 x1"}},
        {20, 10, 150, {"1102 x1"}}, {20, 10, 299, {"1102 x1", "1101 x2"}},
        {20, 10, 300, {"1103 x1"}}, {20, 10, 499, {"1103 x1", "1102 x1"}},
        {20, 10, 5001, {}},         {22, 2, 499, {}},
        {99, 10, 499, {}},
    };
    for (const Case& c : cases) {
        // Emptied for each case, since the mails of the one before would be counted again.
        game().ltMailData.clear();
        RunSeason(c.season, c.type, c.currency);
        dm().InitSeasonEvent_All(true);
        EXPECT_EQ(Mails(), c.mails) << c.season << " " << c.currency;
        EXPECT_FALSE(season()._isActive);
        EXPECT_EQ(season()._index, 0);
    }
    ExpectSlotMatchesMemory();
}

TEST_F(Season, TheDailyResetRefillsTheCraneAndTurns) {
    RunSeason(20, 10, 0);
    season()._dailyFreeGift = 2;
    season()._dailyAdsGift = 3;
    // The crane is used up and its added turns stand at 4; the reset brings them to 3 and 0 and
    // makes the next crane time now.
    game().eventCraneCount = 0;
    game().eventCraneAdd = 4;
    game().ltEventBall = {1, 2};
    dm().SaveEventBall();
    dm().ResetSeasonEventDaily();
    EXPECT_EQ(season()._dailyFreeGift, 0);
    EXPECT_EQ(season()._dailyAdsGift, 0);
    EXPECT_EQ(game().eventCraneCount, 3);
    EXPECT_EQ(game().eventCraneAdd, 0);
    EXPECT_EQ(game().nextEventCraneTime, UnbiasedTime::Instance().Now());
    EXPECT_TRUE(game().ltEventBall.empty());
    // The balls have a save of their own, called here so that the slot holds the emptied list
    // before the two are compared.
    dm().SaveEventBall();
    ExpectSlotMatchesMemory();
}

TEST_F(Season, SeasonMissionsCountTogetherAndTheAllClearWaitsForTheRest) {
    // Picks season 22, whose type opens the season missions.
    Day(3, 2);
    dm().CheckSeasonEventTime();
    // Four rounds over three missions make twelve calls. Mission 1 stops at its goal of 2, while
    // mission 3 goes on to 4.
    for (int sold = 0; sold < 4; ++sold)
        for (int mission : {1, 2, 3})
            dm().CountRunningSeasonMission(SeasonMissions::None, SeasonMissions::None, mission);
    EXPECT_EQ(dm().GetSeasonMissionData(1), (SeasonMissions::Record{0, 2}));
    EXPECT_EQ(dm().GetSeasonMissionData(3), (SeasonMissions::Record{0, 4}));
    EXPECT_FALSE(dm().AddSeasonMissionValue(defSeasonMissionIndex::SellFood200, 1)) << "full";
    EXPECT_FALSE(dm().AddSeasonMissionValue(defSeasonMissionIndex::Jar, 1)) << "not in this season";
    // Twelve counting calls leave four dot updates, so a call does not bring one each time.
    EXPECT_EQ(Count("season dot"), 4);

    int gem = game().gem;
    // Mission 9 is the all-clear: it can be claimed once the season's other four, 0 to 3, have
    // been. It is refused here with none claimed and again below with three.
    EXPECT_FALSE(dm().SeasonMissionLevelUp(9, false)) << "nothing claimed yet";
    for (int mission : {0, 1, 2})
        EXPECT_TRUE(dm().SeasonMissionLevelUp(mission, true)) << mission;
    EXPECT_FALSE(dm().SeasonMissionLevelUp(1, true)) << "claimed once only";
    EXPECT_FALSE(dm().SeasonMissionLevelUp(9, false)) << "three of four";
    EXPECT_TRUE(dm().SeasonMissionLevelUp(3, true));
    EXPECT_EQ(dm().GetClearSeasonMissionCount(), 4);
    EXPECT_TRUE(dm().SeasonMissionLevelUp(9, true));
    EXPECT_EQ(dm().GetClearSeasonMissionCount(), 4) << "the all-clear does not count itself";
    // Four missions at 5 gems and the all-clear at 50 make 70. The refused claims add nothing.
    EXPECT_EQ(game().gem, gem + 4 * 5 + 50);
    EXPECT_EQ(dm().GetEventPassMissionData(1), (SeasonMissions::Record{0, 0})) << "another kind's gate";
    ExpectSlotMatchesMemory();

    dm().ResetSeasonMission(false);
    EXPECT_EQ(dm().GetSeasonMissionData(1), (SeasonMissions::Record{0, 0})) << "a new day";
}

TEST_F(Season, EventPassClaimsPayNoRewardAndChapterMissionsOutliveTheDay) {
    dm().CheckSeasonEventTime();
    int gem = game().gem;
    // Claiming needs the login that the season check has just counted. A second claim fails, as
    // with the season missions.
    EXPECT_TRUE(dm().EventPassMissionLevelUp(0, true));
    EXPECT_FALSE(dm().EventPassMissionLevelUp(0, true));
    EXPECT_EQ(game().gem, gem) << "pass missions pay season-pass points only";
    EXPECT_EQ(dm().GetSeasonMissionData(0), (SeasonMissions::Record{0, 0})) << "the mission gate is closed";
    EXPECT_EQ(dm().GetClearSeasonMissionCount(), 0);

    Day(3, 11);
    dm().CheckSeasonEventTime();
    ASSERT_EQ(dm().ActiveEventSeason(), 23);
    dm().CheckSeasonMissionData(5);
    // Counted in chapter mode, the mission survives the reset with false that a new day brings;
    // the reset with true clears it.
    dm().AddSeasonMissionDataValue(5, 1, 3, SeasonMissions::ChapterMode);
    dm().ResetSeasonMission(false);
    EXPECT_EQ(dm().SeasonMissionData(5), (SeasonMissions::Record{0, 1}));
    dm().ResetSeasonMission(true);
    EXPECT_EQ(dm().SeasonMissionData(5), (SeasonMissions::Record{0, 0}));
    ExpectSlotMatchesMemory();
}

} // namespace

namespace {

TEST_F(Season, TheSnailDressesForTheSeasonOnRecord) {
    // Only the first element names std::pair. It fixes the type of the list, and the bare braces
    // after it are converted to that type.
    for (auto [index, picture] :
         {std::pair{12, 2}, {21, 7}, {501, 8}, {507, 15}, {995, 16}, {996, 14}, {22, 1}}) {
        // The index alone is set and the season is left inactive, so the picture follows the
        // season on record, running or not.
        season()._index = index;
        EXPECT_EQ(dm().SnailImageIndex(), picture) << index;
    }
}

} // namespace
