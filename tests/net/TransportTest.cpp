/*
 * Checks single requests to the server: what goes over the wire, which replies reach a callback,
 * and what a bad or late reply leaves untouched. A test scripts server_, calls a request on
 * server() and lets Settle run the frames until the reply has been handled. The game clock is a
 * singleton shared by the tests, so SessionStart clears its server time before a reply is judged
 * by it. The date tests call the parser directly and need no server.
 */
#include "ServerFixture.h"

#include "engine/device/FreeLoopbackPort.h"
#include "foundation/defRewardType.h"
#include "net/ServerDate.h"

#include <netinet/in.h>
#include <sys/socket.h>

using namespace mb;
using namespace mb::test;

namespace {

class TransportTest : public ServerTest {};

} // namespace

TEST_F(TransportTest, TheServersDateSetsTheGameClock) {
    server_.SetFields("req_date", R"("date":"2027-01-31 13:00:00")");
    // Server time from earlier must be gone, or IsServerTime could be true without this reply.
    UnbiasedTime::Instance().SessionStart();
    server().GetServerTime();
    Settle();
    EXPECT_TRUE(UnbiasedTime::Instance().IsServerTime());
    // The offset is in seconds: 3600 is the one hour between the device's clock and the server's
    // 13:00. With it applied, Now gives exactly the date that was sent.
    EXPECT_EQ(UnbiasedTime::Instance().timeOffset, -3600);
    EXPECT_EQ(UnbiasedTime::Instance().Now(), DateTime::FromParts(2027, 1, 31, 13));
    EXPECT_FALSE(server().IsError());

    // The wire: two slashes before the command, the form's type, no 100-continue, the user's number.
    std::vector<Received> seen = server_.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, "//source/req_date.php/");
    EXPECT_EQ(seen[0].contentType, ServerManager::ContentType);
    EXPECT_EQ(seen[0].expect, "");
    // The whole list is compared, so an extra field fails too. The user number is 0 until a reply
    // has given one.
    EXPECT_EQ(seen[0].fields, (std::vector<std::pair<std::string, std::string>>{{"user_no", "0"}}));
}

TEST_F(TransportTest, TheEnvelopeDecidesWhoHearsAReply) {
    // One reply and what must follow from it. The result is compared only where the callback is
    // expected to run; dated tells whether the clock took the server's date.
    struct Case {
        const char* body;
        long status;
        bool called;
        int result;
        bool dated;
        bool isError;
    };
    // A missing result counts as 0, and an escaped slash in the protocol reads as a plain one.
    // Results 1 and 2 still reach the callback, but without setting the clock. An unknown or
    // missing protocol reaches nobody and is no error, while status 500 discards even a good body.
    const Case cases[] = {
        {R"({"protocol":"source\/req_date","date":"2027-02-01 00:00:00"})", 200, true, 0, true, false},
        {R"({"protocol":"source/req_date","result":2})", 200, true, 2, false, false},
        {R"({"protocol":"source/req_date","result":1,"result_detail":"busy"})", 200, true, 1, false, false},
        {R"({"protocol":"source/nobody","date":"2027-02-01 00:00:00"})", 200, false, 0, false, false},
        {R"({"date":"2027-02-01 00:00:00"})", 200, false, 0, false, false},
        {R"({"protocol":"source/req_date","date":"2027-02-01 00:00:00"})", 500, false, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        UnbiasedTime::Instance().SessionStart();
        UnbiasedTime::Instance().timeOffset = 0;
        server_.SetReply("req_date", c.body, c.status);
        bool called = false;
        int result = -1;
        // The lambda holds references to locals of this round, so the reply has to be handled by
        // Settle before the round ends.
        server().ReqRequestDate([&](EJsonResult r, std::optional<DateTime>) {
            called = true;
            result = int(r);
        });
        Settle();
        EXPECT_EQ(called, c.called);
        if (c.called) EXPECT_EQ(result, c.result);
        EXPECT_EQ(UnbiasedTime::Instance().IsServerTime(), c.dated);
        EXPECT_EQ(server().IsError(), c.isError);
    }
}

TEST_F(TransportTest, BadRepliesLeaveTheClockAndTheSaveAlone) {
    // The bodies fail at different depths: no text, text cut short, a list in place of an object,
    // a date that is a number, a date in the wrong order, a day that February lacks, and fields of
    // the wrong shape.
    const char* bodies[] = {
        "",
        "{\"protocol\":\"source/req_date\",\"date\":",
        "[1,2,3]",
        R"({"protocol":"source/req_date","date":20270131})",
        R"({"protocol":"source/req_date","date":"31/01/2027 12:00"})",
        R"({"protocol":"source/req_date","date":"2027-02-30 12:00:00"})",
        // A list of rewards that is no list (an entry that does not read is left out on its own).
        R"({"protocol":"source/access_reward","access_reward":{"id":"1"}})",
        R"({"protocol":"source/request_info","notice":[{"msg":"hi","lang_index":"0","begin":"soon","end":""}]})",
    };
    // The save is copied before the first bad reply and compared after the last, which shows that
    // none of them wrote anything.
    std::string slot = Slot();
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        UnbiasedTime::Instance().SessionStart();
        // All three requests get the same body, so a body that names one protocol must also leave
        // the other two callbacks silent.
        for (const char* name : {"req_date", "access_reward", "request_info"})
            server_.SetReply(name, body);
        bool heard = false;
        server().ReqRequestDate([&](EJsonResult, std::optional<DateTime>) { heard = true; });
        // The generic parameter pack accepts whatever the callback is given, since only the fact
        // of a call matters here.
        server().ReqAccessReward([&](auto&&...) { heard = true; }, "cat-42");
        server().ReqRequestInfo([&](auto&&...) { heard = true; }, 0);
        Settle();
        EXPECT_FALSE(heard);
        EXPECT_FALSE(UnbiasedTime::Instance().IsServerTime());
        EXPECT_GT(TakeFaults(), 0u) << "a refused reply is logged";
    }
    EXPECT_TRUE(game().ltMailData.empty());
    EXPECT_EQ(Slot(), slot);
}

TEST_F(TransportTest, ADeadOrSlowServerKeepsTheGameRunning) {
    // Nobody listens: the request fails and nothing else happens.
    ServerManager::SetBuiltInUrl("http://127.0.0.1:" + std::to_string(mb::test::FreeLoopbackPort()) + "/");
    bool heard = false;
    server().ReqRequestDate([&](EJsonResult, std::optional<DateTime>) { heard = true; });
    Settle();
    EXPECT_TRUE(server().IsError());
    EXPECT_FALSE(heard);

    // A slow one answers while the frames go on.
    ServerManager::SetBuiltInUrl(server_.Base());
    server_.SetDelay("req_date", 800);
    server().GetServerTime();
    int frames = 0;
    EXPECT_TRUE(FramesUntil([&] {
        // FramesUntil asks this after frames, so the count shows how many went by. A request that
        // held up the frame until its answer came would leave the count too low for the check
        // below.
        ++frames;
        return UnbiasedTime::Instance().IsServerTime();
    }));
    EXPECT_GT(frames, 5);
    // The earlier dead address left the error set; a good reply clears it.
    EXPECT_FALSE(server().IsError());
}

TEST_F(TransportTest, TextFromTheSaveOrTheServerCannotAddFormFields) {
    game().userID = "cat&user_no=99&guid=other";
    server().ReqRequestLog(game().userID, "tapped&user_no=7&msg=forged=yes");
    Settle();
    std::vector<Received> seen = server_.Requests();
    ASSERT_EQ(seen.size(), 1u);
    // The names and their order are the command's; each value arrives whole.
    std::vector<std::pair<std::string, std::string>> expected = {
        {"user_no", "0"}, {"guid", "cat&user_no=99&guid=other"}, {"msg", "tapped&user_no=7&msg=forged=yes"}};
    // If the ampersands were sent unescaped, the guid would end at "cat" and further user_no and
    // guid fields would follow. Comparing the ordered list catches that.
    EXPECT_EQ(seen[0].fields, expected);
    // A user id's own escaping stays: a space is escaped once by the command and once by the form.
    server().ReqAccessReward({}, "cat 42");
    Settle();
    // The space becomes %20 in the command and its percent sign becomes %25 in the form, so
    // "cat%2520" travels. The receiver undoes one layer and sees "cat%2042".
    EXPECT_EQ(server_.Requests().back().Field("guid"), "cat%2042");
}

TEST_F(TransportTest, ATestServerMustBeAWebAddress) {
    // A second server with its own address and counters shows which of the two a request went to.
    LoopbackServer testServer;
    // Three addresses have a scheme other than http or https, and the last has none.
    const std::string refused[] = {"file:///etc/passwd", "ftp://127.0.0.1/", "javascript:alert(1)",
                                   "//evil/"};
    for (const std::string& url : refused) {
        server_.SetFields("exists_tester_v2", "\"exists\":\"1\",\"test_server_url\":\"" + url + "\"");
        server().CheckExistsTester({}, "");
        Settle();
        EXPECT_FALSE(server().IsExistTestServerUrl()) << url;
        EXPECT_EQ(server().GetServerUrl(), server_.Base());
    }
    EXPECT_EQ(server_.Count("request_info"), 0) << "no second chain without a new address";
    // A web address becomes the base of every later request, and the chain runs against it.
    server_.SetFields("exists_tester_v2", "\"exists\":\"1\",\"test_server_url\":\"" +
                                              Codec::PercentEncode(testServer.Base()) + "\"");
    server().CheckExistsTester({}, "");
    Settle();
    EXPECT_EQ(server().GetServerUrl(), testServer.Base());
    // Taking on a new address is what starts the chain again, and its first request already goes
    // there.
    EXPECT_EQ(testServer.Count("request_info"), 1);
    EXPECT_EQ(server().uType, defRewardType::UTYPE);
    // The tester check itself always asks the built-in server.
    server().CheckExistsTester({}, "");
    Settle();
    EXPECT_EQ(testServer.Count("exists_tester_v2"), 0);
}

TEST(ServerDateTest, DatesReadAlikeInEveryLocale) {
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    const DateTime noon = DateTime::FromParts(2027, 1, 31, 12);
    // A time without a zone is read as UTC. An offset is taken off: 21:00 at +09:00 is 12:00, and
    // 07:30 at -04:30 is 07:30 plus 4:30, also 12:00. Mixed separators, hour 24, text after the
    // time and an offset of 25 hours are refused, and February 29 passes only in the leap year.
    const Case cases[] = {
        {"2027-01-31 12:00:00", noon},
        {"2027/1/31 12:00:00", noon},
        {"2027-01-31T12:00:00Z", noon},
        {"2027-01-31T12:00", noon},
        {"2027-01-31T21:00:00+09:00", noon},
        {"2027-01-31 07:30:00-0430", noon},
        {"2027-01-31 12:00:00.5", noon + TimeSpan::FromMilliseconds(500)},
        {"2027-01-31", DateTime::FromParts(2027, 1, 31)},
        {"2024-02-29 00:00:00", DateTime::FromParts(2024, 2, 29)},
        {"31/01/2027 12:00:00", std::nullopt},
        {"01-31-2027", std::nullopt},
        {"2027-01/31", std::nullopt},
        {"2027-02-29", std::nullopt},
        {"2027-01-31 24:00:00", std::nullopt},
        {"2027-01-31 12:00:00 extra", std::nullopt},
        {"2027-01-31+25:00", std::nullopt},
        {"", std::nullopt},
        {"2570-01-31 12:00:00", DateTime::FromParts(2570, 1, 31, 12)},
    };
    for (const Case& c : cases) {
        std::optional<DateTime> parsed = ServerDate::Parse(c.text);
        EXPECT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
        // Ticks are compared only when both sides hold a date; the check above has already
        // reported a mismatch.
        if (parsed && c.expected) EXPECT_EQ(parsed->ticks, c.expected->ticks) << c.text;
    }
    EXPECT_EQ(ServerDate::Format(noon), "2027-01-31 12:00:00");
}

TEST_F(TransportTest, AConfirmedStorePurchaseCompletesItsShopRowOnce) {
    // The receipt travels as Base64; the reply names the product that was bought.
    HeardPopups popups;
    server_.SetFields("purchase_inapp", R"("product_id":"cash52")");
    server().CheckIAP("cash52", "receipt", "signature");
    Settle();
    EXPECT_EQ(popups.confirms, std::vector<std::string>{"Your goods are in the mailbox"});
    ASSERT_EQ(server_.Count("purchase_inapp"), 1);
    EXPECT_EQ(server_.Requests().back().Field("receipt"), Codec::Base64Encode("receipt"));
    // The product name "cash52" leads to shop row 52, and the purchase is recorded under that
    // number.
    auto record = dm().IsAlreadyPurchase(52);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->_count, 1);

    // A product no shop row sells, or none at all, completes nothing.
    for (const char* reply : {R"("product_id":"cash999")", R"("product_id":"")", ""}) {
        // The third reply leaves product_id out altogether. In each case the list must stay at one
        // purchase and row 52 at a count of 1.
        server_.SetFields("purchase_inapp", reply);
        server().CheckIAP("cash999", "receipt", "signature");
        Settle();
        EXPECT_EQ(game().ltPurchase.size(), 1u) << reply;
        EXPECT_EQ(dm().IsAlreadyPurchase(52)->_count, 1) << reply;
    }
    // The failed purchases must not show the mailbox message either, so only the first one
    // remains.
    EXPECT_EQ(popups.confirms.size(), 1u);
}
