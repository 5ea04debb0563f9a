#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/device/DataFolder.h"
#include "platform/DravellEventSenderImpl.h"
#include "platform/SdkProvider.h"
#include "platform/desktop/DravellSdkDesktopImpl.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

namespace mb::dravell {

// Every log line of a test, from whichever thread wrote it.
class LogCapture {
public:
    LogCapture() {
        previous_ = Log::SetSink([this](std::string_view line) {
            std::lock_guard lock(lock_);
            lines_.emplace_back(line);
        });
    }
    ~LogCapture() { Log::SetSink(std::move(previous_)); }
    std::vector<std::string> Lines() const {
        std::lock_guard lock(lock_);
        return lines_;
    }
    size_t CountContaining(std::string_view text) const {
        size_t count = 0;
        for (const auto& line : Lines())
            count += line.find(text) != std::string::npos;
        return count;
    }

private:
    mutable std::mutex lock_;
    std::vector<std::string> lines_;
    Log::Sink previous_;
};

// A fresh data folder and a fresh platform layer for each test; the log is captured.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Faults::Clear();
        folder_ = std::filesystem::temp_directory_path() /
                  ("mossbrook-platform-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_));
        std::filesystem::remove_all(folder_);
        DataFolder::Set(folder_.string());
        DravellSdkDesktopImpl::SetFirstLaunchDelay(0);
    }
    void TearDown() override {
        Engine::Reset();
        DravellSdkDesktopImpl::SetFirstLaunchDelay(DravellSdkDesktopImpl::FirstLaunchLogInSeconds);
        EXPECT_EQ(Faults::Count(), 0u)
            << (Faults::Count() ? Faults::Describe(Faults::Entries().front()) : "");
        Faults::Clear();
        std::filesystem::remove_all(folder_);
    }
    // Runs frames as the engine would, so the platform's pump runs on this, the main thread.
    static void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i)
            Engine::Frame(1.0 / 30.0, false);
    }
    std::string Folder() const { return folder_.string(); }

    LogCapture log;

private:
    std::filesystem::path folder_;
    static inline int counter_ = 0;
};

// A receiver that writes down what reached it, and on which thread.
class RecordingReceiver : public Event::DravellEventReceiver {
public:
    struct Heard {
        std::string kind;
        std::optional<DravellProfile> current;
        std::optional<DravellProfile> previous;
        std::thread::id thread;
    };
    void OnDravellUIVisible() override { heard.push_back({"visible", {}, {}, std::this_thread::get_id()}); }
    void OnDravellUIHidden() override { heard.push_back({"hidden", {}, {}, std::this_thread::get_id()}); }
    void OnUserStateChange(const DravellSdkState& state) override {
        heard.push_back({"user", state.currentProfile, state.previousProfile, std::this_thread::get_id()});
    }
    std::vector<Heard> heard;
};

} // namespace mb::dravell
