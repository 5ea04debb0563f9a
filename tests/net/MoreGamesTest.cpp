/*
 * Drives ZelpProc and the UI_MoreGame screen against a real HTTP server on the loopback interface.
 * A test stores a reply in GamesService, points the client at it with Client(), makes a request
 * and runs frames with Settle() until nothing is in flight. It then reads the parsed result, the
 * active children of the screen or the request bodies the service recorded. The service answers
 * off the test's thread, so one mutex guards everything the two share. A reply has to be stored
 * before the request goes out, because the handler sends whatever is there when the request
 * arrives.
 */
#include "ServerFixture.h"

#include "engine/core/GameObject.h"
#include "engine/render/Png.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/UiTexture.h"
#include "net/ZelpProc.h"
#include "ui/server/UI_MoreGame.h"

using namespace mb;
using namespace mb::test;

namespace {

// The publisher's list of games on a loopback port: one reply for the list, and pictures by path.
class GamesService {
public:
    // The routes are in place before the listening thread starts, and the constructor returns only
    // once the server runs, so a test's first request finds it listening.
    GamesService() {
        server_.Post(ZelpProc::Path, [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            bodies_.push_back(req.body);
            res.status = status_;
            res.set_content(reply_, "application/json");
        });
        server_.Get(R"(/img/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            // An unknown name adds an empty picture to the map, so the name "none" that Entry()
            // uses by default is answered with an empty body, not with a 404.
            res.set_content(pictures_[req.matches[1]], "image/png");
        });
        // Binding here and listening on the thread makes port_ known before Base() can be called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~GamesService() {
        // stop() makes listen_after_bind() return; without it the join would never end.
        server_.stop();
        thread_.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Body and status change under one lock, so no request can get the new body with the old
    // status. The pair stays for all later requests until the next call.
    void Reply(std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(body);
        status_ = status;
    }
    void Picture(const std::string& name, std::string bytes) {
        std::lock_guard lock(mutex_);
        pictures_[name] = std::move(bytes);
    }
    // Returns a copy, so the caller can read it without holding the lock.
    std::vector<std::string> Bodies() const {
        std::lock_guard lock(mutex_);
        return bodies_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::string reply_ = "{}";
    int status_ = 200;
    std::map<std::string, std::string> pictures_;
    std::vector<std::string> bodies_;
};

class MoreGamesTest : public ServerTest {
protected:
    // The client is a singleton but the port belongs to this test's service, so the address is set
    // anew here.
    ZelpProc& Client() {
        ZelpProc& client = ZelpProc::Instance();
        client.ServerURL = games_.Base() + ZelpProc::Path;
        return client;
    }
    static std::vector<int> Orders(const std::vector<std::shared_ptr<ZelpProc::ZelpBanner>>& entries) {
        std::vector<int> orders;
        for (const auto& entry : entries)
            orders.push_back(entry->order);
        return orders;
    }
    // The order is written as a JSON string, as the other fields are. "IMG" stands where the
    // service's address belongs, which a static method cannot know; WithBase() fills it in.
    static std::string Entry(const std::string& order, const std::string& picture = "none") {
        return R"({"title":"Game )" + order + R"(","image_link":"IMG/img/)" + picture +
               R"(","target_link":"https://example.org/)" + order + R"(","order":")" + order + R"("})";
    }
    std::string WithBase(std::string body) const {
        // The search goes on from the start of the text just put in, which ends only because the
        // base address holds no "IMG" itself.
        for (size_t at = body.find("IMG"); at != std::string::npos; at = body.find("IMG", at))
            body.replace(at, 3, games_.Base());
        return body;
    }

    GamesService games_;
};

} // namespace

TEST_F(MoreGamesTest, AListArrivesSortedAndCompletesTheLoad) {
    // The banners come as 5, 1, 12, 3 and must end as 1, 3, 5, 12. Sorted as strings, 12 would
    // stand before 3.
    games_.Reply(R"({"result_code":"0","result_msg":"","value":{"version":"3","banners":[)" + Entry("5") +
                 "," + Entry("1") + "," + Entry("12") + "," + Entry("3") + R"(],"apps":[)" + Entry("2") +
                 "," + Entry("1") + "]}}");
    ZelpProc& client = Client();
    std::vector<ZelpProc::eZelpResultCode> heard;
    client.RequestZelpInfo(
        [&heard](ZelpProc::eZelpResultCode code, const ZelpProc::ZelpResult&) { heard.push_back(code); });
    Settle();
    ASSERT_EQ(heard, std::vector{ZelpProc::eZelpResultCode::API_OK});
    ASSERT_TRUE(client.GetZelpResult());
    EXPECT_EQ(Orders(client.GetZelpResult()->value.banners), (std::vector{1, 3, 5, 12}));
    EXPECT_EQ(Orders(client.GetZelpResult()->value.apps), (std::vector{1, 2}));
    EXPECT_EQ(client.GetZelpResult()->value.banners[0]->target_link, "https://example.org/1");

    // The fields go in their order; the fingerprint holds nothing of the request, the time does.
    client.GetMoreGame();
    // Moving the virtual clock makes the two time fields differ without waiting. Nothing below
    // depends on which of the two requests arrives first.
    clock_->Advance(TimeSpan::FromSeconds(30));
    client.GetMoreGame();
    Settle();
    EXPECT_TRUE(client.IsLoadComplete());
    std::vector<std::string> bodies = games_.Bodies();
    // One body from RequestZelpInfo() and two from GetMoreGame().
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[1].substr(0, bodies[1].find("&fprint=")), "appId=5051");
    // Cuts out "name=value" up to the next "&". For the last field find() gives npos, and the
    // length is then large enough for substr() to run to the end. A missing name makes substr()
    // throw.
    auto part = [](const std::string& body, const std::string& name) {
        size_t at = body.find(name + "=");
        return body.substr(at, body.find('&', at) - at);
    };
    EXPECT_EQ(part(bodies[1], "fprint"), part(bodies[2], "fprint"));
    EXPECT_NE(part(bodies[1], "time"), part(bodies[2], "time"));
}

TEST_F(MoreGamesTest, AnUnusableReplyLeavesTheLoadOpenAndTheSaveAlone) {
    // Slot() writes the save data with a fixed date, so two results differ only if the data does.
    const std::string slot = Slot();
    struct Case {
        const char* why;
        std::string body;
        int status;
    };
    // The rows fail at different points: syntax, shape, number conversion, status or size. The 500
    // row carries JSON that parses, so only its status can rule it out, and the oversized body is
    // 16 bytes past the limit.
    const Case cases[] = {
        {"not json", "<html>busy</html>", 200},
        {"empty", "", 200},
        {"an array", "[]", 200},
        {"no result code", R"({"value":{}})", 200},
        {"a code that is no number", R"({"result_code":"ok"})", 200},
        {"an order that is no number", R"({"result_code":"0","value":{"banners":[{"order":"first"}]}})", 200},
        {"a list that is no list", R"({"result_code":"0","value":{"apps":{"order":"1"}}})", 200},
        {"an error status", R"({"result_code":"0"})", 500},
        {"oversized", std::string(HttpRequest::DefaultMaxBytes + 16, ' '), 200},
    };
    ZelpProc& client = Client();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        games_.Reply(c.body, c.status);
        client.GetMoreGame();
        Settle();
        EXPECT_FALSE(client.IsLoadComplete());
    }
    // Refused replies leave faults in the log, and TearDown() calls FailOnFaults(), so they are
    // taken off here.
    TakeFaults();
    EXPECT_EQ(Slot(), slot);
    // A later good reply completes the load, even one that reports an error code of the service.
    games_.Reply(R"({"result_code":"100"})");
    client.GetMoreGame();
    Settle();
    EXPECT_TRUE(client.IsLoadComplete());
    // The reply has no "value", which must give an empty list and not a null result.
    EXPECT_TRUE(client.GetZelpResult()->value.banners.empty());
}

TEST_F(MoreGamesTest, WithNoAddressNothingIsSent) {
    // Client() would fill in the address, so the instance is taken directly.
    ZelpProc& client = ZelpProc::Instance();
    EXPECT_EQ(client.ServerURL, "");
    client.GetMoreGame();
    Settle();
    EXPECT_TRUE(games_.Bodies().empty());
    EXPECT_FALSE(client.IsLoadComplete());
}

TEST_F(MoreGamesTest, PicturesComeOnlyAsPicturesOfASaneSize) {
    // Four bytes for each of 3 x 2 pixels, 24 in all. The sides differ, so swapped width and
    // height would show.
    std::vector<uint8_t> red(4 * 3 * 2, 0xff);
    std::vector<uint8_t> png = Png::Encode(3, 2, red);
    games_.Picture("good", std::string(png.begin(), png.end()));
    games_.Picture("text", "GIF89a is not what we take");
    // Twenty bytes keep the whole PNG signature and end inside the header chunk, so looking at the
    // signature alone would not catch it.
    games_.Picture("cut", std::string(png.begin(), png.begin() + 20));
    games_.Reply(WithBase(R"({"result_code":"0","value":{"banners":[)" + Entry("1", "good") + "," +
                          Entry("2", "text") + "," + Entry("3", "cut") + "," + Entry("11", "good") + "]}}"));
    ZelpProc& client = Client();
    client.GetMoreGame();
    Settle();
    client.StartCoroutine(ZelpProc::GetImgOtherGame(&client));
    Settle();
    // The first Settle() can end just as the coroutine sends another request; the second waits for
    // that one.
    Settle();
    // This refers into the client's current result, so no new list may be requested while it is in
    // use.
    const auto& banners = client.GetZelpResult()->value.banners;
    ASSERT_EQ(banners.size(), 4u);
    ASSERT_TRUE(banners[0]->img);
    EXPECT_EQ(banners[0]->img->width(), 3);
    EXPECT_EQ(banners[0]->img->height(), 2);
    EXPECT_FALSE(banners[1]->img);
    EXPECT_FALSE(banners[2]->img);
    // The more-games screen takes banners up to order 9; the banner panel's are fetched for it.
    EXPECT_FALSE(banners[3]->img);
    client.StartCoroutine(ZelpProc::GetImgPlayGround(&client));
    Settle();
    Settle();
    EXPECT_TRUE(banners[3]->img);
}

// A later, shorter list leaves no banner, dot or app of the longer one before it on the screen.
TEST_F(MoreGamesTest, TheScreenShowsOnlyTheEntriesOfTheLatestList) {
    GameObject* root = GameObject::Create("set_moreGame");
    auto* screen = root->AddComponent<UI_MoreGame>();
    // The templates are inactive and hang under root, outside the parents that shown() counts.
    auto entryTemplate = [root](const char* name) {
        GameObject* original = GameObject::Create(name, root);
        GameObject::Create("img", original)->AddComponent<TextureWidget>();
        GameObject::Create("title", original)->AddComponent<Label>();
        original->SetActive(false);
        return original;
    };
    screen->bt_banner_og = entryTemplate("bt_banner_og");
    screen->bt_item_og = entryTemplate("bt_item_og");
    screen->set_banners = GameObject::Create("set_banners", root);
    screen->set_items = GameObject::Create("set_items", root);
    screen->set_dot = GameObject::Create("set_dot", root);
    // The dot, unlike the entry templates, sits inside the parent being counted, so it is one of
    // the dots whenever it is active.
    GameObject::Create("dot", screen->set_dot.TryGet())->AddComponent<Sprite>();
    auto shown = [](const Ref<GameObject>& parent) {
        int count = 0;
        for (const auto& child : parent.TryGet()->Children())
            count += child->activeSelf();
        return count;
    };
    auto list = [](int count, int first) {
        std::string entries;
        for (int i = 0; i < count; ++i)
            entries += (i ? "," : "") + Entry(std::to_string(first + i));
        return entries;
    };
    ZelpProc& client = Client();
    // Banner orders start at 1 and so stay within the screen's limit of 9. The list must have
    // settled before ShowUI() starts, or the screen would be built from the one before.
    auto reply = [&](int banners, int apps) {
        games_.Reply(R"({"result_code":"0","value":{"banners":[)" + list(banners, 1) + R"(],"apps":[)" +
                     list(apps, 20) + "]}}");
        client.GetMoreGame();
        Settle();
        screen->StartCoroutine(UI_MoreGame::ShowUI(screen));
        Settle();
    };
    reply(3, 4);
    EXPECT_EQ((std::vector{shown(screen->set_banners), shown(screen->set_dot), shown(screen->set_items)}),
              (std::vector{3, 3, 4}));
    reply(1, 2);
    EXPECT_EQ((std::vector{shown(screen->set_banners), shown(screen->set_dot), shown(screen->set_items)}),
              (std::vector{1, 1, 2}));
    GameObject::Destroy(root);
}
