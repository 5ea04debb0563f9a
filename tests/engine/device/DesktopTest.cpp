#include "DeviceFixture.h"
#include "engine/core/Content.h"
#include "engine/device/Analytics.h"
#include "engine/device/Application.h"
#include "engine/device/Clipboard.h"
#include "engine/device/CrashReports.h"
#include "engine/device/Json.h"
#include "engine/device/Notifications.h"
#include "engine/device/Share.h"
#include "engine/device/SystemInfo.h"

#include <cstdlib>

using namespace mb;

using DesktopTest = DeviceFixture;

TEST_F(DesktopTest, NotificationsGoToTheLogByChannel) {
    Notifications::RegisterChannel("harvest", "Harvest ready");
    int id = Notifications::Schedule("harvest", "Carrots", "The carrots are ready",
                                     DateTime::FromParts(2027, 2, 1, 8));
    EXPECT_GT(id, 0);
    EXPECT_EQ(Notifications::Schedule("nowhere", "x", "y", {}), 0);
    ASSERT_EQ(Faults::Count(), 1u);
    EXPECT_EQ(Faults::Entries().front().path, "nowhere");
    Faults::Clear();
    Notifications::Cancel(id);
    EXPECT_TRUE(Notifications::Pending().empty());
    std::string log = Content::ReadFile(DataFolder::File(Notifications::LogName)).value_or("");
    EXPECT_NE(log.find(R"("channel":"harvest","title":"Carrots")"), std::string::npos) << log;
    EXPECT_NE(log.find(R"({"cancel":")" + std::to_string(id) + "\"}"), std::string::npos) << log;
    EXPECT_TRUE(Notifications::HasPermission());
    Notifications::Reset();
}

TEST_F(DesktopTest, SharedPicturesStayInThePicturesFolder) {
    setenv("XDG_PICTURES_DIR", folder_.c_str(), 1);
    Application::SetHeadless(true);
    Share::Text("my town code 1234");
    EXPECT_EQ(Clipboard::Get(), "my town code 1234");
    std::string path = Share::Picture("\x89PNG fake", "../../town/shot 1");
    EXPECT_EQ(path, folder_ + "/Mossbrook/______town_shot_1.png");
    EXPECT_EQ(Content::ReadFile(path).value_or(""), "\x89PNG fake");
    unsetenv("XDG_PICTURES_DIR");
}

TEST_F(DesktopTest, TextThatIsNoUtf8ReachesTheLogsWithReplacementCharacters) {
    // A data folder under a home whose name is Latin-1, not UTF-8.
    const std::string latin = folder_ + "/Jos\xe9";
    DataFolder::Set(latin);
    EXPECT_NO_THROW(CrashReports::Record("save", "kept in " + latin + "/set-aside"));
    EXPECT_NO_THROW(Analytics::Event("opened", {{"folder", latin}}));
    for (const char* name : {CrashReports::LogName, Analytics::LogName}) {
        std::string log = Content::ReadFile(latin + "/" + name).value_or("");
        EXPECT_NE(log.find("Jos\xef\xbf\xbd"), std::string::npos) << name << ": " << log;
        std::string json = log.substr(log.find(' ') + 1);
        EXPECT_TRUE(Json::Check(json).reason.empty()) << name << ": " << json;
    }
}

TEST_F(DesktopTest, TheLocaleReadsAsALanguageTag) {
    struct Case {
        const char* lang;
        const char* tag;
    };
    const Case cases[] = {{"en_GB.UTF-8", "en-GB"}, {"fr_FR@euro", "fr-FR"}, {"C", "en-US"}, {"ja", "ja"}};
    const char* saved = std::getenv("LC_ALL");
    std::string restore = saved ? saved : "";
    for (const Case& c : cases) {
        setenv("LC_ALL", c.lang, 1);
        EXPECT_EQ(SystemInfo::Locale(), c.tag) << c.lang;
    }
    SystemInfo::Override("de-DE", "UTC");
    EXPECT_EQ(SystemInfo::Locale(), "de-DE");
    EXPECT_EQ(SystemInfo::UtcOffsetMinutes(), 0);
    SystemInfo::Override({}, {});
    if (saved)
        setenv("LC_ALL", restore.c_str(), 1);
    else
        unsetenv("LC_ALL");
    EXPECT_FALSE(SystemInfo::DeviceName().empty());
}
