/*
 * Checks how the API level is read out of the system's description and how that level decides
 * whether the notification permission is asked for. The level is overridden on the GameManager, so
 * both sides of the limit can be tried on a desktop. The asking routine is then started and has to
 * end without leaving an answer in LocalSave.
 */
#include "FlowFixture.h"
#include "engine/core/Routine.h"
#include "engine/device/SystemInfo.h"
#include "flow/GameManager.h"
#include "flow/InitLoading.h"
#include "state/LocalSave.h"

using namespace mb;

using NotifyPermissionTest = FlowFixture;

// Only the first dash counts, and both characters after it must be digits: "6.1.0-18-amd64" gives
// 18, while "API-3" is too short and "API-x3" starts with a letter, so both give 0.
TEST_F(NotifyPermissionTest, TheApiLevelIsTheTwoDigitsAfterTheFirstDash) {
    const std::pair<const char*, int> cases[] = {
        {"Android OS 13 / API-33 (TP1A.220624.014/T505)", 33},
        {"Android OS 12 / API-32 (SP1A)", 32},
        {"Linux 6.1.0-18-amd64", 18},
        {"Linux 6.1.0", 0},
        {"API-3", 0},
        {"API-x3", 0},
        {"-", 0},
    };
    for (auto [description, level] : cases)
        EXPECT_EQ(NotifyPermission::ApiLevelOf(description), level) << description;
}

// The ready scene asks only where the system wants it asked and the permission is missing; below level
// 33, and with the permission granted, nothing is asked and the answer's key stays absent.
TEST_F(NotifyPermissionTest, ThePermissionIsAskedOnlyWhereTheSystemWantsIt) {
    GameManager& manager = GameManager::Instance();
    EXPECT_EQ(manager.Android_API_Version(), NotifyPermission::ApiLevelOf(SystemInfo::OperatingSystem()));
    for (int level : {32, 33}) {
        SCOPED_TRACE(level);
        // Overwrites the level held by the manager, so the comparison with the real system's level
        // has to come before this loop.
        manager._android_API_Version = level;
        EXPECT_EQ(manager.CanUse_Notify_Permission(), level == 33);
        EXPECT_TRUE(manager.Enable_Notify_Permission()) << "the desktop's notifications need no permission";
        RoutineHandle asking = manager.StartCoroutine(InitLoading::Android_Permission_Notification(true));
        Frames(1);
        EXPECT_FALSE(Routines::IsRunning(asking)) << "the routine waits for no answer";
        EXPECT_FALSE(LocalSave::HasKey(NotifyPermission::AnsweredKey));
    }
    std::string heard;
    // The result is compared right after the call, so the callback has to run before
    // Request_Notify_Permission returns.
    manager.Request_Notify_Permission([&heard](std::string permission) { heard = permission; });
    EXPECT_EQ(heard, "android.permission.POST_NOTIFICATIONS");
}
