/*
 * Gives engine tests a clean start and end: engine state, faults and the content root are reset
 * around each test, which then steps time by hand.
 */
#pragma once
#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace mb::test {

// A fresh engine for each test, with a content folder of its own for templates and scenes.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Faults::Clear();
        previousContent_ = Content::Root();
        // The test's name keeps the folders of different tests apart.
        content_ = std::filesystem::temp_directory_path() /
                   ("mb-engine-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(content_);
        Content::SetRoot(content_.string());
    }
    void TearDown() override {
        // The engine is reset while the test's content still exists; the root is restored before
        // the folder goes.
        Engine::Reset();
        Content::SetRoot(previousContent_);
        std::filesystem::remove_all(content_);
        Faults::Clear();
    }

    void WriteContent(const std::string& relative, const std::string& text) {
        auto path = content_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The unnamed stream closes at the end of the statement, so the text is on disk before a
        // scene is loaded from it.
        std::ofstream(path) << text;
    }

    static void Frames(int count, double step = 1.0 / 30.0) {
        for (int i = 0; i < count; ++i)
            Engine::Frame(step, false);
    }

    std::filesystem::path content_;
    std::string previousContent_;
};

} // namespace mb::test
