/*
 * Checks the mail links that open a support, restore or block message with the player's ids
 * already filled in. Each test first writes a settings file with Set, since the address and the
 * subject tag come from there, and then builds links from the saved game prepared in SetUp. The
 * links are percent-encoded, so the texts are compared after decoding.
 */
#include "flow/SupportMail.h"

#include "FlowFixture.h"
#include "engine/device/Codec.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Settings.h"
#include "state/DataManager.h"

#include <fstream>

using namespace mb;

namespace {

class SupportMailTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        DataManager& dm = DataManager::Instance();
        // Clears the other saved values, so that the digest has zeros between the count and the
        // gems: 12_0_0_300.
        dm.ResetAllData();
        dm.mGameData.userID = "cat-42";
        dm.mGameData.timeCount = 12;
        dm.mGameData.gem = 300;
    }
    void TearDown() override {
        // The loaded settings are shared state, so they are dropped here before the next test can
        // see them.
        Settings::Reset();
        FlowFixture::TearDown();
    }
    static void Set(const std::string& json) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before Load reads it.
        std::ofstream(DataFolder::File(Settings::FileName)) << json;
        Settings::Load();
    }
    static std::string Decoded(const std::string& link) { return Codec::PercentDecode(link); }
};

} // namespace

TEST_F(SupportMailTest, AMailIsOnlyWrittenToTheDesksAddressInAKnownCategory) {
    Set("{}");
    EXPECT_EQ(SupportMail::SupportMailLink(SupportMail::Bug, ""), "") << "no address, no mail";
    EXPECT_EQ(SupportMail::BlockMailLink(), "");
    Set(R"({"supportMailAddress":"help@mossbrook.example","supportMailTag":"MB"})");
    // With an address now set, only the category can be the reason for an empty link: 7 and -1
    // both lie outside the known ones.
    EXPECT_EQ(SupportMail::SupportMailLink(7, ""), "");
    EXPECT_EQ(SupportMail::SupportMailLink(-1, ""), "");
    // Spaces and plus signs are escaped, so that they reach the mail program as written.
    EXPECT_EQ(SupportMail::EscapeURL("a b+c&d"), "a%20b%2Bc%26d");
}

TEST_F(SupportMailTest, TheMailCarriesTheIdsAndTheTownsDigest) {
    Set(R"({"supportMailAddress":"help@mossbrook.example","supportMailTag":"MB"})");
    const std::string link = SupportMail::SupportMailLink(SupportMail::Bug, "");
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    ASSERT_EQ(link.rfind("mailto:help@mossbrook.example?subject=", 0), 0u) << link;
    EXPECT_EQ(link.find(' '), std::string::npos) << "the link is one argument";
    const std::string text = Decoded(link);
    EXPECT_NE(text.find("subject=[MB : Bug]<aos - "), std::string::npos) << text;
    EXPECT_NE(text.find(">   cat-42&body=Version : "), std::string::npos) << text;
    EXPECT_NE(text.find("uID : cat-42\n"), std::string::npos);
    // The expected digest goes through the same codec: a time count of 12 first and 300 gems last.
    EXPECT_NE(text.find("num : " + Codec::Base64Encode("12_0_0_300") + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("1. Your device"), std::string::npos);
    EXPECT_NE(text.find("5. What you did just before it"), std::string::npos);

    // The restore screen names the id it shows; the digest is then left out.
    const std::string restore = Decoded(SupportMail::SupportMailLink(SupportMail::Restore, "other-7"));
    EXPECT_NE(restore.find("[MB : Restore]"), std::string::npos);
    // The id passed in takes the place of the saved cat-42 in the body.
    EXPECT_NE(restore.find("uID : other-7\nsID : "), std::string::npos);
    EXPECT_NE(restore.find("num : \n"), std::string::npos) << restore;

    // The block mail takes no arguments: its id and digest come from the saved game.
    const std::string blocked = Decoded(SupportMail::BlockMailLink());
    EXPECT_NE(blocked.find("subject=[MB : Block aos]   cat-42&body="), std::string::npos) << blocked;
    EXPECT_NE(blocked.find(" " + Codec::Base64Encode("12_0_0_300")), std::string::npos) << blocked;
}
