/*
 * Deletes the account from the stage and checks the scene that follows: its notice, its quit
 * button and the loss of the local settings. SetUp goes through the ready scene to the stage and
 * stores one setting as a marker. Each test then calls DeleteAccount, gives it a second of frames
 * and reads the result through Notice and QuitOffered.
 */
#include "FlowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/device/Preferences.h"
#include "engine/widgets/Label.h"
#include "flow/DeleteControl.h"
#include "flow/GameManager.h"
#include "foundation/Localization.h"
#include "platform/desktop/DesktopCloudSaveApi.h"
#include "state/LocalSave.h"

using namespace mb;

namespace {

// From the stage, the player confirms that the account goes.
class AccountDeletionTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        GameManager::Instance().MoveScene(SceneFlow::ReadyScene);
        // Long enough for the ready scene's loading gauge, which holds the stage back for two
        // seconds.
        Seconds(3);
        ASSERT_EQ(SceneManager::ActiveName(), SceneFlow::StageScene);
        LocalSave::SetInt("someSetting", 1);
    }
    // A notice that is missing, hidden or without its label gives an empty string, so a test fails
    // on the comparison with the expected text and not on a null pointer.
    static std::string Notice() {
        GameObject* notice = GameObject::FindInScenes("notice");
        if (!notice || !notice->activeInHierarchy()) return {};
        GameObject* text = notice->Find("message");
        Label* label = text ? text->GetComponent<Label>() : nullptr;
        return label ? label->Text() : std::string();
    }
    static bool QuitOffered() {
        GameObject* quit = GameObject::FindInScenes("bt_quit");
        return quit && quit->activeInHierarchy();
    }
};

} // namespace

TEST_F(AccountDeletionTest, TheDeleteSceneSaysItIsDoneAndOffersTheWayOut) {
    GameManager::Instance().DeleteAccount();
    Seconds(1);
    ASSERT_EQ(SceneManager::ActiveName(), SceneFlow::DeleteScene);
    EXPECT_EQ(Notice(), Localization::Get(DeleteControl::DoneKey));
    EXPECT_TRUE(QuitOffered());
    EXPECT_FALSE(Preferences::HasKey("someSetting"));
}

// With the cloud out of reach the local data still goes, and the player is told and can still leave.
TEST_F(AccountDeletionTest, ACloudOutOfReachIsToldWithTheWayOut) {
    // Has to be staged before DeleteAccount, so that the failure is waiting when the deletion
    // turns to the cloud.
    dravell::DesktopCloudSaveApi::StageFailure(dravell::CloudSaveStatus::ErrorNetwork);
    GameManager::Instance().DeleteAccount();
    Seconds(1);
    ASSERT_EQ(SceneManager::ActiveName(), SceneFlow::DeleteScene);
    EXPECT_EQ(Notice(), Localization::Get(DeleteControl::FailedKey));
    EXPECT_TRUE(QuitOffered());
    EXPECT_FALSE(Preferences::HasKey("someSetting"));
}
