/*
 * Boots the game headless on a throwaway folder and checks what it leaves on disk: the lock, the
 * preferences, file modes, save notices and the tools' temporary folders. GameTest supplies the
 * folder and options, and closes the game before deleting anything. Checks that need another
 * process start the built programs through RunProgram, or by fork and execv where the test must
 * send signals. Faults is shared by the whole process, so it is cleared around each test and
 * between the read-only passes.
 */
#include "app/Game.h"
#include "engine/core/Content.h"
#include "engine/core/Faults.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Preferences.h"
#include "engine/device/SaveTrouble.h"
#include "platform/DravellCloudSave.h"
#include "state/SetAsideCopies.h"
#include "support/FailingDisk.h"
#include "support/TempFolder.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace mb;

namespace {

// Goes two levels up from the running test binary, so /b/tests/run gives /b; the built programs
// are expected directly in that folder.
std::string BuildFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().string();
}

struct ProgramRun {
    // Stays -1 when the pipe cannot be opened, and is -1 again when the shell did not exit
    // normally, so neither passes for success.
    int exitCode = -1;
    std::string output;
};

// Runs a command line built only from our own paths; its standard error is read too.
ProgramRun RunProgram(const std::string& commandLine) {
    ProgramRun run;
    // Standard input is empty, so a program that reads it meets the end at once instead of waiting
    // for a terminal.
    FILE* pipe = popen((commandLine + " 2>&1 </dev/null").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 256> buffer{};
    // Reads until the output ends before pclose waits, so a talkative program cannot block on a
    // full pipe.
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
        // Comes before the folder is removed, because closing may still save into it. A test that
        // has already closed its game passes through here again.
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
    // Claim takes the folder without booting a game, so the test gives the lock back itself.
    std::string error;
    EXPECT_TRUE(Game::Claim(options_, error)) << error;
    DataFolder::Unlock();
}

TEST_F(GameTest, UnreadablePreferencesAreSetAsideAndTheGameStarts) {
    const std::string garbage(4096, '#');
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Boot reads it.
    std::ofstream(folder_ + "/" + Preferences::FileName, std::ios::binary) << garbage;
    ASSERT_TRUE(Game::Boot(options_));
    EXPECT_TRUE(Game::IsRunning());
    Game::Frame(1.0 / 30, false);
    Preferences::SetInt("started", 1);
    EXPECT_EQ(Content::ReadFile(Preferences::SetAsidePath()).value_or(""), garbage);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_EQ(Faults::Count(), 0u) << Faults::Describe(Faults::Entries().front());
    // The log says what became of the file, and nothing of the town, which the cloud's copy may
    // still bring back.
    std::string reports = Content::ReadFile(folder_ + "/crash-reports.log").value_or("");
    EXPECT_NE(reports.find("it is kept as " + Preferences::SetAsidePath()), std::string::npos) << reports;
    EXPECT_NE(reports.find("a new preferences file is begun"), std::string::npos) << reports;
    EXPECT_EQ(reports.find("afresh"), std::string::npos) << reports;
    Game::Close();

    // The second boot reads the file begun by the first: the value is there, and nothing is set
    // aside this time.
    ASSERT_TRUE(Game::Boot(options_));
    EXPECT_EQ(Preferences::GetInt("started"), 1);
    EXPECT_TRUE(Preferences::SetAsidePath().empty());
}

// Whatever the umask: the folders the game makes in it (the cloud's, the copies set aside) too.
TEST_F(GameTest, TheDataFolderAndItsFilesAreThePlayersAlone) {
    options_.dataDir = folder_ + "/new/mossbrook";
    // With a zero umask the system strips no permission bits, so a file or folder made with a
    // loose mode shows up as such below. The mask belongs to the whole process, hence the restore
    // after Close.
    mode_t umaskBefore = umask(0);
    ASSERT_TRUE(Game::Boot(options_));
    Game::Frame(1.0 / 30, false);
    Preferences::SetInt("started", 1);
    const std::string slot = "a town";
    EXPECT_EQ(dravell::DravellCloudSave::SaveSlot("GameData",
                                                  dravell::SlotInfo(dravell::Bytes(slot.begin(), slot.end())))
                  .Wait()
                  .status,
              dravell::CloudSaveStatus::Ok);
    EXPECT_FALSE(SetAsideCopies::Keep("backup", "a damaged copy").empty());
    Game::Close();
    umask(umaskBefore);
    struct stat info{};
    ASSERT_EQ(stat(options_.dataDir.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    int files = 0, folders = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(options_.dataDir)) {
        ASSERT_EQ(stat(entry.path().c_str(), &info), 0);
        if (entry.is_directory()) {
            ++folders;
            EXPECT_EQ(info.st_mode & 0777, 0700u) << entry.path();
        } else if (entry.is_regular_file()) {
            ++files;
            // Only the group and other bits are tested: 0600 & 077 is 0 and passes, while 0644 &
            // 077 is 044 and fails.
            EXPECT_EQ(info.st_mode & 077, 0u) << entry.path();
        }
    }
    // Without a lower bound the walk above would also pass on an empty folder.
    EXPECT_GE(files, 5);
    // cloud/, the player's folder in it, and set-aside/.
    EXPECT_GE(folders, 3);
}

TEST_F(GameTest, ToolsLeaveNoTemporaryFolderBehind) {
    const std::string temporary = folder_ + "/tmp";
    std::filesystem::create_directories(temporary);
    const std::string seeds = folder_ + "/seeds";
    // The command line goes through a shell, so this leading assignment sets TMPDIR for that one
    // program and leaves the test's own environment alone.
    const std::string env = "TMPDIR=" + temporary + " ";
    const std::string script = folder_ + "/wait.play";
    std::ofstream(script) << "wait 1\n";
    // Order matters: the test puts nothing in the seeds folder itself, so the --seed runs must
    // come before the runs that are given files from it.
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

// A folder the game may not write to, without the lock file a game once made in it: the game plays
// the town it holds, tells the player their progress cannot be saved, and still keeps a second game
// off the folder.
TEST_F(GameTest, AReadOnlyDataFolderPlaysOnAndSaysItsProgressCannotBeSaved) {
    ASSERT_TRUE(Game::Boot(options_));
    Game::Frame(1.0 / 30, false);
    Preferences::SetInt("started", 1);
    Game::Close();
    std::filesystem::remove(folder_ + "/lock");
    const std::string second = BuildFolder() + "/mossbrook-play --data-dir " + folder_ + " -";
    for (bool mounted : {false, true}) {
        SCOPED_TRACE(mounted ? "a read-only disk" : "a read-only folder");
        ReadOnlyFolder readOnly(folder_, mounted);
        // The read-only folder must work everywhere, but the read-only disk may be unavailable;
        // then the next line skips the rest, after the folder pass has already been checked.
        ASSERT_TRUE(mounted || readOnly.ready());
        if (!readOnly.ready()) GTEST_SKIP() << "no folder can be made read-only here";
        ASSERT_TRUE(Game::Boot(options_));
        Game::Frame(1.0 / 30, false);
        EXPECT_EQ(Preferences::GetInt("started"), 1);
        ASSERT_TRUE(SaveTrouble::IsFailing(SaveTrouble::Place::Device));
        auto notice = SaveTrouble::TakeUntold();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->cause, SaveTrouble::Cause::ReadOnly);
        if (mounted) {
            ProgramRun other = RunProgram(second);
            EXPECT_NE(other.exitCode, 0);
            EXPECT_NE(other.output.find("already playing on " + folder_), std::string::npos) << other.output;
        }
        // Closed while the folder is still read-only, since readOnly lives to the end of the pass.
        // The next pass needs the folder free and the fault list empty.
        Game::Close();
        Faults::Clear();
    }
}

// A data folder that is not there and may not be made: the game plays on a new town from memory,
// with no fault, and tells the player their progress cannot be saved.
TEST_F(GameTest, ADataFolderThatCannotBeMadePlaysOnAndSaysItsProgressCannotBeSaved) {
    GameOptions options = options_;
    // Two levels are missing, and the first would have to be made in the folder that refuses
    // writes.
    options.dataDir = folder_ + "/town/inside";
    for (bool mounted : {false, true}) {
        SCOPED_TRACE(mounted ? "under a read-only disk" : "under a read-only folder");
        ReadOnlyFolder readOnly(folder_, mounted);
        ASSERT_TRUE(mounted || readOnly.ready());
        if (!readOnly.ready()) GTEST_SKIP() << "no folder can be made read-only here";
        ASSERT_TRUE(Game::Boot(options));
        Game::Frame(1.0 / 30, false);
        Preferences::SetInt("started", 1);
        Game::Frame(1.0 / 30, false);
        // Nothing could be written, so this value, still there a frame later, comes from memory.
        EXPECT_EQ(Preferences::GetInt("started"), 1);
        for (const auto& fault : Faults::Entries())
            ADD_FAILURE() << Faults::Describe(fault);
        auto notice = SaveTrouble::TakeUntold();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->place, SaveTrouble::Place::Device);
        EXPECT_EQ(notice->cause, SaveTrouble::Cause::ReadOnly);
        EXPECT_FALSE(std::filesystem::exists(options.dataDir));
        Game::Close();
        Faults::Clear();
    }
}

namespace {

// The first file that appears under the folder, searched for a while; empty when none does.
std::string FirstFileNamed(const std::string& folder, const std::string& name) {
    // 1200 tries with 100 ms between them wait about two minutes.
    for (int tries = 0; tries < 1200; ++tries) {
        std::error_code ignored;
        // With the error code, a folder that cannot be opened gives an empty walk instead of an
        // exception, and the next try looks again.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored))
            if (entry.path().filename() == name) return entry.path().string();
        usleep(100 * 1000);
    }
    return {};
}

} // namespace

// Ctrl+C or SIGTERM while a tool plays ends it, and the temporary folder it made goes with it.
TEST_F(GameTest, ToolsEndOnASignalAndTakeTheirTemporaryFoldersWithThem) {
    const std::string temporary = folder_ + "/tmp";
    std::filesystem::create_directories(temporary);
    const std::string script = folder_ + "/long.play";
    // Long enough that the tool is still playing when the signal arrives, so it cannot end by
    // itself first.
    std::ofstream(script) << "scene main\nwait 1000000\n";
    const std::vector<std::vector<std::string>> runs = {
        {BuildFolder() + "/mossbrook-play", script},
        {BuildFolder() + "/mossbrook-pace", "--days", "3650"},
    };
    for (const auto& run : runs)
        for (int signal : {SIGINT, SIGTERM}) {
            SCOPED_TRACE(run[0] + " and signal " + std::to_string(signal));
            // Forked by hand because the test needs the tool's own process id to signal it, and
            // its raw wait status afterwards.
            pid_t child = fork();
            if (child == 0) {
                setenv("TMPDIR", temporary.c_str(), 1);
                int quiet = open("/dev/null", O_WRONLY);
                dup2(quiet, STDOUT_FILENO);
                std::vector<char*> argv;
                for (const std::string& arg : run)
                    argv.push_back(const_cast<char*>(arg.c_str()));
                argv.push_back(nullptr);
                execv(argv[0], argv.data());
                // Reached only if execv fails. _exit leaves at once, without running the exit
                // handlers copied from the test process, and the check for a signal death then
                // fails.
                _exit(127);
            }
            ASSERT_GT(child, 0);
            // Signalled once the game plays, its save begun in the folder.
            EXPECT_FALSE(FirstFileNamed(temporary, Preferences::FileName).empty());
            kill(child, signal);
            int status = 0;
            bool ended = false;
            for (int tries = 0; tries < 1200 && !ended; ++tries) {
                // WNOHANG returns 0 while the tool still runs, so the loop polls for about two
                // minutes instead of hanging on a tool that ignores the signal.
                ended = waitpid(child, &status, WNOHANG) == child;
                if (!ended) usleep(100 * 1000);
            }
            if (!ended) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
            }
            EXPECT_TRUE(ended) << "the tool did not end on the signal";
            // The tool must die of the signal itself; an ordinary exit, even with a code such as
            // 130, does not count.
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
            EXPECT_TRUE(std::filesystem::is_empty(temporary));
            // Each run starts from an empty folder; a preferences file left by the run before
            // would make FirstFileNamed return before the new tool plays.
            std::filesystem::remove_all(temporary);
            std::filesystem::create_directories(temporary);
        }
}
