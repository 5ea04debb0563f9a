#include "app/Game.h"
#include "engine/core/Content.h"
#include "engine/core/Faults.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Preferences.h"
#include "support/TempFolder.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace mb;

namespace {

std::string BuildFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().string();
}

struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

// Runs a command line built only from our own paths; its standard error is read too.
ProgramRun RunProgram(const std::string& commandLine) {
    ProgramRun run;
    FILE* pipe = popen((commandLine + " 2>&1 </dev/null").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 256> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = MakeTempFolder("mossbrook-game");
        options_.dataDir = folder_;
        options_.headless = true;
        Faults::Clear();
    }
    void TearDown() override {
        Game::Close();
        RemoveTempFolder(folder_);
        Faults::Clear();
    }
    std::string folder_;
    GameOptions options_;
};

} // namespace

TEST_F(GameTest, ASecondGameOnTheSameFolderSaysSoAndExits) {
    ASSERT_TRUE(Game::Boot(options_));
    const std::string programs[] = {
        BuildFolder() + "/mossbrook --data-dir " + folder_,
        BuildFolder() + "/mossbrook-play --data-dir " + folder_ + " -",
    };
    for (const std::string& program : programs) {
        ProgramRun second = RunProgram(program);
        EXPECT_NE(second.exitCode, 0) << program;
        EXPECT_NE(second.output.find("already playing on " + folder_), std::string::npos) << second.output;
    }
    // Once this game closes, the folder is free again.
    Game::Close();
    std::string error;
    EXPECT_TRUE(Game::Claim(options_, error)) << error;
    DataFolder::Unlock();
}

TEST_F(GameTest, UnreadablePreferencesAreSetAsideAndTheGameStarts) {
    const std::string garbage(4096, '#');
    std::ofstream(folder_ + "/" + Preferences::FileName, std::ios::binary) << garbage;
    ASSERT_TRUE(Game::Boot(options_));
    EXPECT_TRUE(Game::IsRunning());
    Game::Frame(1.0 / 30, false);
    Preferences::SetInt("started", 1);
    EXPECT_EQ(Content::ReadFile(Preferences::SetAsidePath()).value_or(""), garbage);
    EXPECT_EQ(Faults::Count(), 0u) << Faults::Describe(Faults::Entries().front());
    Game::Close();

    ASSERT_TRUE(Game::Boot(options_));
    EXPECT_EQ(Preferences::GetInt("started"), 1);
    EXPECT_TRUE(Preferences::SetAsidePath().empty());
}
