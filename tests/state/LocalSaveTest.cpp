// The settings store: the record's keys travel with the town, the others stay on the device.
#include "state/LocalSave.h"
#include "StateFixture.h"
#include "state/SaveKey.h"

namespace mb {

using LocalSaveTest = StateTest;

TEST_F(LocalSaveTest, SoundKeysNameTheirWorkAndReadTrueWhileTheSoundIsOn) {
    // The addresses are compared, not the texts: a second call for the same work must return the
    // same string object.
    EXPECT_EQ(&SaveKey::Work_SFX(12), &SaveKey::Work_SFX(12));
    EXPECT_EQ(SaveKey::Work_SFX(12), "sfxOff12");
    // An id is read only when digits follow the prefix; a bare prefix, a letter after it or
    // another key gives -1.
    const std::pair<const char*, int> ids[] = {
        {"sfxOff12", 12}, {"sfxOff", -1}, {"sfxOffa", -1}, {"vol_bgm", -1}};
    for (const auto& [key, id] : ids)
        EXPECT_EQ(DravellLocalData::GetWorkIdFromWorkSFXKey(key), id) << key;

    // The record lists the works whose sound is off, so an unlisted work reads true whatever
    // default is passed. Switching off twice lists 12 once, and switching on removes it.
    EXPECT_TRUE(LocalSave::GetBool("sfxOff12", false));
    LocalSave::SetBool("sfxOff12", false);
    LocalSave::SetBool("sfxOff12", false);
    EXPECT_EQ(Data().dravellLocalData.notOnWorkSFX, std::vector<int>{12});
    EXPECT_FALSE(LocalSave::GetBool("sfxOff12", true));
    LocalSave::SetBool("sfxOff12", true);
    EXPECT_TRUE(Data().dravellLocalData.notOnWorkSFX.empty());
}

TEST_F(LocalSaveTest, RecordKeysIgnoreTheCallersDefaultAndAreStoredWithTheTown) {
    EXPECT_FLOAT_EQ(LocalSave::GetFloat("vol_cat", 0.2f), 0.5f);
    EXPECT_FALSE(LocalSave::GetBool("ViewCatGiftInfo", true));
    Manager().existSave = false;
    LocalSave::SetBool("ViewCatGiftInfo", true);
    EXPECT_TRUE(LocalSave::GetBool("ViewCatGiftInfo", false));
    EXPECT_TRUE(Data().dravellLocalData.vibration);
    EXPECT_TRUE(Manager().existSave);
    // The whole record is saved under one key, so changing one setting stores all of them with the
    // town.
    EXPECT_TRUE(CloudData::SlotData().Load("dravellLocalData", DravellLocalData{}).ViewCatGiftInfo);
    LocalSave::SetBool("furnitureShopGuide", true);
    // Deleting a key of the record cannot remove the field; it puts it back to false.
    LocalSave::DeleteKey("furnitureShopGuide");
    EXPECT_FALSE(Data().dravellLocalData.furnitureShopGuide);
    EXPECT_THROW(LocalSave::GetInt("vol_bgm", 0), std::bad_cast) << "a float field asked for an int";
}

TEST_F(LocalSaveTest, OtherKeysLiveOnTheDevice) {
    // A record key exists without ever being set, while a device key exists only between its first
    // write and its deletion.
    EXPECT_TRUE(LocalSave::HasKey("vol_bgm"));
    EXPECT_FALSE(LocalSave::HasKey("bestFriendCat"));
    LocalSave::SetInt("bestFriendCat", 7);
    EXPECT_TRUE(LocalSave::HasKey("bestFriendCat"));
    EXPECT_EQ(Preferences::GetInt("bestFriendCat"), 7);
    LocalSave::SetBool("butterfly", true);
    // The device store holds a bool as an int, 1 for true.
    EXPECT_EQ(Preferences::GetInt("butterfly"), 1);
    LocalSave::DeleteKey("bestFriendCat");
    EXPECT_FALSE(Preferences::HasKey("bestFriendCat"));
    EXPECT_EQ(LocalSave::GetInt("catSortType", 4), 4);
}

} // namespace mb
