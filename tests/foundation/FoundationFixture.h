/*
 * Gives each test a clean engine, a temporary content folder and a virtual device clock, and puts
 * the global state back afterwards. A test writes its sheets with Write, then steps the engine
 * with Frames and moves device time through clock_.
 */
#pragma once
#include "engine/core/Clock.h"
#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "foundation/Localization.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace mb::test {

// A fresh engine, a content folder of the test's own and a device clock that moves when told.
class FoundationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the root is replaced, so TearDown can hand the old one back.
        previous_ = Content::Root();
        root_ =
            std::filesystem::temp_directory_path() /
            ("mb-foundation-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted run may have left under the same test name.
        std::filesystem::remove_all(root_);
        Content::SetRoot(root_.string());
        Engine::Reset();
        Faults::Clear();
        auto clock = std::make_unique<VirtualClock>(DateTime::FromParts(2027, 1, 31, 12));
        // Clock takes ownership on the next line; this pointer is good until Clock::Reset in
        // TearDown.
        clock_ = clock.get();
        Clock::Install(std::move(clock));
        Localization::SetLanguageIndex(0);
    }
    void TearDown() override {
        Engine::Reset();
        Clock::Reset();
        Content::SetRoot(previous_);
        std::filesystem::remove_all(root_);
        Faults::Clear();
    }
    void Write(const std::string& relative, const std::string& text) {
        auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything reads it.
        std::ofstream(path) << text;
    }
    static void Frames(int count, double step = 1.0 / 30.0) {
        for (int i = 0; i < count; ++i)
            Engine::Frame(step, false);
    }

    VirtualClock* clock_ = nullptr;
    std::filesystem::path root_;
    std::string previous_;
};

} // namespace mb::test
