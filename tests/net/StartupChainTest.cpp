/*
 * Runs the server's startup chain against a scripted local server and checks which requests go out
 * and what their replies leave in the game, the save and the preferences. A test scripts replies
 * by request name on server_, starts the chain with RunChain and reads the results once Settle is
 * done. The chain asks request_info, access_reward and user_info in that order, and the user
 * number from the second reply goes into the third request. Replies must be scripted before the
 * run, because a finished chain does not start again.
 */
#include "ServerFixture.h"

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "flow/SceneFlow.h"
#include "foundation/defRewardType.h"

using namespace mb;
using namespace mb::test;

namespace {

class StartupChainTest : public ServerTest {
protected:
    // The whole chain, as the stage's start runs it, to its end.
    void RunChain() {
        // CheckNotice only sets the chain going; the replies are handled while Settle runs, so
        // nothing can be checked between the two calls.
        server().CheckNotice();
        Settle();
    }
};

} // namespace

TEST_F(StartupChainTest, AnAccessRewardArrivesByMailAndTheChainGoesOn) {
    // SetFields takes only the fields of a reply, without the outer braces, while SetReply takes
    // the whole body with its protocol and result.
    server_.SetFields("access_reward", R"("user_no":17,"user_type":"develop_test","access_reward":[)"
                                       R"({"id":"1","type":"1","index":"3","count":"50"},)"
                                       R"({"id":"2","type":"1","index":"4","count":"0"}])");
    RunChain();
    EXPECT_EQ(server_.Names(), (std::vector<std::string>{"request_info", "access_reward", "user_info"}));
    ASSERT_EQ(game().ltMailData.size(), 1u) << "a count of 0 makes no mail";
    // The kind comes from the entry's index: 3 arrives as gems here, and a later test gets coins
    // from index 4. The count "50" is text on the wire and a number in the mail.
    EXPECT_EQ(game().ltMailData[0]->_rewardType, defRewardType::GEM);
    EXPECT_EQ(game().ltMailData[0]->_rewardValue, 50);
    EXPECT_EQ(server().UserNo(), 17);
    EXPECT_TRUE(SceneFlow::serverLogOn);
    // The request fields of each step.
    std::vector<Received> seen = server_.Requests();
    EXPECT_EQ(seen[0].Field("lang_index"), "0");
    EXPECT_EQ(seen[0].Field("aaa"), "1");
    EXPECT_EQ(seen[1].Field("guid"), "cat-42");
    EXPECT_EQ(seen[2].Field("user_no"), "17");
    EXPECT_EQ(seen[2].Field("count"), "0");
    // The mail is in the save.
    EXPECT_EQ(CloudData::SlotData().Load<std::vector<std::shared_ptr<MailData>>>("mail", {}).size(), 1u);
    // The chain runs once a run.
    RunChain();
    // The second RunChain must add no request, so the count stays at 1 instead of reaching 2.
    EXPECT_EQ(server_.Count("request_info"), 1);
}

TEST_F(StartupChainTest, TheServersInstanceEventsAndNoticesAreKept) {
    // The message is percent-encoded and the two dates are written differently, one with slashes
    // and unpadded parts, the other with a T and a Z, so one notice covers both forms.
    server_.SetFields("request_info", R"("notice":[{"msg":"Hello%20cats","lang_index":"1",)"
                                      R"("begin":"2027/1/1 00:00:00","end":"2027-02-01T00:00:00Z"}],)"
                                      R"("event":[{"event":"7","value":"30","name":"visit"},)"
                                      R"({"event":"500","value":"1","name":""}])");
    RunChain();
    EXPECT_EQ(server().GetNotice0(), "Hello cats");
    EXPECT_EQ(server().GetNotice1(), "");
    ASSERT_EQ(server().Notices().size(), 1u);
    EXPECT_EQ(server().Notices()[0].begin, DateTime::FromParts(2027, 1, 1));
    EXPECT_TRUE(server().IsInstanceEventOn());
    // Events are found by their own number: 7 finds the entry whose value "30" has been read as
    // the number 30. The ASSERT comes first because the next line follows the pointer.
    ASSERT_NE(server().GetLinkEvent(7), nullptr);
    EXPECT_EQ(server().GetLinkEvent(7)->event_value, 30);
    EXPECT_TRUE(server().IsPurchaseValidate());
}

TEST_F(StartupChainTest, ABlockLeadsToTheBlockSceneAndOnlyTheServersWordClearsIt) {
    Enter("main");
    server_.SetFields("user_info", R"("block_type":2)");
    RunChain();
    EXPECT_TRUE(dm().IsBlock());
    EXPECT_TRUE(CloudData::SlotData().Load<bool>("isBlock", false));
    // The reply has already set the block mark; one more frame is run before the active scene is
    // read.
    Engine::Frame(1.0 / 30.0, false);
    EXPECT_EQ(SceneManager::ActiveName(), "block");

    // An error reply says nothing of the account: the mark stays.
    server().SetReconnectLogin();
    server_.SetReply("user_info", R"({"protocol":"source/user_info","result":1,"result_detail":"down"})");
    Settle();
    EXPECT_TRUE(dm().IsBlock());
    // A success with block type 0 clears it.
    server_.SetFields("user_info", R"("block_type":0)");
    server().SetReconnectLogin();
    Settle();
    EXPECT_FALSE(dm().IsBlock());
}

TEST_F(StartupChainTest, AnAppOlderThanTheLeastVersionStopsTheChain) {
    server_.SetFields("request_info", R"("ver":{"min_ver":"999.0.0","recommend_ver":"999.0.0"})");
    RunChain();
    // The version check sits on the first reply, so neither access_reward nor user_info may have
    // been asked.
    EXPECT_EQ(server_.Names(), (std::vector<std::string>{"request_info"}));
    // The forced update's gauge fills in about three seconds and the app asks to end.
    ASSERT_NE(GameObject::FindInScenes("set_updateForce"), nullptr);
    EXPECT_FALSE(Application::QuitRequested());
    // 90 frames of 1/30 second make 3.0 seconds, at which the quit must not yet be asked. The 20
    // frames after them bring the total to about 3.67 seconds, by which it must be.
    for (int frame = 0; frame < 90; ++frame)
        Engine::Frame(1.0 / 30.0, false);
    EXPECT_FALSE(Application::QuitRequested());
    for (int frame = 0; frame < 20; ++frame)
        Engine::Frame(1.0 / 30.0, false);
    EXPECT_TRUE(Application::QuitRequested());
    // A version of two parts counts as none and never forces an update.
    EXPECT_EQ(ServerManager::VersionValue("1.2"), 0);
    // Each part has three decimal digits of room: 1 * 1000000 + 2 * 1000 + 3 = 1002003. Versions
    // can therefore be compared as plain integers, and 999.0.0 becomes 999000000.
    EXPECT_EQ(ServerManager::VersionValue("1.2.3"), 1002003);
    EXPECT_EQ(ServerManager::VersionValue(""), 0);
    // A part that is no number throws, unlike a missing part, which gives 0.
    EXPECT_THROW(ServerManager::VersionValue("1.x.3"), ServerReplyError);
}

TEST_F(StartupChainTest, ErrorRepliesSkipTheirStepAndTheChainGoesOn) {
    server_.SetReply("request_info", R"({"protocol":"source/request_info","result":1})");
    // The error reply carries a readable reward on purpose: with result 1 it must not be paid out,
    // so the mail list has to stay empty.
    server_.SetReply("access_reward", R"({"protocol":"source/access_reward","result":1,)"
                                      R"("access_reward":[{"id":"1","type":"1","index":"3","count":"5"}]})");
    RunChain();
    EXPECT_EQ(server_.Names(), (std::vector<std::string>{"request_info", "access_reward", "user_info"}));
    EXPECT_TRUE(game().ltMailData.empty());
    EXPECT_FALSE(server().IsPeriodicBackUpUser);
}

TEST_F(StartupChainTest, TheTesterCheckSwitchesTheTesterModeBothWays) {
    // This second server is used only for the text of its reply to a tester; the requests still go
    // to server_.
    LocalServer tester(true);
    server_.SetReply("exists_tester_v2", tester.DefaultReply("exists_tester_v2"));
    server().CheckExistsTester({}, "");
    Settle();
    EXPECT_EQ(server().uType, defRewardType::UTYPE);
    EXPECT_EQ(Preferences::GetInt("IsTesUser"), 1);
    EXPECT_EQ(server_.Count("req_date"), 1) << "a new tester asks the time again";
    // A reply with result 1 changes nothing; "0" turns the mode off.
    server_.SetReply("exists_tester_v2", R"({"protocol":"source/exists_tester_v2","result":1})");
    bool completed = false;
    server().CheckExistsTester([&] { completed = true; }, "");
    Settle();
    // The callback runs only for a successful reply, so result 1 leaves the flag false and the
    // mode as it was.
    EXPECT_FALSE(completed);
    EXPECT_EQ(server().uType, defRewardType::UTYPE);
    server_.SetReply("exists_tester_v2", LocalServer().DefaultReply("exists_tester_v2"));
    server().CheckExistsTester([&] { completed = true; }, "");
    Settle();
    EXPECT_TRUE(completed);
    EXPECT_EQ(server().uType, 0);
    EXPECT_EQ(Preferences::GetInt("IsTesUser"), 0);
}

TEST_F(StartupChainTest, AnAccessRewardOfNoKnownKindIsLeftOutAndTheRestArrive) {
    // Each entry between the first and the last fails in its own way: an unknown type, an unknown
    // index, a package, a type that is no number, and numbers where text is expected. The private
    // reward has an unreadable count.
    server_.SetFields("access_reward", R"("user_no":17,"access_reward":[)"
                                       R"({"id":"1","type":"1","index":"3","count":"50"},)"
                                       R"({"id":"2","type":"9999","index":"3","count":"5"},)"
                                       R"({"id":"3","type":"1","index":"987654","count":"5"},)"
                                       // A package is a row of the shop: no mail can hand one out.
                                       R"({"id":"4","type":"1","index":"9","count":"2147483647"},)"
                                       R"({"id":"5","type":"x","index":"3","count":"5"},)"
                                       R"({"id":7,"type":1,"index":3,"count":5},)"
                                       R"({"id":"6","type":"1","index":"4","count":"7"}],)"
                                       R"("private_reward":[{"type":"1","index":"3","count":"many"}])");
    RunChain();
    // Of seven entries and one private reward only two become mails, and they keep the order of
    // the reply: 50 gems, then 7 coins.
    ASSERT_EQ(game().ltMailData.size(), 2u);
    EXPECT_EQ(game().ltMailData[0]->_rewardType, defRewardType::GEM);
    EXPECT_EQ(game().ltMailData[0]->_rewardValue, 50);
    EXPECT_EQ(game().ltMailData[1]->_rewardType, defRewardType::COIN);
    EXPECT_EQ(game().ltMailData[1]->_rewardValue, 7);
    EXPECT_EQ(server_.Names(), (std::vector<std::string>{"request_info", "access_reward", "user_info"}));
}

TEST_F(StartupChainTest, AGameOnHttpsNeverMovesToPlainHttpOnAReply) {
    // The built-in address is static and outlives this test's calls, so it is read here and put
    // back at the end.
    const std::string previous = ServerManager::SERVER_IP();
    ServerManager::SetBuiltInUrl("https://game.example/");
    EXPECT_FALSE(server().SetServerUrl("http://test.example/"));
    EXPECT_FALSE(server().SetServerUrl("ftp://test.example/"));
    EXPECT_EQ(server().GetServerUrl(), "https://game.example/");
    EXPECT_TRUE(server().SetServerUrl("https://test.example/"));
    // The rule holds for the address moved to as well: after one https address has replaced
    // another, plain http is still refused and the current address stays.
    EXPECT_FALSE(server().SetServerUrl("http://test.example/"));
    EXPECT_EQ(server().GetServerUrl(), "https://test.example/");
    ServerManager::SetBuiltInUrl(previous);
}
