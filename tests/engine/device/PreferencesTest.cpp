/*
 * Drives Preferences against real files through reopening, killed writers, garbage, refused
 * writes, vanished files and a full disk. Values are set, pushed out by Flush, HandOverNow or
 * Close, and read again after Open, which shows what really reached the file. Failed writes are
 * followed through SaveTrouble, and unreadable files through SetAsidePath. Preferences is shared
 * by the whole process, so an Open is paired with a Close before the next one, and trials that
 * might hang or must be killed run in a forked child.
 */
#include "engine/device/Preferences.h"
#include "DeviceFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/Content.h"
#include "engine/device/SaveTrouble.h"
#include "support/FailingDisk.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

using namespace mb;

namespace {

// A saved game's worth of text whose every byte depends on its generation, so a torn write shows.
std::string SaveOf(int generation) {
    // At 200 KiB a save takes many separate disk writes, which leaves room for a kill to land
    // between them. Generation 1 starts at 'h' and generation 2 at 'o'; neighbouring generations
    // differ in every byte, and the pattern repeats after 26.
    std::string save(200 * 1024, '\0');
    for (size_t i = 0; i < save.size(); ++i)
        save[i] = char('a' + (generation * 7 + int(i)) % 26);
    return save;
}

using SteadyClock = std::chrono::steady_clock;

// The steady clock is moved neither by a change of the system's time nor by an installed
// VirtualClock.
double SecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

// User and system time are summed over all threads of the process, so a writer that spins in the
// background is counted while one that sleeps is not.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// What a child process found wrong, by its exit code.
enum ChildVerdict { Held = 0, NotFailing = 10, ToldTwice, Spun, SlowClose, Hung = -1 };

// Runs body in a child process, which is killed when it has not ended within the limit.
int InChild(const std::function<int()>& body, double limitSeconds) {
    pid_t child = fork();
    // _exit skips the exit handlers and static destructors copied from the parent. The body's
    // result becomes the exit code, so it has to lie within 0 to 255.
    if (child == 0) _exit(body());
    auto start = SteadyClock::now();
    int status = 0;
    // WNOHANG returns 0 while the child still runs, which lets this loop watch the limit; a plain
    // wait would hang along with the child.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (SecondsSince(start) > limitSeconds) {
            kill(child, SIGKILL);
            // Collects the killed child, which would otherwise stay behind as a zombie.
            waitpid(child, &status, 0);
            return Hung;
        }
        usleep(20000);
    }
    // A child ended by a signal, such as a crash, has no exit code and is reported as Hung as
    // well.
    return WIFEXITED(status) ? WEXITSTATUS(status) : Hung;
}

// Retries Flush until the writer's growing pause has let it try again and the write went through.
bool FlushWithin(double seconds) {
    // The time is looked at only after a failed Flush, so at least one try is made even with a
    // limit of zero.
    auto start = SteadyClock::now();
    while (!Preferences::Flush())
        if (SecondsSince(start) > seconds) return false;
    return true;
}

class PreferencesTest : public DeviceFixture {
protected:
    // Also covers a test that an ASSERT ended early, which would leave the store open for the next
    // one. Tests that have already closed it come through here too, so a second Close must do no
    // harm.
    void TearDown() override {
        Preferences::Close();
        DeviceFixture::TearDown();
    }
};

} // namespace

TEST_F(PreferencesTest, ValuesSurviveReopeningWithTheirKinds) {
    Preferences::Open();
    Preferences::SetString("name", "Mossbrook");
    // The length is passed because the text holds a zero byte, where a plain C string would end.
    const std::string bytes("slot\0\xff\x01end", 10);
    Preferences::SetString("bytes", bytes);
    Preferences::SetInt("gold", -42);
    Preferences::SetFloat("volume", 0.35f);
    Preferences::SetString("gone", "x");
    Preferences::DeleteKey("gone");
    // Read back before anything reached the disk.
    EXPECT_EQ(Preferences::GetInt("gold"), -42);
    Preferences::Close();

    Preferences::Open();
    EXPECT_EQ(Preferences::GetString("name"), "Mossbrook");
    EXPECT_EQ(Preferences::GetString("bytes"), bytes);
    EXPECT_EQ(Preferences::GetInt("gold"), -42);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("volume"), 0.35f);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    // Another kind, or no key, gives the fallback.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_EQ(Preferences::GetString("gold", "none"), "none");
    EXPECT_EQ(Preferences::GetFloat("missing", 1.5f), 1.5f);

    // Deleting and setting are still pending together here, so their order has to be kept: applied
    // the other way round, "after" would be lost as well.
    Preferences::DeleteAll();
    Preferences::SetInt("after", 1);
    Preferences::Close();
    Preferences::Open();
    EXPECT_FALSE(Preferences::HasKey("name"));
    EXPECT_EQ(Preferences::GetInt("after"), 1);
    // Asking for a missing key or another kind is ordinary use and records no fault.
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(PreferencesTest, AKilledWriterLeavesTheOldSaveOrTheNew) {
    // The spread of delays lets the kill fall at different moments, from the opening to the middle
    // of later saves.
    const int delaysMs[] = {15, 40, 90, 160, 250};
    for (int delay : delaysMs) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences::Open();
            // Runs until the parent's SIGKILL, which cannot be caught, so nothing gets flushed or
            // closed on the way out.
            for (int generation = 1;; ++generation) {
                Preferences::SetString("save", SaveOf(generation));
                Preferences::SetInt("generation", generation);
                Preferences::Flush();
            }
        }
        usleep(useconds_t(delay * 1000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        // The file is carried from one round to the next. A child killed before its first write
        // therefore leaves an earlier round's save, which must still match its own generation.
        Preferences::Open();
        int generation = Preferences::GetInt("generation", 0);
        if (generation > 0) {
            // The text and its number must have landed together. Comparing inside EXPECT_TRUE
            // keeps a failure from printing 200 KiB twice.
            EXPECT_TRUE(Preferences::GetString("save") == SaveOf(generation)) << "torn at " << delay << " ms";
        } else {
            EXPECT_FALSE(Preferences::HasKey("save"));
        }
        // What a killed writer leaves behind must open as a normal store and not be taken for
        // garbage.
        EXPECT_TRUE(Preferences::SetAsidePath().empty()) << "killed at " << delay << " ms";
        Preferences::Close();
    }
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndTheGameStartsAfresh) {
    const std::string garbage = "this was never a database\n" + std::string(5000, '\x7f');
    WriteFile(Preferences::FileName, garbage);
    Preferences::Open();
    EXPECT_TRUE(Preferences::IsOpen());
    EXPECT_FALSE(Preferences::HasKey("anything"));
    const std::string aside = Preferences::SetAsidePath();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(Content::ReadFile(aside).value_or(""), garbage);

    Preferences::SetInt("fresh", 3);
    Preferences::Close();
    Preferences::Open();
    EXPECT_EQ(Preferences::GetInt("fresh"), 3);
    // The second opening must leave the file set aside by the first one untouched.
    EXPECT_EQ(Content::ReadFile(aside).value_or(""), garbage);
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(PreferencesTest, AReadOnlyFileNeverHangsTheGameAndTheLastWrittenStateStays) {
    Preferences::Open();
    Preferences::SetString("town", "first");
    Preferences::Close();
    const std::string file = DataFolder::File(Preferences::FileName);
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);

    // In a child a hang can be cut off after 20 seconds, and the CPU time and failure state belong
    // to this trial alone.
    int verdict = InChild(
        [] {
            // File permissions do not hold back a process with root's rights, so the refusal can
            // be relied on only while this guard lives.
            WithoutOverrideRights player;
            Preferences::Open();
            Preferences::SetString("town", "second");
            Preferences::HandOverNow();
            // Taps go on while the disk refuses: the writer waits ever longer between its tries.
            double cpuBefore = CpuSeconds();
            // Thirty frames of 50 ms take at least 1.5 seconds. A writer retrying without pause
            // could burn about that much CPU time, well over the 0.6 allowed below.
            for (int frame = 0; frame < 30; ++frame) {
                Preferences::SetInt("frame", frame);
                Preferences::HandOverNow();
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            if (CpuSeconds() - cpuBefore > 0.6) return int(Spun);
            if (!SaveTrouble::IsFailing(SaveTrouble::Place::Device)) return int(NotFailing);
            auto notice = SaveTrouble::TakeUntold();
            if (!notice || notice->cause != SaveTrouble::Cause::ReadOnly) return int(NotFailing);
            // Taking a notice uses it up, and the many failed tries since belong to the same
            // spell, so there must not be another.
            if (SaveTrouble::TakeUntold()) return int(ToldTwice);
            auto closing = SteadyClock::now();
            Preferences::Close();
            return int(SecondsSince(closing) < 2.0 ? Held : SlowClose);
        },
        20);
    // A failure prints the bare number: 10 is NotFailing, 11 ToldTwice, 12 Spun, 13 SlowClose and
    // -1 Hung.
    EXPECT_EQ(verdict, Held);

    ASSERT_EQ(chmod(file.c_str(), 0644), 0);
    Preferences::Open();
    EXPECT_EQ(Preferences::GetString("town"), "first");
    EXPECT_TRUE(Preferences::SetAsidePath().empty());
}

TEST_F(PreferencesTest, AFileMadeWritableAgainGetsEverythingUnsaved) {
    Preferences::Open();
    Preferences::SetString("town", "first");
    Preferences::Close();
    const std::string file = DataFolder::File(Preferences::FileName);
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    {
        WithoutOverrideRights player;
        Preferences::Open();
        Preferences::SetString("town", "second");
        Preferences::SetInt("gold", 7);
        EXPECT_FALSE(Preferences::Flush());
        EXPECT_TRUE(SaveTrouble::IsFailing(SaveTrouble::Place::Device));
        // The failure has to be taken here, because a recovery is told only for a spell the player
        // has heard of.
        ASSERT_TRUE(SaveTrouble::TakeUntold());
        ASSERT_EQ(chmod(file.c_str(), 0644), 0);
        EXPECT_TRUE(FlushWithin(10));
        // Saving again is told once the writes have held.
        auto clock = std::make_unique<VirtualClock>(DateTime::FromParts(2026, 5, 1));
        // Install takes over the pointer, so the clock is reached through this reference, which
        // must not be used after Clock::Reset.
        VirtualClock& time = *clock;
        Clock::Install(std::move(clock));
        EXPECT_FALSE(SaveTrouble::TakeUntold());
        time.Advance(TimeSpan::FromSeconds(SaveTrouble::RecoveryHoldSeconds));
        auto recovered = SaveTrouble::TakeUntold();
        // Comes before the ASSERT, so that a failure there cannot leave the virtual clock
        // installed for later tests.
        Clock::Reset();
        ASSERT_TRUE(recovered);
        EXPECT_TRUE(recovered->recovered);
        Preferences::Close();
    }
    Preferences::Open();
    EXPECT_EQ(Preferences::GetString("town"), "second");
    EXPECT_EQ(Preferences::GetInt("gold"), 7);
}

TEST_F(PreferencesTest, AFileThatVanishesMidRunIsWrittenAgainWhole) {
    namespace fs = std::filesystem;
    // Either the database goes with the two side files SQLite keeps next to it, or the whole
    // folder goes, which then has to be made again.
    const std::function<void(const std::string&)> vanishings[] = {
        [](const std::string& folder) {
            for (const char* suffix : {"", "-wal", "-shm"})
                fs::remove(folder + "/" + Preferences::FileName + suffix);
        },
        [](const std::string& folder) { fs::remove_all(folder); },
    };
    // Written again with the next change, or, when nothing changes after it went, at closing.
    for (const auto& vanish : vanishings)
        for (bool changedAfter : {true, false}) {
            Preferences::Open();
            Preferences::SetString("town", "first");
            Preferences::SetInt("cats", 3);
            // Makes sure both values are on disk and no longer pending, so that writing only
            // pending changes could not bring them back.
            ASSERT_TRUE(Preferences::Flush());
            vanish(folder_);
            if (changedAfter) {
                Preferences::SetString("town", "second");
                EXPECT_TRUE(FlushWithin(10));
            }
            Preferences::Close();

            Preferences::Open();
            EXPECT_EQ(Preferences::GetString("town"), changedAfter ? "second" : "first");
            // "cats" is never set after the file went, so finding it shows that the whole store
            // was written and not just the latest change.
            EXPECT_EQ(Preferences::GetInt("cats"), 3) << (changedAfter ? "changed after" : "unchanged after");
            Preferences::Close();
        }
}

namespace {

// Every line of a log says the disk is full, as the player is told, never the database's "disk
// I/O error" alone.
void ExpectEachLineSaysTheDiskIsFull(const std::string& text) {
    std::stringstream log(text);
    int lines = 0;
    for (std::string line; std::getline(log, line); ++lines)
        EXPECT_TRUE(line.find("disk is full") != std::string::npos ||
                    line.find(std::strerror(ENOSPC)) != std::string::npos)
            << line;
    // Without this an empty log would pass, as the loop would have nothing to check.
    EXPECT_GE(lines, 1) << "the log says nothing of the full disk";
}

} // namespace

TEST_F(PreferencesTest, AFullDiskKeepsTheLastWrittenStateAndSavesOnceThereIsRoom) {
    SmallDisk disk(folder_, 512 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "no memory disk can be mounted here: " << std::strerror(disk.error());
    // Another program fills the disk, to the last byte.
    auto fillTheDisk = [&] {
        int filler = ::open((folder_ + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(filler, 0);
        // Whole blocks fill the disk quickly, then single bytes take up what is left, each size
        // until a write falls short.
        for (size_t block : {size_t(4096), size_t(1)}) {
            const std::string bytes(block, 'x');
            while (::write(filler, bytes.data(), block) == ssize_t(block)) {}
        }
        ::close(filler);
    };
    Preferences::Open();
    // 50 KiB fits easily on the 512 KiB disk, while the 200 KiB save that follows finds no room
    // once the filler is in place.
    Preferences::SetString("town", SaveOf(1).substr(0, 50 * 1024));
    ASSERT_TRUE(Preferences::Flush());
    fillTheDisk();
    Preferences::SetString("town", SaveOf(2));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Preferences::Flush());
    auto notice = SaveTrouble::TakeUntold();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->cause, SaveTrouble::Cause::Full);
    auto closing = SteadyClock::now();
    Preferences::Close();
    EXPECT_LT(SecondsSince(closing), 2.0);
    ExpectEachLineSaysTheDiskIsFull(testing::internal::GetCapturedStderr());

    // A start on the full disk reads the save as it stands, and sets nothing aside.
    Preferences::Open();
    EXPECT_TRUE(Preferences::GetString("town") == SaveOf(1).substr(0, 50 * 1024));
    EXPECT_TRUE(Preferences::SetAsidePath().empty());
    // Set while the disk is still full, so it has to wait in memory and go out with the save that
    // follows the filler's removal.
    Preferences::SetInt("gold", 9);
    std::filesystem::remove(folder_ + "/filler");
    Preferences::SetString("town", SaveOf(3));
    EXPECT_TRUE(FlushWithin(10));
    Preferences::Close();
    Preferences::Open();
    EXPECT_TRUE(Preferences::GetString("town") == SaveOf(3));
    EXPECT_EQ(Preferences::GetInt("gold"), 9);
    Preferences::Close();

    // A game started on a disk already full, its save closed cleanly before.
    fillTheDisk();
    testing::internal::CaptureStderr();
    Preferences::Open();
    EXPECT_EQ(Preferences::GetInt("gold"), 9);
    Preferences::SetInt("gold", 10);
    // Even a single changed number needs room on the disk, so this small write fails too.
    EXPECT_FALSE(Preferences::Flush());
    Preferences::Close();
    ExpectEachLineSaysTheDiskIsFull(testing::internal::GetCapturedStderr());
}

TEST_F(PreferencesTest, AnUnreadableFileThatCannotBeMovedIsSaidToStayWhereItIs) {
    const std::string garbage = "this was never a database\n" + std::string(5000, '\x7f');
    WriteFile(Preferences::FileName, garbage);
    // Renaming a file needs write permission on its folder, not on the file, so this is what keeps
    // the garbage from being set aside.
    ASSERT_EQ(chmod(folder_.c_str(), 0555), 0);
    {
        WithoutOverrideRights player;
        Preferences::Open();
        Preferences::SetInt("gold", 5);
        // Values can still be set and read for the run although no file can take them.
        EXPECT_EQ(Preferences::GetInt("gold"), 5);
        EXPECT_FALSE(Preferences::Flush());
        EXPECT_TRUE(Preferences::SetAsidePath().empty());
        EXPECT_TRUE(SaveTrouble::IsFailing(SaveTrouble::Place::Device));
        Preferences::Close();
    }
    ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
    // The garbage must be unchanged: the new value may not be written over a file that could not
    // be moved away.
    EXPECT_EQ(Content::ReadFile(DataFolder::File(Preferences::FileName)).value_or(""), garbage);
    EXPECT_EQ(Faults::Count(), 0u);
}
