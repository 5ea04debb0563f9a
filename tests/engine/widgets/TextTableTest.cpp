/*
 * Tests text lookup against a small content folder written for each test, so the results do not
 * depend on the shipped texts. The fixture points Content at that folder and writes English and
 * French tables; a test may write more files before it sets the language that reads them. Faults
 * are cleared before and after, since the tests check exact counts.
 */
#include "engine/widgets/TextTable.h"
#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace mb;

namespace {

class TextTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = Content::Root();
        // The test's name is part of the folder, so tests of this fixture running at once in
        // separate processes do not delete each other's files.
        root_ = std::filesystem::temp_directory_path() /
                ("mb-text-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root_);
        Content::SetRoot(root_.string());
        Engine::Reset();
        Faults::Clear();
        Write("en/common.csv", "key,text\nhello,Hello\nonly_en,Only English\nempty_fr,Filled\n");
        Write("en/shop.csv", "key,text\nbuy,\"Buy, now\"\n");
        // French lacks only_en and leaves empty_fr blank, one key for each way of falling back to
        // English.
        Write("fr/common.csv", "key,text\nhello,Bonjour\nempty_fr,\n");
    }
    void TearDown() override {
        Engine::Reset();
        Content::SetRoot(previous_);
        std::filesystem::remove_all(root_);
        Faults::Clear();
    }
    void Write(const std::string& relative, const std::string& text) {
        auto path = root_ / "text" / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on file before
        // anything reads it.
        std::ofstream(path) << text;
    }

    std::filesystem::path root_;
    std::string previous_;
};

} // namespace

TEST_F(TextTableTest, FallsBackToEnglishThenToTheKey) {
    EXPECT_EQ(TextTable::Get("buy"), "Buy, now");
    TextTable::SetLanguage("fr");
    EXPECT_EQ(TextTable::Get("hello"), "Bonjour");
    EXPECT_EQ(TextTable::Get("only_en"), "Only English");
    EXPECT_EQ(TextTable::Get("empty_fr"), "Filled");
    EXPECT_EQ(Faults::Count(), 0u);

    // Falling back to English logged nothing above; only a key that no table has is a fault, and
    // the key itself is shown.
    EXPECT_EQ(TextTable::Get("no_such_key"), "no_such_key");
    ASSERT_EQ(Faults::Count(), 1u);
    EXPECT_EQ(Faults::Entries()[0].path, "no_such_key");
}

TEST_F(TextTableTest, AskingWhetherAKeyExistsLogsNothing) {
    EXPECT_TRUE(TextTable::Exists("hello"));
    EXPECT_FALSE(TextTable::Exists("no_such_key"));
    EXPECT_FALSE(TextTable::Exists(""));
    EXPECT_EQ(TextTable::Find("no_such_key"), nullptr);
    // Unlike an unknown key, the empty key gives an empty text without a fault.
    EXPECT_EQ(TextTable::Get(""), "");
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(TextTableTest, ALanguageWithoutAFolderShowsEnglish) {
    TextTable::SetLanguage("th");
    EXPECT_EQ(TextTable::Get("hello"), "Hello");
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(TextTableTest, MalformedFilesAreFaultsWithFileAndLine) {
    Write("de/a.csv", "key,words\nhello,Hallo\n");
    Write("de/b.csv", "key,text\nhello,Hallo\nhello,Servus\nlonely\n");
    TextTable::SetLanguage("de");
    EXPECT_EQ(TextTable::Get("hello"), "Hallo");
    ASSERT_EQ(Faults::Count(), 3u);
    EXPECT_EQ(Faults::Entries()[0].path, "text/de/a.csv:1");
    EXPECT_EQ(Faults::Entries()[1].path, "text/de/b.csv:3");
    EXPECT_EQ(Faults::Entries()[2].path, "text/de/b.csv:4");
}
