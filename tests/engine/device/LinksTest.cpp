/*
 * Checks which addresses Links accepts, how it starts an outside program with one, and that logs
 * stay bounded. The two opener tests write a shell script, install it with SetOpener, turn
 * headless off and poll for the file the script leaves. The opener and the list of opened
 * addresses outlive a test, so both put back DefaultOpener and call Reset at the end.
 */
#include "engine/device/Links.h"
#include "DeviceFixture.h"
#include "engine/core/Content.h"
#include "engine/device/Analytics.h"
#include "engine/device/Application.h"
#include "engine/device/BoundedLog.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <thread>

using namespace mb;

using LinksTest = DeviceFixture;

TEST_F(LinksTest, OnlyWebAndMailAddressesAreAllowed) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is matched whatever its case, a space or line break refuses even an https
    // address, and a bare scheme with nothing after it is refused too.
    const Case cases[] = {
        {"https://mossbrook.example/help", true},
        {"HTTP://mossbrook.example", true},
        {"mailto:cats@mossbrook.example", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://a.example/ x", false},
        {"https://a.example/\nfile:///", false},
        {"https:", false},
        {"", false},
        {"ssh://host", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Links::IsAllowed(c.url), c.allowed) << c.url;
}

TEST_F(LinksTest, TheOpenerGetsTheAddressAsItsOneArgument) {
    // A recorder stands in for the desktop's opener: it writes how many arguments it got, and the first.
    std::string recorder = folder_ + "/opener", record = folder_ + "/record";
    WriteFile("opener", "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > " + record + "\n");
    std::filesystem::permissions(recorder, std::filesystem::perms::owner_all);
    Links::SetOpener(recorder);
    Application::SetHeadless(false);
    // A shell would run the $(...), end the command at the semicolon and strip the quotes, so this
    // comes through unchanged only if no shell reads it on the way.
    const std::string tricky = "https://mossbrook.example/?q=$(touch%20x);echo&b='1'";
    EXPECT_TRUE(Links::Open(tricky));
    EXPECT_FALSE(Links::Open("file:///etc/passwd"));
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The shell creates the record before printf fills it, so finding the file does not yet mean
    // its text is there.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Content::ReadFile(record).value_or(""), "1\n" + tricky);
    EXPECT_EQ(Links::Opened(), std::vector<std::string>{tricky});
    Links::SetOpener(Links::DefaultOpener);
    Links::Reset();
}

TEST_F(LinksTest, TheOpenerInheritsNoFileOfTheGames) {
    std::string recorder = folder_ + "/opener", record = folder_ + "/record";
    // $$ is the script's own shell, so its descriptors are listed and not those of ls. The rename
    // makes the record appear only once it is complete.
    WriteFile("opener",
              "#!/bin/sh\nls /proc/$$/fd > " + record + ".part && mv " + record + ".part " + record + "\n");
    std::filesystem::permissions(recorder, std::filesystem::perms::owner_all);
    // A file some library opened without closing it across programs, at a number no shell uses.
    constexpr int Leaked = 42;
    int opened = ::open((folder_ + "/save").c_str(), O_CREAT | O_RDWR, 0600);
    // A descriptor made by dup2 does not close on exec, so 42 reaches the opener unless Links
    // closes it.
    ASSERT_EQ(::dup2(opened, Leaked), Leaked);
    ::close(opened);
    Links::SetOpener(recorder);
    Application::SetHeadless(false);
    EXPECT_TRUE(Links::Open("https://mossbrook.example/help"));
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The added newline lets the first entry match as a whole line too. Finding 2, standard error,
    // proves that the listing worked before the absence of 42 counts for anything.
    std::string listed = "\n" + Content::ReadFile(record).value_or("");
    EXPECT_NE(listed.find("\n2\n"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("\n42\n"), std::string::npos) << listed;
    ::close(Leaked);
    Links::SetOpener(Links::DefaultOpener);
    Links::Reset();
}

TEST_F(LinksTest, LogsStayWithinTheirLimit) {
    BoundedLog log("small.log", 1000);
    // The bare texts with their newlines come to 1690 bytes, so the oldest lines have to go.
    for (int i = 0; i < 200; ++i)
        log.Append("line " + std::to_string(i));
    std::string text = log.Read();
    EXPECT_LE(text.size(), 1000u);
    EXPECT_NE(text.find("line 199\n"), std::string::npos);
    EXPECT_EQ(text.find("line 1\n"), std::string::npos);
    // Every kept line is whole.
    EXPECT_EQ(text.rfind('\n'), text.size() - 1);
    // Lines begin with a number ahead of their text, so a letter here would mean that the first
    // line was cut.
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(text[0]))) << text.substr(0, 40);

    Analytics::Event("tap", {{"target", "bt_close"}});
    EXPECT_NE(Content::ReadFile(DataFolder::File(Analytics::LogName))
                  .value_or("")
                  .find(R"({"event":"tap","target":"bt_close"})"),
              std::string::npos);
}
