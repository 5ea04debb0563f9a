/*
 * Gives event tests a world in which calls to the screen are written down as lines and the
 * server's instance switch is a plain bool. The recording ports write into the one record that the
 * base fixture owns, so a test can ask whether and how often a call came. SetUp builds the base
 * first, attaches the ports and then adds the cats; TearDown detaches the ports before the base
 * goes. The static helpers change the saved state directly and store it, so a test starts from a
 * state that memory and storage share.
 */
#pragma once
#include "CollectionsFixture.h"
#include "collections/EventHudPort.h"
#include "collections/InstanceEventSwitchPort.h"
#include "foundation/Constants.h"

namespace mb::test {

struct RecordingEventHud : EventHudPort {
    // Borrowed, not owned: the record has to outlive this port.
    Record* record;
    explicit RecordingEventHud(Record& r) : record(&r) {}
    void CheckEventCrane() override { record->Add("event crane dot"); }
    void UIOn_EventBeginner() override { record->Add("beginner screen"); }
    void CheckMainEvent() override { record->Add("main event button"); }
    void ShowMonthlyPassOn(bool on) override { record->Add(on ? "monthly pass on" : "monthly pass off"); }
    void SetInstanceEventIcon() override { record->Add("instance icon"); }
};

struct RecordingTripHud : RecordingHud {
    explicit RecordingTripHud(Record& r) : RecordingHud(r) {}
    void CheckTripBtn() override { record->Add("trip button"); }
    void EventIconDotMarkOff_Instance(int index) override {
        record->Add("instance dot off " + std::to_string(index));
    }
};

struct SwitchableServer : InstanceEventSwitchPort {
    bool on = true;
    bool IsInstanceEventOn() const override { return on; }
};

// The collections' fixture with the event HUD, the trip button and the server's instance switch
// recorded; the season's three cats are there unless a test takes them away.
class EventsTest : public CollectionsTest {
protected:
    void SetUp() override {
        CollectionsTest::SetUp();
        EventHudPort::Attach(&eventHud);
        HudPort::Attach(&tripHud);
        InstanceEventSwitchPort::Attach(&server);
        AddCats(SeasonEvents::MinimumCats);
    }
    void TearDown() override {
        EventHudPort::Detach(&eventHud);
        HudPort::Detach(&tripHud);
        InstanceEventSwitchPort::Detach(&server);
        CollectionsTest::TearDown();
    }
    static void AddCats(int count) {
        for (int i = 0; i < count; ++i)
            dm().AddUnitData(0, -1, false);
        dm().SaveUnitData();
    }
    // Meant for shrinking. A count above the present number of cats would append empty entries
    // instead of real ones.
    static void KeepCats(int count) {
        game().ltUnitData.resize(size_t(count));
        dm().SaveUnitData();
    }
    // The running season, started as the calendar would start it.
    static void StartSeason(int index, int type) {
        // The reset has to come before the fields are set, or it would wipe the season just
        // started.
        dm().InitSeasonEvent_All(true);
        EventData& season = game().seasonEvent;
        season._index = index;
        season._type = type;
        season._isActive = true;
        dm().SaveSeasonEvent();
    }

    // These members take a reference to the base class's record, which exists by then because a
    // base is built before the members of the derived class.
    RecordingEventHud eventHud{record};
    RecordingTripHud tripHud{record};
    SwitchableServer server;
};

} // namespace mb::test
