/*
 * Drives the desktop cloud save through the public DravellCloudSave calls and checks both the
 * returned status and what is left on disk. A slot lies under the cloud folder in a folder named
 * by the player's id, so identity and saves are tested together: a launch that settles on another
 * player also finds another town. Engine::Reset plays the part of closing the game, and the next
 * call for the player or the SDK opens the same folder again. Later tests damage the profile
 * between such runs and follow which player, town and notice come out.
 */
#include "PlatformFixture.h"
#include "engine/device/DeviceNotices.h"
#include "engine/device/Preferences.h"
#include "engine/device/SaveTrouble.h"
#include "platform/DravellCloudSave.h"
#include "platform/desktop/DesktopCloudSaveApi.h"
#include "platform/desktop/DesktopProfile.h"
#include "state/DravellSlotData.h"
#include "state/LocalBackup.h"
#include "support/FailingDisk.h"

#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>

namespace mb::dravell {
namespace {

Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

SaveSlotResult Save(const std::string& slot, const std::string& text) {
    return DravellCloudSave::SaveSlot(slot, SlotInfo(BytesOf(text))).Wait();
}

// Requires an Ok status, so nullopt from here means a slot that holds nothing. Tests that expect a
// conflict or an IO error call ReadSlot themselves, since this helper would fail them.
std::optional<Bytes> Read(const std::string& slot) {
    ReadSlotResult result = DravellCloudSave::ReadSlot(slot).Wait();
    EXPECT_EQ(result.status, CloudSaveStatus::Ok);
    EXPECT_TRUE(result.slotInfo.has_value());
    return result.slotInfo ? result.slotInfo->data : std::nullopt;
}

// The cast is to a reference, so a provider that holds another kind of SDK throws std::bad_cast
// here instead of giving a null to check.
DravellSdkDesktopImpl& Desktop() {
    return dynamic_cast<DravellSdkDesktopImpl&>(SdkProvider::GetSdk());
}

std::string SlotPath(const std::string& file) {
    return Desktop().CloudFolder() + "/" + file;
}

using DesktopCloudSave = PlatformTest;

// The id and the slot must both outlive the reset, because the id names the folder the slot is
// looked for in. If the second run made up a new id, its read would come back empty even with the
// old file still there.
TEST_F(DesktopCloudSave, TwoRunsOnOneFolderSeeTheSamePlayerAndSlot) {
    auto first = DravellPlayerIdentity::GetCurrentPlayer();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->playerId.size(), 26u);
    EXPECT_TRUE(Desktop().Profile().firstLaunch);
    EXPECT_EQ(Save("GameData", "the first run's town").status, CloudSaveStatus::Ok);

    Engine::Reset(); // the game closes; the next run opens the same folder
    auto second = DravellPlayerIdentity::GetCurrentPlayer();
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->playerId, first->playerId);
    EXPECT_FALSE(Desktop().Profile().firstLaunch);
    EXPECT_EQ(Read("GameData"), BytesOf("the first run's town"));
    EXPECT_TRUE(std::filesystem::exists(Folder() + "/cloud/" + first->playerId + "/GameData.slot"));
}

TEST_F(DesktopCloudSave, AnUnwritableSlotGivesErrorIOAndTheOldSlotStaysWhole) {
    ASSERT_EQ(Save("GameData", "old and whole").status, CloudSaveStatus::Ok);
    // The new copy cannot be made beside the old one: its place is taken by a folder.
    std::string blocked = SlotPath("GameData.slot.tmp" + std::to_string(::getpid()));
    // A folder under the temporary name makes opening a file there fail whatever rights the test
    // runs with, which permission bits would not do for root. The name carries this process's id,
    // so it must be built from getpid and not fixed in the test.
    std::filesystem::create_directories(blocked);
    SaveSlotResult failed = Save("GameData", "new, never written");
    EXPECT_EQ(failed.status, CloudSaveStatus::ErrorIO);
    EXPECT_FALSE(failed.errorDescription.empty());
    // The failed save must not have touched the old slot. Once the blocking folder is gone, the
    // same process can save under the same temporary name again.
    EXPECT_EQ(Read("GameData"), BytesOf("old and whole"));
    std::filesystem::remove_all(blocked);
    EXPECT_EQ(Save("GameData", "new").status, CloudSaveStatus::Ok);
    EXPECT_EQ(Read("GameData"), BytesOf("new"));
}

TEST_F(DesktopCloudSave, APlayerFolderThatCannotBeMadeGivesErrorIO) {
    // The parent is made first because ofstream creates no folders. The stream then leaves a plain
    // file at the player folder's own path, under which no slot can be made.
    std::filesystem::create_directories(Folder() + "/cloud");
    std::ofstream(Desktop().CloudFolder()) << "a file where the folder belongs";
    EXPECT_EQ(Save("GameData", "town").status, CloudSaveStatus::ErrorIO);
}

TEST_F(DesktopCloudSave, AMissingSlotIsOkWithNoDataAndAnUnreadableOneIsErrorIO) {
    EXPECT_EQ(Read("GameData"), std::nullopt);
    // A folder named like the slot file exists but cannot be read as a file, which keeps this case
    // apart from the missing slot above.
    std::filesystem::create_directories(SlotPath("GameData.slot"));
    ReadSlotResult unreadable = DravellCloudSave::ReadSlot("GameData").Wait();
    EXPECT_EQ(unreadable.status, CloudSaveStatus::ErrorIO);
    // slotInfo is present even after a failure, only without data. A caller has to look at the
    // status, since empty data alone fits a missing slot as well as an unreadable one.
    ASSERT_TRUE(unreadable.slotInfo.has_value());
    EXPECT_FALSE(unreadable.slotInfo->data.has_value());
    EXPECT_FALSE(unreadable.conflictResolution.has_value());
}

TEST_F(DesktopCloudSave, ASlotIdIsNeverARawPath) {
    // Each id would go wrong if used as a file name unchanged: "../../escape" climbs out of the
    // player's folder, "a/b" names a subfolder, and "%41" would come back as "A" if percent signs
    // were decoded without having been escaped. "GameData" is the ordinary case.
    const std::string ids[] = {"../../escape", "a/b", ".hidden", "Game Data", "%41", "GameData"};
    for (const auto& id : ids)
        ASSERT_EQ(Save(id, "slot " + id).status, CloudSaveStatus::Ok) << id;
    for (const auto& id : ids)
        EXPECT_EQ(Read(id), BytesOf("slot " + id)) << id;
    // Walks the whole test folder and not just the player's, so a slot written one or two levels
    // too high is looked at too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder())) {
        std::string name = entry.path().filename().string();
        EXPECT_FALSE(name.starts_with(".")) << entry.path();
        EXPECT_TRUE(entry.path().string().starts_with(Folder())) << entry.path();
    }
    GetSlotIdsResult listed = DravellCloudSave::GetSlotIds().Wait();
    EXPECT_EQ(listed.status, CloudSaveStatus::Ok);
    std::vector<std::string> expected(std::begin(ids), std::end(ids));
    // Both lists are sorted, so the check holds for whatever order the slots are listed in. The
    // ids must come back exactly as they were given, not in the form they have on disk.
    std::sort(expected.begin(), expected.end());
    std::sort(listed.slotIds.begin(), listed.slotIds.end());
    EXPECT_EQ(listed.slotIds, expected);
    // An empty id and one of 300 characters are refused as invalid and not reported as disk
    // errors. Common file systems allow 255 bytes in a name.
    EXPECT_EQ(Save("", "nameless").status, CloudSaveStatus::ErrorValidation);
    EXPECT_EQ(Save(std::string(300, 'x'), "too long").status, CloudSaveStatus::ErrorValidation);
}

// Saves to one slot are queued without waiting, and the last one asked must win: the read sees
// "save 39", and the file ends as "late 39".
TEST_F(DesktopCloudSave, WritesKeepTheirOrderAndAreFinishedAtExit) {
    constexpr int Writes = 40;
    std::vector<Task<SaveSlotResult>> tasks;
    for (int i = 0; i < Writes; ++i)
        tasks.push_back(
            DravellCloudSave::SaveSlot("GameData", SlotInfo(BytesOf("save " + std::to_string(i)))));
    Task<ReadSlotResult> read = DravellCloudSave::ReadSlot("GameData");
    // The read was asked after every write, so it sees the last one.
    EXPECT_EQ(read.Wait().slotInfo->data, BytesOf("save " + std::to_string(Writes - 1)));
    for (int i = 0; i < Writes; ++i)
        tasks.push_back(
            DravellCloudSave::SaveSlot("GameData", SlotInfo(BytesOf("late " + std::to_string(i)))));
    // The path is taken before the reset because SlotPath asks the provider for the SDK, which
    // belongs to this run only until then.
    std::string path = SlotPath("GameData.slot");
    Engine::Reset(); // closing does not wait for the game to ask
    // The list holds all 80 tasks by now, 40 from each loop. None of the later 40 was waited for,
    // so the reset itself has to finish them.
    for (auto& task : tasks)
        EXPECT_TRUE(task.IsCompleted());
    // Reads the file directly, without starting another run. The comparison also fixes the format:
    // the slot file holds the saved bytes and nothing else.
    std::ifstream file(path);
    std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "late " + std::to_string(Writes - 1));
}

TEST_F(DesktopCloudSave, TestsCanStageAConflictAndResolveEitherWay) {
    ASSERT_EQ(Save("GameData", "this device").status, CloudSaveStatus::Ok);
    auto& cloud = dynamic_cast<DesktopCloudSaveApi&>(SdkProvider::GetSdk().GetCloudSaveApi());
    std::string error;
    ASSERT_TRUE(cloud.StageRemoteCopy("GameData", BytesOf("another device"), error)) << error;

    ReadSlotResult read = DravellCloudSave::ReadSlot("GameData").Wait();
    EXPECT_EQ(read.status, CloudSaveStatus::SlotConflict);
    ASSERT_TRUE(read.slotInfo && read.conflictResolution);
    // In a conflict the slot's own data is empty and both copies sit in conflictResolution, so
    // neither can be taken for the settled one.
    EXPECT_FALSE(read.slotInfo->data.has_value());
    EXPECT_EQ(read.conflictResolution->local.data, BytesOf("this device"));
    EXPECT_EQ(read.conflictResolution->remote.data, BytesOf("another device"));
    EXPECT_TRUE(read.conflictResolution->remote.serverSyncTimestamp.has_value());

    // Saving does not settle a conflict. It returns SlotConflict again, now with the bytes just
    // offered as the local copy.
    SaveSlotResult saved = Save("GameData", "this device, later");
    EXPECT_EQ(saved.status, CloudSaveStatus::SlotConflict);
    ASSERT_TRUE(saved.conflictResolution.has_value());
    EXPECT_EQ(saved.conflictResolution->local.data, BytesOf("this device, later"));

    EXPECT_EQ(DravellCloudSave::ResolveConflict("GameData", CloudSaveResolution::KeepRemote).Wait().status,
              CloudSaveStatus::Ok);
    EXPECT_EQ(Read("GameData"), BytesOf("another device"));

    // The first resolution made "another device" the slot's content, so that is the local copy
    // when "yet another" is staged. KeepLocal therefore leaves "another device" in place, not the
    // text this test saved at its start.
    ASSERT_TRUE(cloud.StageRemoteCopy("GameData", BytesOf("yet another"), error));
    EXPECT_EQ(DravellCloudSave::ResolveConflict("GameData", CloudSaveResolution::KeepLocal).Wait().status,
              CloudSaveStatus::Ok);
    EXPECT_EQ(Read("GameData"), BytesOf("another device"));
}

TEST_F(DesktopCloudSave, TestsCanStageAnErrorForTheNextCall) {
    ASSERT_EQ(Save("GameData", "kept").status, CloudSaveStatus::Ok);
    // The staged failure is used up by one call: the save after it fails and writes nothing, and
    // the read that follows is Ok again and finds "kept".
    DesktopCloudSaveApi::StageFailure(CloudSaveStatus::ErrorNetwork, "no network");
    SaveSlotResult failed = Save("GameData", "lost");
    EXPECT_EQ(failed.status, CloudSaveStatus::ErrorNetwork);
    EXPECT_EQ(failed.errorDescription, "no network");
    EXPECT_EQ(Read("GameData"), BytesOf("kept"));
    EXPECT_EQ(DravellCloudSave::DeleteSlot("GameData").Wait().status, CloudSaveStatus::Ok);
    EXPECT_EQ(Read("GameData"), std::nullopt);
}

// A town kept under a player's id in the cloud folder, written at the given Unix time.
void LayTown(const std::string& folder, const std::string& playerId, const std::string& town, time_t at) {
    std::string path = folder + "/cloud/" + playerId + "/GameData.slot";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream is closed at the end of this statement, before the time is set. A
    // stream still open could flush later and move the file's time to now.
    std::ofstream(path) << town;
    // Sets access and modification time alike. The ASSERT below returns only from this helper, so
    // the calling test goes on after a failure.
    struct timespec times[2] = {{at, 0}, {at, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// A damaged profile is set aside and the player told; the launch after reads the profile it began.
std::string LaunchOnDamagedProfile(const std::string& folder, const std::string& text, int run) {
    const std::string path = folder + "/" + DesktopProfile::FileName;
    std::ofstream(path) << text;
    auto player = DravellPlayerIdentity::GetCurrentPlayer();
    EXPECT_TRUE(player.has_value());
    EXPECT_EQ(Faults::Count(), 1u) << text.substr(0, 80);
    // The first profile set aside in a folder ends in ".unreadable" and the third in
    // ".unreadable-3", so run must count the damaged launches this folder has seen.
    std::string aside =
        std::string(DesktopProfile::FileName) + ".unreadable" + (run > 1 ? "-" + std::to_string(run) : "");
    if (Faults::Count())
        EXPECT_NE(Faults::Entries()[0].message.find("kept as " + folder + "/" + aside), std::string::npos)
            << Faults::Entries()[0].message;
    EXPECT_TRUE(std::filesystem::exists(folder + "/" + aside));
    Faults::Clear();
    std::optional<DeviceNotices::Notice> notice = DeviceNotices::Take();
    EXPECT_TRUE(notice) << "the player is not told of " << text.substr(0, 80);
    // Joins the notice's key and its first argument as "key:file name". With no notice the string
    // is empty, and the substr calls below still work, because npos + 1 wraps to 0.
    std::string told = notice ? notice->textKey + ":" + notice->args.at(0) : "";
    EXPECT_EQ(told.substr(told.find(':') + 1), aside);
    EXPECT_FALSE(DeviceNotices::Take());
    // The second launch must find the same player with no fault and no notice, which shows that a
    // readable profile was written in place of the damaged one.
    Engine::Reset();
    EXPECT_EQ(DravellPlayerIdentity::GetCurrentPlayer()->playerId, player->playerId);
    EXPECT_EQ(Faults::Count(), 0u);
    EXPECT_FALSE(DeviceNotices::Take());
    Engine::Reset();
    // Gives "id key" in one string, so a caller can compare the player chosen and the message
    // shown at once.
    return player->playerId + " " + told.substr(0, told.find(':'));
}

constexpr const char* Kept = "K2Q4M7Z9T1B3C5D7E9F0G2H4J6";
constexpr const char* TownKept = "msg_profileSetAside_townKept";

TEST_F(DesktopCloudSave, ADamagedProfileThatStillNamesThePlayerKeepsTheirTown) {
    const size_t deep = 200000;
    // Leaves the JSON object open after the id, and each profile below goes on from there in its
    // own damaged way. The 200000 nested brackets would exhaust the stack of a reader that
    // recursed once per level without a limit.
    const std::string id = std::string(R"({"playerId": ")") + Kept + R"(")";
    const std::string profiles[] = {
        id + R"(, "locale": )" + std::string(deep, '[') + std::string(deep, ']') + "}",
        id + R"(, "locale": {"language": {"deep": ["en"]}}})",
        id + R"(, "handle": 5})",
        // Cut short after the id, as a disk that filled might leave it.
        id + R"(, "handle": "Rowan", "loc)",
    };
    LayTown(Folder(), Kept, "the player's own town", 1700000000);
    // The other player's town is newer on purpose. Were the town chosen by time although the id
    // can be read, this one would be played and the test would fail.
    LayTown(Folder(), "SOMEONE0ELSE", "a newer town of another player", 1800000000);
    int run = 0;
    for (const std::string& text : profiles) {
        // The Read at the end of the previous round left a run open, which has to close before the
        // profile is overwritten under it.
        Engine::Reset();
        EXPECT_EQ(LaunchOnDamagedProfile(Folder(), text, ++run), std::string(Kept) + " " + TownKept);
        EXPECT_EQ(Read("GameData"), BytesOf("the player's own town"));
    }
}

// With no id to go by, the newest town decides who plays. The profiles that contain the id Kept
// hold it inside an array or under deep nesting, where it must not be picked up.
TEST_F(DesktopCloudSave, AProfileThatNamesNoPlayerPlaysTheNewestTownTheFolderHolds) {
    const size_t deep = 200000;
    // Profiles from which no player id can be read.
    const std::string profiles[] = {
        R"({"playerId": [")" + std::string(Kept) + R"("]})",
        std::string(deep, '[') + R"({"playerId": ")" + Kept + R"("})" + std::string(deep, ']'),
        "\x89PNG garbage \xff",
        "",
    };
    struct Town {
        std::string id;
        time_t at;
        // True for a town that exists only in LocalBackup, with its time given to the slot data
        // instead of set on a cloud file.
        bool backupOnly;
    };
    // Cloud files and backups compete on one time scale. In the second case NEWER at 1700000000
    // beats the backup at 1650000000; in the third the same backup beats OLDER at 1600000000.
    struct Case {
        std::vector<Town> towns;
        std::string played;
    } cases[] = {
        {{{"ONLY0TOWN", 1700000000, false}}, "ONLY0TOWN " + std::string(TownKept)},
        {{{"OLDER", 1600000000, false}, {"NEWER", 1700000000, false}, {"BACKED0UP", 1650000000, true}},
         "NEWER " + std::string(TownKept)},
        // A town this device kept alone, its cloud copy never written.
        {{{"OLDER", 1600000000, false}, {"BACKED0UP", 1650000000, true}},
         "BACKED0UP " + std::string(TownKept)},
    };
    for (const Case& one : cases) {
        for (const std::string& text : profiles) {
            // Every pair of towns and profile starts from an empty folder, so the run number
            // passed below stays 1 and no town from the round before can win.
            std::filesystem::remove_all(Folder());
            std::filesystem::create_directories(Folder());
            for (const Town& town : one.towns)
                if (!town.backupOnly) LayTown(Folder(), town.id, "town of " + town.id, town.at);
            Engine::Reset();
            Preferences::Open();
            for (const Town& town : one.towns)
                if (town.backupOnly)
                    LocalBackup::Write(
                        town.id, DravellSlotData().MakeSlotDataToByte(DateTime::FromUnixSeconds(town.at)));
            EXPECT_EQ(LaunchOnDamagedProfile(Folder(), text, 1), one.played) << text.substr(0, 40);
            Preferences::Close();
        }
    }
}

TEST_F(DesktopCloudSave, AProfileThatNamesNoPlayerBesideNoTownBeginsANewOneAndSaysSo) {
    std::filesystem::create_directories(Folder());
    // The id is a number here, not a string, and so names nobody. The folder had to be made first,
    // as no town was laid to create it.
    std::string played = LaunchOnDamagedProfile(Folder(), R"({"playerId": 5})", 1);
    // A new player's id is 26 characters long, so the split at 26 leaves the space and the message
    // key.
    EXPECT_EQ(played.substr(26), " msg_profileSetAside_townNew");
    EXPECT_NE(played.substr(0, 26), "5");
}

TEST_F(DesktopCloudSave, AReadOnlyPlayerFolderTellsThatTheCloudCopyCannotBeWritten) {
    ASSERT_EQ(Save("GameData", "old and whole").status, CloudSaveStatus::Ok);
    ReadOnlyMount readOnly(Desktop().CloudFolder());
    // Making a read-only mount can fail on the machine running the tests; the test is then
    // skipped, as its saves would simply succeed.
    if (!readOnly.mounted()) GTEST_SKIP() << "no folder can be made read-only here";
    EXPECT_EQ(Save("GameData", "new").status, CloudSaveStatus::ErrorIO);
    EXPECT_TRUE(SaveTrouble::IsFailing(SaveTrouble::Place::Cloud));
    auto notice = SaveTrouble::TakeUntold();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->place, SaveTrouble::Place::Cloud);
    EXPECT_EQ(notice->cause, SaveTrouble::Cause::ReadOnly);
    // Reading still works while writing fails, and the old slot is unchanged. After the release,
    // one successful save is enough to clear the failing state.
    EXPECT_EQ(Read("GameData"), BytesOf("old and whole"));
    readOnly.Release();
    EXPECT_EQ(Save("GameData", "new").status, CloudSaveStatus::Ok);
    EXPECT_FALSE(SaveTrouble::IsFailing(SaveTrouble::Place::Cloud));
    EXPECT_EQ(Read("GameData"), BytesOf("new"));
}

TEST_F(DesktopCloudSave, TheIdentityOfTheOnePlayerIsFoundAndNoOtherIs) {
    std::string me = DravellPlayerIdentity::GetCurrentPlayer()->playerId;
    GetPlayerIdentitiesResult result =
        DravellPlayerIdentity::GetPlayerIdentities({me, "someone else"}).Wait();
    // The request as a whole is Ok even though one id is unknown. Each id has its own status in
    // the map, so a caller must check both.
    EXPECT_EQ(result.status, RequestStatus::Ok);
    ASSERT_TRUE(result.identities.has_value());
    EXPECT_EQ(result.identities->at(me).status, PlayerIdentityStatus::Ok);
    EXPECT_EQ(result.identities->at(me).playerIdentity->playerId, me);
    EXPECT_EQ(result.identities->at("someone else").status, PlayerIdentityStatus::NotFound);
    SdkApi& sdk = SdkProvider::GetSdk();
    EXPECT_TRUE(sdk.IsFeatureSupported(Feature::CloudSave));
    EXPECT_TRUE(sdk.IsFeatureSupported(Feature::PlayerIdentity));
    EXPECT_FALSE(sdk.IsFeatureSupported(Feature::Leaderboards));
}

} // namespace
} // namespace mb::dravell
