#include "app/Game.h"
#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/core/Scene.h"
#include "engine/device/Application.h"
#include "foundation/UnbiasedTime.h"
#include "platform/WorkerThread.h"
#include "stage/Spawn.h"
#include "state/DataManager.h"
#include "support/TempFolder.h"
#include "support/WholeGameTest.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace mb;

namespace {

constexpr double ServerAnswerSeconds = 2;
const BigNumber SavedGold(4321, 0);

constexpr int LockWaitSteps = 300;
constexpr auto LockWaitStep = std::chrono::milliseconds(100);
constexpr auto BootingSeconds = std::chrono::seconds(2);

std::string BuildFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().string();
}

// The game with no window on a fresh folder and a clock that moves only with its frames.
class LeavingTest : public WholeGameTest {
protected:
    // A change made in the very frame the game closes, so only the close can save it.
    static void ChangeGold() {
        DataManager& dm = DataManager::Instance();
        dm.mGameData.gold = SavedGold;
        dm.SaveGoldData();
    }
    void WaitForLock(pid_t child) const {
        for (int i = 0; i < LockWaitSteps; ++i) {
            std::ifstream lock(std::filesystem::path(folder_) / "lock");
            std::string pid;
            if (lock >> pid && pid == std::to_string(child)) return;
            std::this_thread::sleep_for(LockWaitStep);
        }
    }
    static BigNumber Gold() { return DataManager::Instance().mGameData.gold; }
    // Leaves for a while and comes back; the game server then tells the time, as it does on every return.
    void Away(double minutes) {
        Application::SetFocus(false);
        clock_->Advance(TimeSpan::FromMinutes(minutes));
        Application::SetFocus(true);
        UnbiasedTime::Instance().SetServerTime(clock_->UtcNow());
        Run(ServerAnswerSeconds);
    }
};

} // namespace

TEST_F(LeavingTest, ClosingSavesTheLastChangeFirst) {
    ASSERT_TRUE(BootToStage());
    Run(2);
    ChangeGold();
    Game::Close();
    ASSERT_TRUE(BootToStage());
    EXPECT_EQ(Gold(), SavedGold);
    EXPECT_EQ(Faults::Count(), 0u) << Faults::Describe(Faults::Entries().front());
}

TEST_F(LeavingTest, ThreeHoursAwayArePaidOnceAndALongAbsenceUpToTheLimit) {
    ASSERT_TRUE(BootToStage());
    Run(2);
    DataManager& dm = DataManager::Instance();
    const int limit = dm.LimitOfflineRewardTime;
    ASSERT_GT(limit, 180);
    Away(180);
    EXPECT_EQ(dm.GetOfflineTime(), 180);
    const BigNumber paid = dm.mGameData.offlineGold;
    // A second return at once pays nothing more.
    Away(0);
    EXPECT_EQ(dm.GetOfflineTime(), 180);
    EXPECT_EQ(dm.mGameData.offlineGold, paid);
    Away(600);
    EXPECT_EQ(dm.GetOfflineTime(), limit);
    EXPECT_TRUE(dm.IsFullOfflineTime());
    EXPECT_EQ(Faults::Count(), 0u) << Faults::Describe(Faults::Entries().front());
}

// The shipped program on a window of its own: SIGTERM and SIGINT end it as the close button does,
// through the same close, so it exits normally, and the folder is free and its town intact after.
TEST_F(LeavingTest, SignalsCloseTheWindowedGameAsItsButtonDoes) {
    ASSERT_TRUE(BootToStage());
    ChangeGold();
    Game::Close();
    for (int signal : {SIGTERM, SIGINT}) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            // The graphics driver, unloaded as the program ends, leaves allocations no one can name.
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            const std::string program = BuildFolder() + "/mossbrook";
            execl(program.c_str(), program.c_str(), "--data-dir", folder_.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        // The game writes its id into the folder's lock once it hears signals, then boots a while.
        WaitForLock(child);
        std::this_thread::sleep_for(BootingSeconds);
        kill(child, signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status)) << "signal " << signal << " killed the game instead of closing it";
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << "signal " << signal;
    }
    ASSERT_TRUE(BootToStage());
    EXPECT_EQ(Gold(), SavedGold);
}
