/*
 * Checks two ways to a reward: links that carry an event number, and a mission client whose state
 * follows the replies it gets. Events reach the game in the request_info reply; a visited link
 * looks its number up among them, mails the gems and marks the event as used. Most mission replies
 * are handed straight to HttpResponse_Tessu without a server, and a later reply builds on what an
 * earlier one left. That is why those tests start from a fresh client.
 */
#include "ServerFixture.h"

#include "collections/DailyCounters.h"
#include "engine/core/GameObject.h"
#include "engine/device/Links.h"
#include "engine/device/Window.h"
#include "engine/widgets/Label.h"
#include "net/EmoticonReward.h"
#include "ui/server/ClickableLink.h"

using namespace mb;
using namespace mb::test;

namespace {

class LinksAndMissionsTest : public ServerTest {
protected:
    // The text is placed between the brackets of a JSON array, so several events are separated by
    // commas. Settle lets the reply be handled before the test visits a link.
    void ReadLinkEvents(const std::string& events) {
        server_.SetFields("request_info", R"("event":[)" + events + "]");
        server().ReqRequestInfo([](auto&&...) {}, 0);
        Settle();
    }
    // A client of its own, as a new run has.
    static EmoticonReward& FreshClient() {
        // Destruction is finished by a frame, not by Destroy itself. Without that frame,
        // Instance() could still find the old client with its old state.
        if (EmoticonReward* old = GameObject::FindObjectOfType<EmoticonReward>(true)) {
            GameObject::Destroy(&old->gameObject());
            Engine::Frame(1.0 / 30.0, false);
        }
        return EmoticonReward::Instance();
    }
    using Status = EmoticonReward::Tessu_Status;
    using Type = EmoticonReward::Request_Type;
};

} // namespace

TEST_F(LinksAndMissionsTest, ALinkNamesItsEventOnlyByANumberBeforeTheAddress) {
    struct Case {
        const char* link;
        const char* url;
        int event;
    };
    const Case cases[] = {
        {"https://example.org/a", "https://example.org/a", 0},
        {"(:7:)https://example.org/a", "https://example.org/a", 7},
        {"(:cat:)https://example.org/a", "https://example.org/a", 0},
        {":)https://example.org/a", ":)https://example.org/a", 0},
        {"(:12:)https://example.org/(:12:)b", "https://example.org/b", 12},
        {"(:99999999999:)mailto:a@b.c", "mailto:a@b.c", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        ClickableLink::Parsed parsed = ClickableLink::ParseLink(c.link);
        EXPECT_EQ(parsed.url, c.url);
        EXPECT_EQ(parsed.eventNum, c.event);
    }
}

TEST_F(LinksAndMissionsTest, AVisitedLinkMailsItsGemsOnceAndUnknownEventsNothing) {
    // Event 7 has no name and event 8 names a text that does not exist; both mails fall back to
    // "thanksforvisit". The second visit to 7, the unknown 9 and the 0 of a link without a number
    // add nothing, which leaves two mails.
    ReadLinkEvents(R"({"event":"7","value":"50","name":""},{"event":"8","value":"5","name":"no_such_key"})");
    ClickableLink::RewardVisit(7);
    ClickableLink::RewardVisit(7);
    ClickableLink::RewardVisit(8);
    ClickableLink::RewardVisit(9);
    ClickableLink::RewardVisit(0);
    ASSERT_EQ(game().ltMailData.size(), 2u);
    EXPECT_EQ(game().ltMailData[0]->_rewardType, 3);
    EXPECT_EQ(game().ltMailData[0]->_rewardValue, 50);
    EXPECT_EQ(game().ltMailData[0]->_context, "thanksforvisit");
    EXPECT_EQ(game().ltMailData[1]->_context, "thanksforvisit");
}

// A notice's link that the game refuses to open is no visit: the return mails nothing and leaves the
// event unused, so the corrected link of the same event still mails its gems.
TEST_F(LinksAndMissionsTest, ARefusedLinkLeavesItsEventForTheCorrectedOne) {
    ReadLinkEvents(R"({"event":"7","value":"50","name":""})");
    // The command "true" does nothing and succeeds, so no browser is started while the link still
    // counts as opened.
    Links::SetOpener("true");
    auto visit = [](const std::string& link) {
        GameObject* notice = GameObject::Create("notice");
        Label* label = notice->AddComponent<Label>();
        label->SetSize(600, 80);
        label->SetText("[url=" + link + "]Visit the forest page[/url]");
        ClickableLink* clickable = notice->AddComponent<ClickableLink>();
        // The link text fills the start of the label, so the top left corner hits it. The click
        // opens the address, and the reward waits for the window to gain focus again, which the
        // event below stands for.
        clickable->OnClick(Vec2{0, 0});
        WindowEvent back;
        back.kind = WindowEvent::Kind::FocusGained;
        Window::Events().Invoke(back);
        GameObject::Destroy(notice);
    };
    visit("(:7:)javascript:alert(1)");
    EXPECT_TRUE(game().ltMailData.empty());
    // The event must still be unused here, or the second visit would mail nothing.
    EXPECT_FALSE(DailyCounters::Instance().IsAlreadyLinkOn(7));
    visit("(:7:)https://example.org/forest");
    EXPECT_EQ(Links::Opened(), std::vector<std::string>{"https://example.org/forest"});
    ASSERT_EQ(game().ltMailData.size(), 1u);
    EXPECT_EQ(game().ltMailData[0]->_rewardValue, 50);
}

TEST_F(LinksAndMissionsTest, TheMissionRewardSendsNothingWithoutItsKeys) {
    EmoticonReward& client = EmoticonReward::Instance();
    EXPECT_EQ(client.Tessu_AppId, "");
    // A start long past, so an event that has not begun cannot be the reason why nothing is sent.
    client.Tessu_StartTime = DateTime::FromParts(2020, 1, 1);
    client.Initialize_Tessu();
    client.CheckReward(nullptr);
    // Gives a request sent by mistake the time to arrive; without it the empty list below would
    // prove little.
    Settle();
    EXPECT_TRUE(server_.Requests().empty());
    EXPECT_EQ(client.RewardStatus_Tessu(), Status::None);
    EXPECT_EQ(client.GetRewardURL(), "");
    // A report concerns the mission as a whole and names no player; the reward request adds the
    // player's id.
    EXPECT_EQ(client.BodyOf(Type::Report), R"({"codeName":"mossbrook"})");
    EXPECT_EQ(client.BodyOf(Type::Reward), R"({"codeName":"mossbrook","gameUserId":"cat-42"})");
}

// Each case sets the remaining count, then gives one reply and compares the state. With the same
// TARGET_NOT_FOUND reply the event stays active at 600 left and not at 499. That code means an
// unfinished mission for a reward request, but leaves the state at None for a report.
TEST_F(LinksAndMissionsTest, TheMissionRewardFollowsItsReplies) {
    struct Case {
        int remain;
        Type type;
        long status;
        const char* body;
        Status state;
        // Not compared in the rows whose type is Report.
        bool active;
    };
    const Case cases[] = {
        {600, Type::Reward, 400, R"({"status":400,"error":{"code":"TARGET_NOT_FOUND"}})",
         Status::NotCompleteMission, true},
        {499, Type::Reward, 400, R"({"status":400,"error":{"code":"TARGET_NOT_FOUND"}})",
         Status::NotCompleteMission, false},
        {600, Type::Report, 400, R"({"status":400,"error":{"code":"TARGET_NOT_FOUND"}})", Status::None,
         false},
        {600, Type::Report, 400, R"({"status":400,"error":{"code":"UNAVAILABLE_PERIOD"}})",
         Status::Unavaliable_Period, true},
        {600, Type::Reward, 200, R"({"status":200,"data":{"status":"REGISTERED"}})", Status::CanReceive,
         true},
        {600, Type::Reward, 200, R"({"status":200,"data":{"status":"SENT"}})", Status::AlreadyReceive, true},
        {600, Type::Reward, 200, R"({"status":200,"data":{"status":"NOT_ENOUGH_BUDGET"}})",
         Status::NoRemain_Quantity, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EmoticonReward* probe = &FreshClient();
        // A report first says how many rewards remain; then the reply of the case.
        ASSERT_TRUE(probe->HttpResponse_Tessu(Type::Report, true, 200,
                                              R"({"status":200,"data":{"report":{"remainQuantity":)" +
                                                  std::to_string(c.remain) + "}}}"));
        EXPECT_EQ(probe->RemainCount(), c.remain);
        probe->HttpResponse_Tessu(c.type, c.status == 200, c.status, c.body);
        // Run after the reply and before the event is asked whether it is active, so the answer
        // takes the new state into account.
        if (c.type != Type::Report) probe->Check_EmoticonBtn();
        EXPECT_EQ(probe->RewardStatus_Tessu(), c.state);
        if (c.type != Type::Report) EXPECT_EQ(probe->IsActiveEvent_Tessu(), c.active);
    }
    // A report with nothing left ends the mission; one that cannot be read changes nothing.
    EmoticonReward& client = FreshClient();
    EXPECT_TRUE(client.HttpResponse_Tessu(Type::Report, true, 200,
                                          R"({"status":200,"data":{"report":{"remainQuantity":0}}})"));
    EXPECT_FALSE(client.IsActiveEvent_Tessu());
    // Text that is not JSON is refused even with status 200, just as a 503 is.
    EXPECT_FALSE(client.HttpResponse_Tessu(Type::Report, true, 200, "not json"));
    EXPECT_FALSE(client.HttpResponse_Tessu(Type::Report, false, 503, ""));
    TakeFaults();
}
