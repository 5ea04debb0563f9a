/*
 * Writes a settings file, calls Settings::Load and checks both the values it then answers with and
 * the faults it recorded. Trouble shows up in Faults, with the file's path and line when the text
 * cannot be parsed. Such a file yields no settings at all, while a value of an unsupported kind
 * costs just that one key.
 */
#include "engine/device/Settings.h"
#include "DeviceFixture.h"
#include "engine/core/Content.h"

using namespace mb;

using SettingsTest = DeviceFixture;

TEST_F(SettingsTest, AMissingFileIsMadeEmptyAndSendsNothing) {
    Settings::Load();
    EXPECT_EQ(Content::ReadFile(DataFolder::File(Settings::FileName)).value_or(""), "{}\n");
    EXPECT_FALSE(Settings::Has("server"));
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(SettingsTest, ValuesReadAsText) {
    WriteFile(Settings::FileName, R"({"server": "https://example.test/api", "retries": 3, "beta": true})");
    Settings::Load();
    // Numbers and switches come back spelled out as text, so callers do their own converting.
    EXPECT_EQ(Settings::Text("server"), "https://example.test/api");
    EXPECT_EQ(Settings::Text("retries"), "3");
    EXPECT_EQ(Settings::Text("beta"), "true");
    EXPECT_EQ(Settings::Text("absent"), "");
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(SettingsTest, AMalformedFileIsNamedWithItsLine) {
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"{\n  \"server\": \"a\",\n  \"key\": \n}\n", 4},
        {"{\n  \"server\": \"a\"\n  \"key\": \"b\"\n}\n", 3},
        {"{\"a\": 1,,}", 1},
        {"{\n\n\n", 4},
        {"[1, 2]", 1},
        // Well formed, but a number past any the game could hold.
        {"{\"server\": \"a\", \"n\": 8e7777777777}", 1},
    };
    for (const Case& c : cases) {
        // Faults add up across loads, so each case starts from none to make the count of one its
        // own.
        Faults::Clear();
        WriteFile(Settings::FileName, c.text);
        Settings::Load();
        ASSERT_EQ(Faults::Count(), 1u) << c.text;
        const auto& entry = Faults::Entries().front();
        EXPECT_EQ(entry.path, DataFolder::File(Settings::FileName) + ":" + std::to_string(c.line)) << c.text;
        EXPECT_FALSE(entry.message.empty());
        // Several cases hold a good "server" ahead of the error, and even that must not be kept.
        EXPECT_FALSE(Settings::Has("server"));
    }
}

TEST_F(SettingsTest, AFileNestedPastAnySettingsIsRefusedWithItsLine) {
    // The brackets are balanced, so depth alone is the reason to refuse. A parser calling itself
    // for each one could run out of stack.
    const size_t depth = 200000;
    std::string deep =
        "{\"server\": \"a\",\n\"deep\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
    WriteFile(Settings::FileName, deep);
    Settings::Load();
    ASSERT_EQ(Faults::Count(), 1u);
    EXPECT_EQ(Faults::Entries().front().path, DataFolder::File(Settings::FileName) + ":2");
    EXPECT_NE(Faults::Entries().front().message.find("nested"), std::string::npos);
    EXPECT_FALSE(Settings::Has("server"));
}

TEST_F(SettingsTest, OnlyTextsNumbersAndSwitchesAreSettings) {
    WriteFile(Settings::FileName,
              R"({"server": "https://example.test/", "list": [1, 2], "object": {"a": "b"},)"
              R"( "none": null, "retries": 3})");
    Settings::Load();
    EXPECT_EQ(Settings::Text("server"), "https://example.test/");
    EXPECT_EQ(Settings::Text("retries"), "3");
    for (const char* key : {"list", "object", "none"})
        EXPECT_FALSE(Settings::Has(key)) << key;
    // One fault each for the list, the object and the null; the text and the number beside them
    // still load.
    EXPECT_EQ(Faults::Count(), 3u);
}
