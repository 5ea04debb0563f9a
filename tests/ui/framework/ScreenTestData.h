#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/device/DataFolder.h"
#include "support/TempFolder.h"
#include "ui/framework/UI_Control.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace mb::test {

// Screens play sounds whose volume is a device preference, so a test keeps its preferences in a
// folder of its own rather than the player's.
inline void UseTestDataFolder() {
    DataFolder::Set(RunFolder("screens"));
}

// The game's own screens in a fresh engine with no screen open; a test fails if anything faulted.
class GameScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Faults::Clear();
        UseTestDataFolder();
        UI_Control::Delete();
    }
    void TearDown() override {
        UI_Control::Delete();
        Engine::Reset();
        EXPECT_EQ(Faults::Count(), 0u);
        Faults::Clear();
    }
};

} // namespace mb::test
