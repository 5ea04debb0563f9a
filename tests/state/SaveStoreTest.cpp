// The save store end to end: the slot through Base64, the preferences and the desktop cloud slot,
// restarts on the same folder, damaged copies, the policy and conflicts.
#include "StateFixture.h"
#include "engine/device/Codec.h"
#include "foundation/BALANCE.h"
#include "platform/DravellCloudSave.h"
#include "state/LocalBackup.h"
#include "state/SetAsideCopies.h"

#include <fstream>

namespace mb {
namespace {

using dravell::CloudSaveStatus;
using dravell::DravellCloudSave;
using Mode = CloudData::SaveMode;

// A town worth saving: two cats and some gold, loaded and flushed once to both copies.
void PlayTown(int gold) {
    // Loading has to come first: it fills Data(), so a load after the assignments would replace
    // the two cats and the gold.
    CloudData::LoadGameData();
    Data().ltUnitData = {std::make_shared<UnitData>(), std::make_shared<UnitData>()};
    Manager().SaveUnitData();
    Data().gold = BigNumber(float(gold), 0);
    Manager().SaveGoldData(BigNumber());
}

int Gold() {
    return int(Data().gold.ToFloat());
}

// Gives nullopt both when the read returns no slot info and when the info carries no data, so a
// caller that dereferences the result must already know the slot is there.
std::optional<Bytes> CloudSlot() {
    dravell::ReadSlotResult read = DravellCloudSave::ReadSlot(CloudData::SlotKey).Wait();
    return read.slotInfo ? read.slotInfo->data : std::nullopt;
}

// A failed ASSERT returns from this helper only; the calling test is marked failed but runs on.
void PutCloud(const Bytes& bytes) {
    ASSERT_EQ(DravellCloudSave::SaveSlot(CloudData::SlotKey, dravell::SlotInfo(bytes)).Wait().status,
              CloudSaveStatus::Ok);
}

// Text that does not decode turns into empty Bytes instead of an error, so a broken backup shows
// up as a mismatch in the comparison that follows.
Bytes Backup() {
    std::string bytes = Codec::Base64Decode(LocalBackup::Read(UserId())).value_or("");
    return Bytes(bytes.begin(), bytes.end());
}

std::string Base64Of(const Bytes& bytes) {
    return Codec::Base64Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The check comes first because directory_iterator throws on a folder that does not exist, and
// here that simply counts as no copies.
size_t SetAsideCount() {
    if (!std::filesystem::exists(SetAsideCopies::Folder())) return 0;
    return size_t(std::distance(std::filesystem::directory_iterator(SetAsideCopies::Folder()), {}));
}

template <class T>
Bytes EncodedField(const T& value) {
    // Comparing encoded bytes lets the tests check any field, nested records included, without an
    // equality operator on its type.
    return EncodeSlotValue(value);
}

} // namespace

TEST_F(StateTest, EveryKeyAndRecordSurvivesBase64TheStoreAndARestart) {
    CloudData::LoadGameData();
    Filler fill;
    ForEachField(Data(), [&](std::string_view, auto& value) { fill(value); });
    // The fill has just replaced userID too, and Backup() finds its copy by the user's ID, so the
    // stored one goes back before any key is written.
    Data().userID = *CloudData::LoadString("userID");
    // Filler's integers grow with its seed; the remainder keeps the index below 100, so 147
    // becomes 47.
    for (auto& fish : Data().ltAquaFish)
        fish->_assetIndex %= 100;
    std::map<std::string, Bytes> expected;
    // Each key is written and its expected bytes are noted in the same step, so both come from the
    // same value.
    ForEachField(Data(), [&](std::string_view key, const auto& value) {
        Manager().WriteKey(key, value);
        expected[std::string(key)] = EncodedField(value);
    });
    // SaveActionInvoke only starts the cloud save; SettleCloud must run before CloudSlot() reads,
    // or the slot may still hold older bytes.
    Advance(31);
    Manager().SaveActionInvoke();
    SettleCloud();
    ASSERT_EQ(CloudSlot(), Backup()) << "the backup is the Base64 text of the very bytes sent to the cloud";

    // Once from the cloud's copy, once from the backup alone.
    for (bool cloudGone : {false, true}) {
        // The slot is deleted after the restart and before the load, so the second pass has just
        // the backup to read. The pass with the cloud goes first because the deletion is not
        // undone.
        Restart();
        if (cloudGone) DravellCloudSave::DeleteSlot(CloudData::SlotKey).Wait();
        CloudData::LoadGameData();
        ForEachField(Data(), [&](std::string_view key, const auto& value) {
            EXPECT_EQ(EncodedField(value), expected[std::string(key)])
                << key << (cloudGone ? " from the backup" : "");
        });
        EXPECT_FALSE(Manager().existSave) << "loading a full town writes nothing";
    }
}

TEST_F(StateTest, AChangeJustBeforeQuittingIsThereAtTheNextStart) {
    PlayTown(500);
    // Two seconds on, the frame flushes and clears the mark. The next change comes 0.1 s later,
    // too soon for another frame flush, so SaveBeforeLeaving must write the 777 without waiting.
    Advance(2);
    Manager().SaveActionFrame(true);
    EXPECT_FALSE(Manager().existSave);

    Advance(0.1);
    Data().gold = BigNumber(777, 0);
    Manager().SaveGoldData(BigNumber());
    Manager().SaveActionFrame(true);
    EXPECT_TRUE(Manager().existSave) << "a frame within a second of the last backup keeps the mark";
    Manager().SaveBeforeLeaving();
    EXPECT_FALSE(Manager().existSave);

    Restart();
    CloudData::LoadGameData();
    EXPECT_EQ(Gold(), 777);
}

TEST_F(StateTest, AMarkKeptByThePolicyGoesOutWithALaterFlush) {
    PlayTown(500);
    Advance(2);
    Manager().SaveActionFrame(true);
    Advance(0.5);
    Data().gold = BigNumber(901, 0);
    Manager().SaveGoldData(BigNumber());
    Manager().SaveActionFrame(true);
    // 0.5 s and 0.6 s make 1.1 s since the first frame's flush, so this frame may write. Nothing
    // is saved anew in between: the mark left by the 901 alone must carry it out.
    Advance(0.6);
    Manager().SaveActionFrame(true);
    EXPECT_FALSE(Manager().existSave);
    Restart();
    CloudData::LoadGameData();
    EXPECT_EQ(Gold(), 901);
}

// Runs one table of damage: each row plants a backup and a cloud copy, loads, then checks the
// gold, the number of copies kept aside and whether the player was told.
TEST_F(StateTest, ADamagedCopyGivesWayToTheOtherAndBothDamagedStartAfresh) {
    // What a disk leaves of a lost copy is damaged too: no bytes, zeros, or a slot of no entries.
    enum class Copy { Intact, CutShort, Garbage, BadKey, Empty, Zeros, NoEntries, Missing };
    struct Case {
        Copy backup;
        Copy cloud;
        int gold;        // 0: a new town
        size_t setAside; // copies kept aside
        // True in the rows where a copy was set aside and no other could be loaded; two missing
        // copies are just a new player.
        bool told;
    };
    // The backup stands first, the cloud second. {CutShort, Intact, 1000, 1, false} reads: the
    // backup is cut, the cloud's 1000 gold loads, one copy is set aside and nobody is told. Keep
    // the last row last, since the check after the loop reads what it left behind.
    const Case cases[] = {
        {Copy::Intact, Copy::Intact, 2000, 0, false},  {Copy::CutShort, Copy::Intact, 1000, 1, false},
        {Copy::Garbage, Copy::Intact, 1000, 1, false}, {Copy::Missing, Copy::Intact, 1000, 0, false},
        {Copy::BadKey, Copy::Intact, 1000, 1, false},  {Copy::Intact, Copy::CutShort, 2000, 1, false},
        {Copy::Intact, Copy::Garbage, 2000, 1, false}, {Copy::Intact, Copy::Missing, 2000, 0, false},
        {Copy::Intact, Copy::BadKey, 2000, 1, false},  {Copy::CutShort, Copy::CutShort, 0, 2, true},
        {Copy::Garbage, Copy::BadKey, 0, 2, true},     {Copy::Missing, Copy::Missing, 0, 0, false},
        {Copy::Missing, Copy::Empty, 0, 1, true},      {Copy::Missing, Copy::Zeros, 0, 1, true},
        {Copy::Zeros, Copy::Missing, 0, 1, true},      {Copy::NoEntries, Copy::Missing, 0, 1, true},
        {Copy::Missing, Copy::NoEntries, 0, 1, true},  {Copy::Intact, Copy::Empty, 2000, 1, false},
        {Copy::Zeros, Copy::Intact, 1000, 1, false},   {Copy::CutShort, Copy::Missing, 0, 1, true},
    };
    // The cloud holds 1000 gold; the backup, a second later, 2000.
    PlayTown(1000);
    Advance(31);
    Manager().SaveActionInvoke();
    SettleCloud();
    Advance(1);
    Data().gold = BigNumber(2000, 0);
    Manager().SaveGoldData(BigNumber());
    // This save must reach the backup alone. Were the cloud to get the 2000 as well, the gold
    // could no longer tell which copy was loaded.
    ASSERT_EQ(Manager().esFile.Sync(), Mode::ToLocal);
    // Taken before the loop, because every case overwrites or removes both stored copies.
    const Bytes cloudBytes = *CloudSlot();
    const Bytes backupBytes = Backup();

    // Missing gives nullopt, which deletes the cloud slot, whereas Empty gives a slot that exists
    // and holds zero bytes.
    auto damage = [](Copy how, const Bytes& intact) -> std::optional<Bytes> {
        switch (how) {
        case Copy::Intact:
            return intact;
        case Copy::CutShort:
            // Of 300 bytes the first 200 stay, so the entry count in front still announces entries
            // that are cut off.
            return Bytes(intact.begin(), intact.begin() + long(intact.size() * 2 / 3));
        case Copy::Garbage:
            return Bytes{'n', 'o', 't', ' ', 'a', ' ', 't', 'o', 'w', 'n'};
        // The slot itself stays well formed and keeps its original update time; just the value
        // under "unit" cannot be decoded, so the damage shows only when that key is read.
        case Copy::BadKey: {
            DravellSlotData slot;
            slot.ResetFromBytes(intact);
            slot.Save("unit", int32_t(-5)); // a list whose count is negative
            return slot.MakeSlotDataToByte(DravellSlotData::GetUpdateSlotDataTime(&intact));
        }
        case Copy::Empty:
            return Bytes{};
        case Copy::Zeros:
            return Bytes(4096, 0);
        // An entry count of 0 and nothing more. Even an empty slot from MakeSlotDataToByte carries
        // its update time, so these four bytes count as damage.
        case Copy::NoEntries:
            return Bytes{0, 0, 0, 0};
        case Copy::Missing:
            return std::nullopt;
        }
        return std::nullopt;
    };
    int caseIndex = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(caseIndex++));
        // The old session closes before its copies are replaced. The folder and the chooser's
        // counter are cleared by hand because both outlast a restart.
        Restart();
        std::filesystem::remove_all(SetAsideCopies::Folder());
        chooser.setAside = 0;
        std::optional<Bytes> cloud = damage(c.cloud, cloudBytes);
        if (cloud)
            PutCloud(*cloud);
        else
            DravellCloudSave::DeleteSlot(CloudData::SlotKey).Wait();
        std::optional<Bytes> backup = damage(c.backup, backupBytes);
        // A garbage backup is text that fails in the Base64 step already, while a garbage cloud
        // slot gets as far as the slot reader.
        std::string text = c.backup == Copy::Garbage ? "not Base64 at all!" : backup ? Base64Of(*backup) : "";
        Preferences::SetString(LocalBackup::Key(UserId()), text);

        CloudData::LoadGameData();
        EXPECT_TRUE(Manager().loadDataComplete);
        EXPECT_EQ(Gold(), c.gold ? c.gold : Singleton<BALANCE>::Instance().InitGold);
        EXPECT_EQ(SetAsideCount(), c.setAside);
        EXPECT_EQ(chooser.setAside, c.told ? 1 : 0);
    }
    // What the last case kept aside is the damaged backup as it was found.
    std::string kept;
    // The folder was emptied at the start of the last case, so at most that case's backup is found
    // here. The file is compared as Base64 text, not as decoded bytes.
    for (const auto& entry : std::filesystem::directory_iterator(SetAsideCopies::Folder()))
        if (entry.path().filename().string().starts_with("backup")) {
            std::ifstream in(entry.path(), std::ios::binary);
            kept.assign(std::istreambuf_iterator<char>(in), {});
        }
    EXPECT_EQ(kept, Base64Of(*damage(Copy::CutShort, backupBytes)));
}

} // namespace mb
