#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/Scene.h"
#include "engine/device/DataFolder.h"

#include "platform/WorkerThread.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace mb {

// A fresh engine and data folder for each test; no fault may be left at the end.
class FlowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = MakeTempFolder("mossbrook-flow");
        DataFolder::Set(folder_);
        Engine::Reset();
        Faults::Clear();
    }
    void TearDown() override {
        Engine::Reset();
        EXPECT_EQ(Faults::Count(), 0u) << FaultText();
        Faults::Clear();
        RemoveTempFolder(folder_);
    }
    // Frames as the play driver runs them: what the platform's threads were given is done first.
    static void Frames(int count, double delta = 1.0 / 30.0) {
        for (int i = 0; i < count; ++i) {
            dravell::WorkerThread::DrainAll();
            Engine::Frame(delta, false);
        }
    }
    static void Seconds(double seconds) { Frames(int(seconds * 30 + 0.5)); }
    // Loads a scene as the game does and runs the frame that brings it in.
    static void Enter(const std::string& name) {
        SceneManager::LoadScene(name);
        Frames(1);
    }

    static std::string FaultText() {
        std::string text;
        for (const Faults::Entry& entry : Faults::Entries())
            text += Faults::Describe(entry) + "\n";
        return text;
    }

    std::string folder_;
};

} // namespace mb
