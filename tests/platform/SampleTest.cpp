/*
 * Runs the sample screen's text helpers and its save calls against the desktop SDK. The tester
 * component calls the SDK and leaves its latest result in DebugText; the tests then read the slot
 * back to see what was really stored. An answer to CallSaveSlot arrives only when a frame runs,
 * while SaveReadLoopTest finishes within its own call.
 */
#include "PlatformFixture.h"
#include "engine/core/GameObject.h"
#include "platform/DravellCloudSave.h"
#include "platform/desktop/DesktopCloudSaveApi.h"
#include "platform/sample/SampleTexts.h"
#include "platform/sample/SdkTester.h"

namespace mb::dravell {
namespace {

TEST(SampleTexts, LongTextsAndIdsAreShortenedAndTheTokenNeverShows) {
    EXPECT_EQ(SampleTexts::ForShow(std::string(200, 'a')), std::string(200, 'a'));
    EXPECT_EQ(SampleTexts::ForShow(std::string(201, 'a')), std::string(200, 'a') + " ...(201)");
    DravellProfile profile{"gamer", "log", "secret-token", {"en", "US", ""}, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
    std::string text = SampleTexts::ProfileText(profile);
    // The whole text is compared, so the token cannot slip in anywhere. The empty third locale
    // part still leaves its dash, and the id keeps 16 of its 26 characters.
    EXPECT_EQ(text, ", locale=en-US-, playerId=ABCDEFGHIJKLMNOP...(26) }");
    EXPECT_EQ(SampleTexts::ProfileText(std::nullopt), "null");
    EXPECT_EQ(SampleTexts::ScoreOf(SampleTexts::ScoreBytes(-11534315)), -11534315);
    // Scores are eight bytes, lowest first: 0x0102 starts with 02, then 01.
    EXPECT_EQ(SampleTexts::HexPairs(SampleTexts::ScoreBytes(0x0102)), "02-01-00-00-00-00-00-00");
    EXPECT_EQ(SampleTexts::ScoreOf(Bytes{1, 2}), std::nullopt);
}

using Sample = PlatformTest;

TEST_F(Sample, TheSaveAndReadLoopPassesAgainstTheDesktopSlot) {
    GameObject* screen = GameObject::Create("sdk_sample");
    auto* tester = screen->AddComponent<SdkTester>();
    tester->SaveReadLoopTest();
    EXPECT_EQ(tester->DebugText(), "SaveReadLoopTest result :passed");
    ReadSlotResult last = DravellCloudSave::ReadSlot(SdkTester::TEST_SLOT_ID).Wait();
    EXPECT_EQ(SampleTexts::ScoreOf(last.slotInfo->data), 11534315);
}

TEST_F(Sample, ASaveThatMeetsAConflictKeepsTheLocalCopyAtTheNextFrame) {
    GameObject* screen = GameObject::Create("sdk_sample");
    auto* tester = screen->AddComponent<SdkTester>();
    auto& cloud = dynamic_cast<DesktopCloudSaveApi&>(SdkProvider::GetSdk().GetCloudSaveApi());
    std::string error;
    // The other copy must be staged before the save, which then meets it as a conflict.
    ASSERT_TRUE(cloud.StageRemoteCopy(SdkTester::TEST_SLOT_ID, Bytes{'x'}, error)) << error;
    tester->CallSaveSlot();
    EXPECT_EQ(tester->DebugText(), "calling DravellSdk.SaveSlot");
    RunFrames(); // the answer is shown, and the conflict resolved
    EXPECT_EQ(tester->DebugText(), "ResolveConflict status: Ok");
    ReadSlotResult read = DravellCloudSave::ReadSlot(SdkTester::TEST_SLOT_ID).Wait();
    EXPECT_EQ(read.status, CloudSaveStatus::Ok);
    ASSERT_TRUE(read.slotInfo->data.has_value());
    std::string kept(read.slotInfo->data->begin(), read.slotInfo->data->end());
    EXPECT_TRUE(kept.starts_with("Hello world! Now ")) << kept.substr(0, 40);
    // The date only stands in for a stamp of the same length: 17 + 20 + 3 = 40 characters come
    // before the payload.
    EXPECT_EQ(kept.size(), std::string("Hello world! Now 2027-01-31T12:00:00Z - ").size() +
                               SdkTester::TEST_RANDOM_PAYLOAD_LEN);
}

} // namespace
} // namespace mb::dravell
