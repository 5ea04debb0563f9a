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
#include <sys/stat.h>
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
    // The log says what became of the file, and nothing of the town, which the cloud's copy may
    // still bring back.
    std::string reports = Content::ReadFile(folder_ + "/crash-reports.log").value_or("");
    EXPECT_NE(reports.find("it is kept as " + Preferences::SetAsidePath()), std::string::npos) << reports;
    EXPECT_NE(reports.find("a new preferences file is begun"), std::string::npos) << reports;
    EXPECT_EQ(reports.find("afresh"), std::string::npos) << reports;
    Game::Close();

    ASSERT_TRUE(Game::Boot(options_));
    EXPECT_EQ(Preferences::GetInt("started"), 1);
    EXPECT_TRUE(Preferences::SetAsidePath().empty());
}

TEST_F(GameTest, TheDataFolderAndItsFilesAreThePlayersAlone) {
    options_.dataDir = folder_ + "/new/mossbrook";
    ASSERT_TRUE(Game::Boot(options_));
    Game::Frame(1.0 / 30, false);
    Preferences::SetInt("started", 1);
    Game::Close();
    struct stat info{};
    ASSERT_EQ(stat(options_.dataDir.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(options_.dataDir)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        ASSERT_EQ(stat(entry.path().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 077, 0u) << entry.path();
    }
    EXPECT_GE(files, 3);
}

TEST_F(GameTest, ToolsLeaveNoTemporaryFolderBehind) {
    const std::string temporary = folder_ + "/tmp";
    std::filesystem::create_directories(temporary);
    const std::string seeds = folder_ + "/seeds";
    const std::string env = "TMPDIR=" + temporary + " ";
    const std::string script = folder_ + "/wait.play";
    std::ofstream(script) << "wait 1\n";
    const std::string runs[] = {
        env + BuildFolder() + "/mossbrook-play " + script,
        env + BuildFolder() + "/mossbrook-fuzz-settings --seed " + seeds,
        env + BuildFolder() + "/mossbrook-fuzz-profile --seed " + seeds,
        env + BuildFolder() + "/mossbrook-fuzz-events " + seeds + "/first-run",
        env + BuildFolder() + "/mossbrook-fuzz-replies " + seeds + "/first-launch",
        env + BuildFolder() + "/mossbrook-fuzz-slot " + seeds + "/first-run",
    };
    for (const std::string& run : runs) {
        ProgramRun ran = RunProgram(run);
        EXPECT_EQ(ran.exitCode, 0) << run << "\n" << ran.output.substr(0, 2000);
        EXPECT_TRUE(std::filesystem::is_empty(temporary)) << run;
    }
}
