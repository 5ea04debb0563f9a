// When the store writes, and what it does when the cloud and this device disagree or fail.
#include "StateFixture.h"
#include "engine/device/Codec.h"
#include "engine/device/PreferenceStore.h"
#include "foundation/UnbiasedTime.h"
#include "platform/DravellCloudSave.h"
#include "state/CloudSaveRunner.h"
#include "state/LocalBackup.h"
#include "state/SetAsideCopies.h"

namespace mb {
namespace {

using dravell::CloudSaveStatus;
using dravell::DravellCloudSave;
using Mode = CloudData::SaveMode;

void SetGold(int gold) {
    Data().gold = BigNumber(float(gold), 0);
    Manager().SaveGoldData();
}

void PlayTown(int gold) {
    CloudData::LoadGameData();
    Data().ltUnitData = {std::make_shared<UnitData>(), std::make_shared<UnitData>()};
    Manager().SaveUnitData();
    SetGold(gold);
}

int Gold() {
    return int(Data().gold.ToFloat());
}

int CloudGold() {
    dravell::ReadSlotResult read = DravellCloudSave::ReadSlot(CloudData::SlotKey).Wait();
    DravellSlotData slot;
    slot.ResetFromBytes(read.slotInfo.value().data.value());
    return int(slot.Load("gold", BigNumber()).ToFloat());
}

// A slot as another device would have written it.
Bytes SlotOf(DateTime savedAt, int playMinutes, int works) {
    DravellSlotData slot;
    slot.Save("timeCount", playMinutes);
    slot.Save("work", std::vector<WorkData>(size_t(works)));
    return slot.MakeSlotDataToByte(savedAt);
}

// The device's copy in the slot and another device's copy in the cloud: a conflict.
void PutConflict(const Bytes& local, const Bytes& remote) {
    DravellCloudSave::SaveSlot(CloudData::SlotKey, dravell::SlotInfo(local)).Wait();
    std::string error;
    ASSERT_TRUE(Cloud().StageRemoteCopy(CloudData::SlotKey, remote, error)) << error;
}

// Whether another program reading the preferences file finds the text under the key, waiting a
// while for the writer's thread.
bool OnDisk(const std::string& key, const std::string& expected) {
    // Long enough for a writer that waits out the backup's second on a machine loaded many times over.
    constexpr int Tries = 500;
    for (int i = 0; i < Tries; ++i) {
        PreferenceStore reader;
        PreferenceStore::Values values;
        std::string error;
        if (reader.Open(DataFolder::File(Preferences::FileName), values, error) && values.count(key) &&
            values.at(key).text == expected)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace

TEST_F(StateTest, ThePolicyWritesByScenePlayerAndTime) {
    struct Case {
        const char* what;
        size_t cats;
        int gold;
        bool force;
        double sinceCloud;
        double sinceBackup;
        Mode expected;
    };
    const Case cases[] = {
        {"a new player is not saved, even when forced", 1, 99, true, 100, 100, Mode::Fail},
        {"100 gold is worth saving", 1, 100, false, 10, 5, Mode::ToLocal},
        {"so is a second cat", 2, 0, false, 10, 5, Mode::ToLocal},
        {"within a second of the last backup", 2, 0, false, 10, 0.5, Mode::Fail},
        {"30 seconds after the last cloud write", 2, 0, false, 30, 0.5, Mode::ToSlot},
        {"a clock set back is not 30 seconds", 2, 0, false, -100, -2, Mode::ToLocal},
        {"forced", 2, 0, true, 0, 0, Mode::ToSlot},
    };
    CloudData::LoadGameData();
    for (const Case& c : cases) {
        Data().ltUnitData.assign(c.cats, std::make_shared<UnitData>());
        Data().gold = BigNumber(float(c.gold), 0);
        DateTime now = UnbiasedTime::Instance().Now();
        CloudData::s_LastSavedTime = now - TimeSpan::FromSeconds(c.sinceCloud);
        CloudData::s_LastSavedLocalTime = now - TimeSpan::FromSeconds(c.sinceBackup);
        EXPECT_EQ(CloudData::HowSave(c.force), c.expected) << c.what;
    }
    CloudData::s_IsForceNotSave = true;
    EXPECT_EQ(CloudData::HowSave(true), Mode::Fail) << "a chooser waits";
    CloudData::s_IsForceNotSave = false;
    flow.stage = false;
    EXPECT_EQ(CloudData::HowSave(true), Mode::Fail) << "outside the stage and the tower";
    flow.tower = true;
    EXPECT_EQ(CloudData::HowSave(true), Mode::ToSlot) << "in the tower";
    GameFlowPort::Detach(&flow);
    EXPECT_EQ(CloudData::HowSave(true), Mode::Fail) << "without a game manager";
}

// A frame is drawn after the save, and on a slow machine drawing takes most of a second: the
// backup and its note must not wait for the frame's end to reach the disk.
TEST_F(StateTest, ABackupGoesToTheDiskWithoutWaitingForTheFramesEnd) {
    PlayTown(500);
    Advance(2);
    ASSERT_EQ(Manager().esFile.Sync(), Mode::ToLocal);
    const std::string key = LocalBackup::Key(UserId());
    EXPECT_TRUE(OnDisk(key, LocalBackup::Read(UserId()))) << "the backup alone";

    SetGold(600);
    Advance(31);
    ASSERT_EQ(Manager().esFile.Sync(), Mode::ToSlot);
    EXPECT_TRUE(OnDisk(key, LocalBackup::Read(UserId()))) << "with the cloud";
    EXPECT_TRUE(OnDisk(LocalBackup::CloudWritePendingPrefix + UserId(), "1")) << "and its note";
    SettleCloud();
}

// Frames seconds apart (a loaded machine, the first drawings of a town) would hold a change back
// until the first frame after the backup's second; a slow frame's change reaches the disk when
// that second is up, with no frame after it. Fast frames wait for the next frame, as before.
TEST_F(StateTest, ASlowFrameHoldsNoChangeBackPastTheBackupsSecond) {
    PlayTown(500);
    Advance(2);
    Manager().SaveActionFrame(true);
    ASSERT_FALSE(Manager().existSave) << "the backup, a second after the last";
    const std::string key = LocalBackup::Key(UserId());
    SetGold(600);
    Advance(0.02);
    Manager().SaveActionFrame(true);
    EXPECT_TRUE(Manager().existSave) << "a fast frame's change waits for the next frame";
    Advance(0.4);
    Manager().SaveActionFrame(true);
    EXPECT_FALSE(Manager().existSave) << "a slow frame's change is held for its second";
    EXPECT_TRUE(OnDisk(key, LocalBackup::Read(UserId())));
    Restart();
    CloudData::LoadGameData();
    EXPECT_EQ(Gold(), 600);
}

// Held or asleep, the frame's flush gathers changes for the backup's second, counted from the
// slot's last handover: a stream of changes goes out once a second, and a change after a quiet
// spell goes out on its own frame rather than a second after it.
TEST_F(StateTest, HeldOrAsleepAChangeWaitsNoLongerThanTheBackupsSecond) {
    constexpr double FastFrame = 0.1;
    const auto frame = [&] {
        Advance(FastFrame);
        Manager().SaveActionFrame(true);
    };
    PlayTown(500);
    Advance(2);
    Manager().SaveActionFrame(true);
    ASSERT_FALSE(Manager().existSave);
    int gold = 600;
    for (bool asleep : {false, true}) {
        const char* how = asleep ? "asleep" : "held";
        flow.pressOn = !asleep;
        flow.sleeping = asleep;
        for (int quiet = 0; quiet < 15; ++quiet)
            frame();
        SetGold(++gold);
        frame();
        EXPECT_FALSE(Manager().existSave) << how << ": a change after a quiet spell goes out on its frame";
        for (int i = 1; i <= 8; ++i) {
            SetGold(++gold);
            frame();
            EXPECT_TRUE(Manager().existSave) << how << ": gathered, " << i << " frames after the handover";
        }
        frame();
        frame();
        frame();
        EXPECT_FALSE(Manager().existSave) << how << ": the stream goes out when the second is up";
    }
    Restart();
    CloudData::LoadGameData();
    EXPECT_EQ(Gold(), gold);
}

TEST_F(StateTest, AConflictAtLoadIsSettledSilentlyOnlyForOneAndTheSamePlay) {
    // Same play time, 5 s apart: the device's copy is kept without asking.
    PutConflict(SlotOf(Start, 40, 3), SlotOf(Start.AddSeconds(5), 40, 2));
    CloudData::LoadGameData();
    EXPECT_EQ(chooser.opened, 0);
    EXPECT_EQ(DravellCloudSave::ReadSlot(CloudData::SlotKey).Wait().status, CloudSaveStatus::Ok);

    // 15 s apart: the player is asked, and nothing is saved meanwhile.
    Restart();
    PutConflict(SlotOf(Start, 40, 3), SlotOf(Start.AddSeconds(15), 40, 2));
    CloudData::LoadGameData();
    ASSERT_EQ(chooser.opened, 1);
    EXPECT_EQ(chooser.choice.device.workCount, 3);
    EXPECT_EQ(chooser.choice.cloud.workCount, 2);
    EXPECT_EQ(chooser.choice.cloud.playMinutes, 40);
    EXPECT_EQ(chooser.choice.cloud.savedAt, Start.AddSeconds(15));
    EXPECT_TRUE(CloudData::s_IsForceNotSave);
    chooser.deviceAction();
    EXPECT_FALSE(CloudData::s_IsForceNotSave);
    EXPECT_EQ(chooser.closed, 1);
}

TEST_F(StateTest, KeepingTheCloudCopyGoesOnOnlyWhenThePlatformAgreed) {
    PlayTown(500);
    Advance(2);
    ASSERT_EQ(Manager().esFile.Sync(), Mode::ToLocal);
    Restart();
    PutConflict(SlotOf(Start, 40, 3), SlotOf(Start.AddSeconds(60), 90, 2));
    CloudData::LoadGameData();
    ASSERT_EQ(chooser.opened, 1);

    dravell::DesktopCloudSaveApi::StageFailure(CloudSaveStatus::ErrorNetwork);
    chooser.cloudAction();
    EXPECT_TRUE(flow.moves.empty());
    EXPECT_EQ(chooser.closed, 0) << "the chooser stays open";
    EXPECT_FALSE(LocalBackup::Read(UserId()).empty()) << "the backup is kept";

    chooser.cloudAction();
    EXPECT_EQ(flow.moves, std::vector<std::string>{"ready"});
    EXPECT_EQ(chooser.closed, 1);
    EXPECT_TRUE(LocalBackup::Read(UserId()).empty());
    flow.pendingFinish();
    EXPECT_FALSE(DataManager::HasInstance()) << "the next scene starts from a fresh data manager";
}

TEST_F(StateTest, WhileACloudWriteIsOutstandingTheNewerCopyWins) {
    PlayTown(1000);
    Advance(31);
    Manager().SaveActionInvoke();
    SettleCloud();
    SetGold(2000);
    for (int attempt = 0; attempt < 3; ++attempt) {
        dravell::DesktopCloudSaveApi::StageFailure(CloudSaveStatus::ErrorNetwork);
        Advance(31);
        Manager().MarkDirty();
        Manager().SaveActionInvoke();
        SettleCloud();
    }
    EXPECT_TRUE(LocalBackup::IsCloudWritePending(UserId()));
    EXPECT_EQ(CloudGold(), 1000);
    Restart();
    CloudData::LoadGameData();
    EXPECT_EQ(Gold(), 2000) << "the backup, 93 s ahead of a cloud that missed its writes";

    // Without the note the same backup, so far ahead, gives way to the cloud.
    Restart();
    LocalBackup::SetCloudWritePending(UserId(), false);
    CloudData::LoadGameData();
    EXPECT_EQ(Gold(), 1000);
}

// A cloud that refuses writes (a read-only folder) is tried again after a pause that doubles with
// each failure; the first write that goes through brings back the 30 seconds.
TEST_F(StateTest, AFailingCloudIsTriedAgainAfterAGrowingPause) {
    struct Step {
        double after;
        bool refused;
        Mode expected;
    };
    const Step steps[] = {
        {31, true, Mode::ToSlot},   {31, false, Mode::ToLocal}, {30, true, Mode::ToSlot},
        {61, false, Mode::ToLocal}, {60, false, Mode::ToSlot},  {31, false, Mode::ToSlot},
    };
    PlayTown(1000);
    double since = 0;
    for (const Step& step : steps) {
        since += step.after;
        if (step.refused) dravell::DesktopCloudSaveApi::StageFailure(CloudSaveStatus::ErrorIO);
        Advance(step.after);
        EXPECT_EQ(Manager().esFile.Sync(), step.expected) << since << " s in";
        SettleCloud();
    }
    EXPECT_FALSE(LocalBackup::IsCloudWritePending(UserId()));
}

TEST_F(StateTest, ATownBegunWhileTheCloudCannotBeReadNeverReachesIt) {
    PlayTown(1000);
    ASSERT_EQ(Manager().esFile.Sync(), Mode::Fail);
    bool forced = false;
    CloudSaveRunner::Instance().StartCoroutine(
        CloudData::SaveDataToSlot(true, [&](bool ok) { forced = ok; }));
    SettleCloud();
    ASSERT_TRUE(forced);
    Restart();
    LocalBackup::Blank(UserId());
    dravell::DesktopCloudSaveApi::StageFailure(CloudSaveStatus::ErrorNetwork);
    CloudData::LoadGameData();
    EXPECT_EQ(Data().ltUnitData.size(), 0u) << "a new town";
    EXPECT_TRUE(LocalBackup::IsCloudHeld(UserId()));

    Data().ltUnitData = {std::make_shared<UnitData>(), std::make_shared<UnitData>()};
    SetGold(300);
    bool reported = true;
    CloudSaveRunner::Instance().StartCoroutine(
        CloudData::SaveDataToSlot(true, [&](bool ok) { reported = ok; }));
    SettleCloud();
    EXPECT_FALSE(reported) << "a forced save that reached the backup alone failed";
    Advance(31);
    EXPECT_EQ(CloudData::HowSave(false), Mode::ToLocal);
    EXPECT_EQ(CloudGold(), 1000);

    // Once the cloud answers, the real town comes back and the stopgap is kept aside.
    Restart();
    CloudData::LoadGameData();
    EXPECT_EQ(Gold(), 1000);
    EXPECT_FALSE(LocalBackup::IsCloudHeld(UserId()));
    EXPECT_TRUE(std::filesystem::exists(SetAsideCopies::Folder()));
}

TEST_F(StateTest, BackFromTheTowerTheLiveStateStays) {
    PlayTown(500);
    Data().gem = 12345;
    Manager().SaveGemData();
    CloudData::LoadGameData();
    EXPECT_EQ(Data().gem, 12345);
    EXPECT_EQ(CloudData::SlotData().Load("gem", 0), 12345);
}

TEST_F(StateTest, AccountDeletionTellsHowItWent) {
    PlayTown(500);
    CloudData::DeletePlayerData();
    EXPECT_EQ(deletion.shown, 1);
    dravell::DesktopCloudSaveApi::StageFailure(CloudSaveStatus::ErrorNetwork);
    CloudData::DeletePlayerData();
    EXPECT_EQ(deletion.failed, 1);
    EXPECT_EQ(deletion.shown, 1);
}

TEST_F(StateTest, StraySlotsAreRemovedOneAFrame) {
    for (const char* id : {"GameData", "old", "test"})
        DravellCloudSave::SaveSlot(id, dravell::SlotInfo(Bytes{1})).Wait();
    CloudSaveRunner::Instance().StartCoroutine(CloudData::RemoveInvalidSlotId());
    SettleCloud();
    EXPECT_EQ(DravellCloudSave::GetSlotIds().Wait().slotIds, std::vector<std::string>{"GameData"});
}

} // namespace mb
