#pragma once
#include "app/Game.h"
#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/core/Scene.h"
#include "platform/WorkerThread.h"
#include "stage/Spawn.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace mb {

// The whole game with no window, on a data folder of its own and a clock that moves only with its
// frames; it is closed as the window closes it at the end.
class WholeGameTest : public ::testing::Test {
protected:
    static constexpr double Step = 1.0 / 30.0;
    static constexpr double StageSeconds = 30;

    void SetUp() override {
        folder_ = MakeTempFolder("mossbrook-game");
        options_.dataDir = folder_;
        options_.headless = true;
        auto clock = std::make_unique<VirtualClock>(DateTime::FromParts(2027, 1, 31, 12));
        clock_ = clock.get();
        Clock::Install(std::move(clock));
        Faults::Clear();
    }
    void TearDown() override {
        Game::Close();
        Clock::Reset();
        RemoveTempFolder(folder_);
        Faults::Clear();
    }
    // The platform's threads finish what they were given before each frame, however busy the machine.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            dravell::WorkerThread::DrainAll();
            clock_->Advance(TimeSpan::FromSeconds(Step));
            Game::Frame(Step, false);
        }
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += Step)
            Frames(1);
    }
    // Runs until the forest stands, loaded whole.
    bool RunUntilStage() {
        for (double t = 0; t < StageSeconds; t += Step) {
            Frames(1);
            if (SceneManager::ActiveName() == "main" && !SceneManager::IsLoadPending() && Spawn::Instance())
                return true;
        }
        return false;
    }
    bool BootToStage() { return Game::Boot(options_) && RunUntilStage(); }

    std::string folder_;
    GameOptions options_;
    VirtualClock* clock_ = nullptr;
};

} // namespace mb
