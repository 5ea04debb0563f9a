#include "engine/device/Preferences.h"
#include "DeviceFixture.h"
#include "engine/core/Content.h"

#include <csignal>
#include <sys/wait.h>

using namespace mb;

namespace {

// A saved game's worth of text whose every byte depends on its generation, so a torn write shows.
std::string SaveOf(int generation) {
    std::string save(200 * 1024, '\0');
    for (size_t i = 0; i < save.size(); ++i)
        save[i] = char('a' + (generation * 7 + int(i)) % 26);
    return save;
}

class PreferencesTest : public DeviceFixture {
protected:
    void TearDown() override {
        Preferences::Close();
        DeviceFixture::TearDown();
    }
};

} // namespace

TEST_F(PreferencesTest, ValuesSurviveReopeningWithTheirKinds) {
    Preferences::Open();
    Preferences::SetString("name", "Mossbrook");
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

    Preferences::DeleteAll();
    Preferences::SetInt("after", 1);
    Preferences::Close();
    Preferences::Open();
    EXPECT_FALSE(Preferences::HasKey("name"));
    EXPECT_EQ(Preferences::GetInt("after"), 1);
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(PreferencesTest, AKilledWriterLeavesTheOldSaveOrTheNew) {
    const int delaysMs[] = {15, 40, 90, 160, 250};
    for (int delay : delaysMs) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences::Open();
            for (int generation = 1;; ++generation) {
                Preferences::SetString("save", SaveOf(generation));
                Preferences::SetInt("generation", generation);
                Preferences::Flush();
            }
        }
        usleep(useconds_t(delay * 1000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Preferences::Open();
        int generation = Preferences::GetInt("generation", 0);
        if (generation > 0) {
            EXPECT_TRUE(Preferences::GetString("save") == SaveOf(generation)) << "torn at " << delay << " ms";
        } else {
            EXPECT_FALSE(Preferences::HasKey("save"));
        }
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
    EXPECT_EQ(Content::ReadFile(aside).value_or(""), garbage);
    EXPECT_EQ(Faults::Count(), 0u);
}
