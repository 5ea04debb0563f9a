/*
 * Puts the shared DataManager into a known state before each test and cleans up after it. The
 * recording ports turn calls from the game code into text lines in one Record, which tests then
 * search. SetUp installs the content root, clock, random seed and ports before it resets the data,
 * and then writes every field to the slot. From then on ExpectSlotMatchesMemory can compare the
 * two, so a test that changes a field directly has to get it saved before comparing. TearDown
 * detaches the ports and turns any recorded fault into a test failure.
 */
#pragma once
#include "../economy/EconomyFixture.h"
#include "collections/CollectionsHudPort.h"
#include "collections/UnitBodyPort.h"
#include "foundation/defRewardType.h"
#include "support/TempFolder.h"

namespace mb::test {

// Each call leaves one line with the unit's sheet index, such as "body 2", or "body -1" for a unit
// that has no data.
struct RecordingBodies : UnitBodyPort {
    Record* record;
    explicit RecordingBodies(Record& r) : record(&r) {}
    void UnEquipAndRefreshBody(Unit& unit) override {
        record->Add("body " + std::to_string(unit._data ? unit._data->_index : -1));
    }
};

struct RecordingDots : CollectionsHudPort {
    Record* record;
    explicit RecordingDots(Record& r) : record(&r) {}
    void SetCollectionDotMark(bool on) override { record->Add(on ? "collection dot" : "collection dot off"); }
    void SetPictureBookDotMark(bool on) override { record->Add(on ? "book dot" : "book dot off"); }
};

// Replaces two calls of RecordingFlow and inherits the rest, so one object can serve as the whole
// flow port.
struct RecordingCloud : RecordingFlow {
    Record* record;
    explicit RecordingCloud(Record& r) : record(&r) {}
    void CloudSaveNextFrame() override { record->Add("cloud save"); }
    void RetentionEvent(int day) override { record->Add("retention day " + std::to_string(day)); }
};

// A fresh player state on the collections' own small sheets, with the economy's recording ports
// and those of the cat bodies, the HUD dots and the cloud saves.
class CollectionsTest : public ::testing::Test {
protected:
    // The fixtures are found beside the shipped content: a root of /game/content gives
    // /game/tests/collections/fixtures.
    static std::string FixtureRoot() {
        return (std::filesystem::path(Content::ShippedRoot()).parent_path() / "tests/collections/fixtures")
            .string();
    }
    void SetUp() override {
        // Kept so that TearDown can put the root back, since other tests in the same process may
        // read other sheets.
        previous_ = Content::Root();
        Content::SetRoot(FixtureRoot());
        DataFolder::Set(RunFolder("collections"));
        Engine::Reset();
        Faults::Clear();
        Clock::Install(std::make_unique<VirtualClock>(Start));
        Localization::SetLanguageIndex(0);
        Random::Seed(11);
        // The ports are members of this test object, so each one attached here must be detached in
        // TearDown before the object is destroyed.
        PopupPort::Attach(&popups);
        HudPort::Attach(&hud);
        StagePort::Attach(&stage);
        FlowPort::Attach(&flow);
        UnitBodyPort::Attach(&bodies);
        CollectionsHudPort::Attach(&dots);
        UnbiasedTime::Instance().thisIsServerTime = true;
        dm().ResetAllData();
        // The bare index expression is there for its side effect: on a map it creates an empty
        // entry for each of the types 0 to 3 if none exists.
        for (int type = 0; type < 4; ++type)
            dm().dicEquipType[type];
        dm().ValidOwnEquip(true, true);
        // Every field is stored once, so fields a test does not touch already agree with the slot
        // and a mismatch points to the action under test.
        ForEachField(game(),
                     [&](std::string_view key, auto& value) { CloudData::SlotData().Save(key, value); });
    }
    void TearDown() override {
        PopupPort::Detach(&popups);
        HudPort::Detach(&hud);
        StagePort::Detach(&stage);
        FlowPort::Detach(&flow);
        UnitBodyPort::Detach(&bodies);
        CollectionsHudPort::Detach(&dots);
        // Faults are reported before they are cleared below, so a fault recorded during a test
        // fails it even when its own checks pass.
        for (const Faults::Entry& entry : Faults::Entries())
            ADD_FAILURE() << "fault: " << entry.kind << " " << entry.path << " " << entry.message;
        Engine::Reset();
        Clock::Reset();
        Content::SetRoot(previous_);
        Faults::Clear();
    }

    static DataManager& dm() { return DataManager::Instance(); }
    static GameData& game() { return dm().mGameData; }

    // After a whole player action, every saved field reads back from the slot as it is in memory.
    void ExpectSlotMatchesMemory() {
        // The slot is loaded into a copy, so the comparison leaves the live state as it was.
        GameData reloaded = game();
        ForEachField(reloaded, [&](std::string_view key, auto& value) {
            value = CloudData::SlotData().Load(key, value);
        });
        // Values are compared in their encoded form, which is the form the slot keeps. Records
        // held by pointer are thus compared by content and not by address.
        ForEachFieldPair(game(), reloaded, [&](std::string_view key, auto& a, auto& b) {
            EXPECT_EQ(EncodeSlotValue(a), EncodeSlotValue(b))
                << "the field under \"" << key << "\" was not stored";
        });
    }
    // A live cat at a placed work of that sheet row.
    std::shared_ptr<Unit> CatAt(int workIndex, std::shared_ptr<UnitData> data) {
        // The index must exist in the fixture's work sheet, because the row is dereferenced on the
        // next line.
        const Entity_Work::Param* row = AssetManager::Instance().asset_work.list.Find(workIndex);
        // The current number of works is passed along, so the first cat gets 0, the second 1 and
        // so on.
        auto record = dm().AddWorkData(*row, 1, int(stage.works.size()), 0);
        dm().SaveWorkData();
        auto work = std::make_shared<Work>();
        work->_data = record;
        work->_asset = row;
        auto unit = std::make_shared<Unit>();
        // The data is moved into the unit here, so the parameter is empty afterwards and the work
        // id is set through the unit.
        unit->_data = std::move(data);
        unit->_data->_workId = record->_id;
        unit->_work = work;
        work->_unit = unit;
        stage.works.push_back(work);
        return unit;
    }
    // A clock the test moves, in place of the fixed one.
    static VirtualClock& InstallClock() {
        auto clock = std::make_unique<VirtualClock>(Start);
        // The reference is taken before ownership passes to Clock. It stays valid until another
        // clock is installed or Clock is reset.
        VirtualClock& held = *clock;
        Clock::Install(std::move(clock));
        return held;
    }
    // The mails as "type x count".
    std::vector<std::string> Mails() const {
        std::vector<std::string> mails;
        for (const auto& mail : game().ltMailData)
            mails.push_back(std::to_string(mail->_rewardType) + " x" + std::to_string(mail->_rewardValue));
        return mails;
    }
    // A purchase record of one shop row.
    static std::shared_ptr<PurchaseData> Bought(int shopRow) {
        // The record is only built here; the caller adds it to the purchases and saves them.
        auto record = std::make_shared<PurchaseData>();
        record->_assetIndex = shopRow;
        record->_count = 1;
        return record;
    }
    int Count(const std::string& line) const {
        // Counts lines that are equal as a whole, so "collection dot" does not also count
        // "collection dot off".
        return int(std::count(record.lines.begin(), record.lines.end(), line));
    }

    static inline const DateTime Start = DateTime::FromParts(2027, 3, 1, 10);
    // Declared ahead of the ports that point to it: members are constructed in this order and
    // destroyed in reverse, so it outlives them.
    Record record;
    RecordingPopups popups{record};
    RecordingHud hud{record};
    RecordingStage stage;
    RecordingCloud flow{record};
    RecordingBodies bodies{record};
    RecordingDots dots{record};
    std::string previous_;
};

} // namespace mb::test
