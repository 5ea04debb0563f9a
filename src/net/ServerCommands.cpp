// The commands of the game server: what each request sends, and what each reply brings back.
#include "engine/device/Codec.h"
#include "flow/AnalyticsEvents.h"
#include "flow/SceneFlow.h"
#include "foundation/AssetManager.h"
#include "foundation/Debug.h"
#include "foundation/UnbiasedTime.h"
#include "net/ServerDate.h"
#include "net/ServerManager.h"
#include "state/DataManager.h"
#include "state/PlayerState.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace mb {
namespace {

// Sent as the "os" field by ReqExistTester and CheckIAP; ReqPurchaseInapp takes its own value from
// the caller.
constexpr int OsNumber = 1;
// This and BackUpUser are compared with the reply's "user_type" in ParserAccessReward, so they
// must match the server's spelling exactly.
constexpr const char* DevelopTestUser = "develop_test";
constexpr const char* BackUpUser = "backup";
// The title of the "login_config" entry that ParserRequestInfo looks for.
constexpr const char* FirestoreConfig = "firestore";

// Reply numbers come as 64 bits while the records hold int. A plain cast would wrap, turning
// 4294967296 into 0; here it becomes 2147483647, so a huge value stays huge and keeps its sign.
int Clamped(int64_t value) {
    return int(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The escaping the commands give a user id or a message before the form encodes it again: every byte
// but letters, digits and the characters an address may hold becomes %XX.
std::string UriEscape(std::string_view text) {
    // The percent sign is not in this set, so it becomes %25 and a text that is already escaped is
    // escaped once more.
    static constexpr std::string_view Kept = "-_.~!*'();:@&=+$,/?#[]";
    std::string escaped;
    // The bytes are taken unsigned because isalnum is undefined for negative values, and so that a
    // byte above 127 gives two hex digits: the UTF-8 bytes C3 A9 become "%C3%A9".
    for (unsigned char c : text) {
        if (std::isalnum(c) || Kept.find(char(c)) != std::string_view::npos)
            escaped += char(c);
        else
            escaped += fmt::format("%{:02X}", c);
    }
    return escaped;
}

std::string Number(int64_t value) {
    return std::to_string(value);
}

std::string UserId() {
    return PlayerState::Instance().GetUserID();
}

// A missing key is read as empty text, which Parse refuses, so a missing date and a malformed one
// both throw. Unless a caller catches it, the error ends in ServerManager::HttpResponse, which
// reports it and drops the rest of the reply.
DateTime ReadDate(const ServerReply& json, std::string_view key) {
    std::optional<DateTime> date = ServerDate::Parse(json.Text(key).value_or(""));
    if (!date) throw ServerReplyError(fmt::format("\"{}\" is no date", key));
    return *date;
}

// The shop row a store product id names, or none.
const Entity_Shop::Param* ShopRowOfProduct(const std::string& productId) {
    // Without this test an empty id would match a shop row that has no product id.
    if (productId.empty()) return nullptr;
    // The first match wins. The pointer belongs to the shop table, so the caller must not delete
    // it.
    for (const Entity_Shop::Param* row : AssetManager::Instance().asset_shop.list)
        if (row->productID == productId) return row;
    return nullptr;
}

// The entries of a list of rewards that read whole; one that does not is left out with a log line,
// and the rest are kept.
template <class Reward, class Read>
std::vector<Reward> ReadRewards(const ServerReply& json, const char* list, Read read) {
    std::vector<Reward> rewards;
    int position = 0;
    for (const ServerReply& entry : json.Objects(list)) {
        // The try stands inside the loop so that one bad entry costs only itself. Errors other
        // than ServerReplyError still leave the function and end the reply.
        try {
            rewards.push_back(read(entry));
        } catch (const ServerReplyError& error) {
            Debug::LogWarning(fmt::format("{} entry {} is left out: {}", list, position, error.what()));
        }
        // Left-out entries are counted too, so the number in the log is the entry's place in the
        // server's list, starting at 0.
        ++position;
    }
    return rewards;
}

} // namespace

// --- Requests.

void ServerManager::ReqRequestInfo(delegateRequestInfo onDelegate, int lang_index) {
    // Each command has one callback slot, filled before Send so that it is ready however soon the
    // reply comes. A second request of the same command replaces the callback of the first, and a
    // reply does not empty the slot; Init does.
    m_delegateRequestInfo = std::move(onDelegate);
    Send(PHP_REQUEST_INFO, {{"lang_index", Number(lang_index)}, {"aaa", "1"}});
}

void ServerManager::ReqAccessReward(delegateAccessReward onDelegate, const std::string& guid) {
    m_delegateAccessReward = std::move(onDelegate);
    // The player is named by guid here, not by number, because the reply to this very command is
    // what sets m_userNo.
    Send(PHP_ACCESS_REWARD, {{"guid", UriEscape(guid)}});
}

void ServerManager::ReqUserInfo(delegateUserInfo onDelegate, int device_count) {
    m_delegateUserInfo = std::move(onDelegate);
    // m_userNo is 0 until an access-reward reply has been parsed, so commands that send "user_no"
    // belong after ReqAccessReward has been answered.
    Send(PHP_USER_INFO, {{"user_no", Number(m_userNo)}, {"count", Number(device_count)}});
}

void ServerManager::ReqExistTester(const std::string& preferUserId, delegateExistTester onDelegate) {
    m_delegateExistTestUser = std::move(onDelegate);
    // An empty preferUserId stands for the current player's own id.
    std::string guid = preferUserId.empty() ? UserId() : preferUserId;
    // Always asked of the built-in server, which alone knows the testers.
    Send(PHP_EXIST_TESTER_V2, {{"guid", UriEscape(guid)}, {"os", Number(OsNumber)}, {"version", MB_VERSION}},
         true);
}

void ServerManager::ReqRequestDate(delegateRequestDate onDelegate) {
    m_delegateRequestDate = std::move(onDelegate);
    Send(PHP_REQUEST_DATE, {{"user_no", Number(m_userNo)}});
}

void ServerManager::ReqRequestLog(const std::string& guid, const std::string& _msg) {
    // No callback is taken, as OnRequestLog does nothing with the reply but log its detail.
    Send(PHP_REQUEST_LOG, {{"user_no", Number(m_userNo)}, {"guid", UriEscape(guid)}, {"msg", _msg}});
}

void ServerManager::ReqPurchaseInapp(delegatePurchaseInapp onDelegate, const std::string& product_id, int os,
                                     const std::string& receipt, const std::string& signature) {
    m_delegatePurchaseInapp = std::move(onDelegate);
    // The receipt and signature travel as Base64, which keeps their bytes intact whatever
    // characters they contain.
    Send(PHP_PURCHASE_INAPP, {{"user_no", Number(m_userNo)},
                              {"product_id", product_id},
                              {"os", Number(os)},
                              {"receipt", Codec::Base64Encode(receipt)},
                              {"signature", Codec::Base64Encode(signature)}});
}

void ServerManager::CheckIAP(const std::string& _productID, const std::string& _receipt,
                             const std::string& _signuture) {
    // An empty callback is enough, because ParserPurchaseInapp completes the purchase itself when
    // the server confirms it.
    ReqPurchaseInapp({}, _productID, OsNumber, _receipt, _signuture);
}

void ServerManager::ReqBottleWriteMsg(delegateBottleWriteMsg onDelegate, const std::string& msg) {
    m_delegateBottleWriteMsg = std::move(onDelegate);
    Send(PHP_BOTTLE_WRITE_MSG, {{"user_no", Number(m_userNo)}, {"msg", UriEscape(msg)}});
}

void ServerManager::ReqBottleGetMsg(delegateBottleGetMsg onDelegate) {
    m_delegateBottleGetMsg = std::move(onDelegate);
    Send(PHP_BOTTLE_GET_MSG, {{"user_no", Number(m_userNo)}});
}

void ServerManager::ReqBottleEval(delegateBottleEval onDelegate, int64_t msg_id, int writer_no,
                                  const std::string& msg, const std::string& answer, uint8_t star) {
    m_delegateBottleEval = std::move(onDelegate);
    // The id and writer are those ReqBottleGetMsg's callback received. Number widens star to 64
    // bits, so 5 is sent as the text "5" and not as a character code.
    Send(PHP_BOTTLE_EVAL, {{"user_no", Number(m_userNo)},
                           {"id", Number(msg_id)},
                           {"writer", Number(writer_no)},
                           {"msg", UriEscape(msg)},
                           {"answer", UriEscape(answer)},
                           {"star", Number(star)}});
}

void ServerManager::ReqBottleArrive(delegateBottleArrive onDelegate) {
    m_delegateBottleArrive = std::move(onDelegate);
    Send(PHP_BOTTLE_ARRIVE, {{"user_no", Number(m_userNo)}});
}

// --- Replies. A success is parsed and handed on; any other result reaches the callback with nothing.

void ServerManager::OnRequestInfo(EJsonResult result, const std::string& result_msg,
                                  const ServerReply& json) {
    // Handlers run only for replies that arrived and parsed. A failed transfer ends in
    // HttpResponse and calls no callback.
    if (result == EJsonResult::Success) return ParserRequestInfo(json);
    Debug::Log("OnRequestInfo: ", result_msg);
    // The callback gets empty lists, while the members notices and events keep what the last good
    // reply brought.
    if (m_delegateRequestInfo) m_delegateRequestInfo(result, {}, {}, {}, {}, false);
}

void ServerManager::ParserRequestInfo(const ServerReply& json) {
    ServerReply ver = json.Object("ver");
    // A missing version becomes empty text instead of an error, so the callback must expect empty
    // ones.
    std::string minVer = ver.Text("min_ver").value_or("");
    std::string recommendVer = ver.Text("recommend_ver").value_or("");
    // Both lists are read whole before either replaces the last reply's, so a bad entry changes nothing.
    std::vector<NoticeInfo> readNotices;
    for (const ServerReply& notice : json.Objects("notice"))
        readNotices.push_back({notice.EscapedText("msg"), Clamped(notice.IntegerText("lang_index")),
                               ReadDate(notice, "begin"), ReadDate(notice, "end")});
    std::vector<EventInfo> readEvents;
    for (const ServerReply& event : json.Objects("event"))
        readEvents.push_back({Clamped(event.IntegerText("event")), Clamped(event.IntegerText("value")),
                              event.EscapedText("name")});
    bool needBackPeriodicWhenLogin = false;
    // One matching entry with value 1 is enough, and a later one with another value does not undo
    // it. A missing value compares unequal to 1 and counts as off.
    for (const ServerReply& config : json.Objects("login_config"))
        if (config.EscapedText("title") == FirestoreConfig && config.TryIntegerText("value") == 1)
            needBackPeriodicWhenLogin = true;
    notices = std::move(readNotices);
    events = std::move(readEvents);
    // This runs after both lists are replaced and before the callback, so code that asks this
    // manager about events already sees the new ones.
    DataManager::Instance().CheckInstanceEvent();
    if (m_delegateRequestInfo)
        m_delegateRequestInfo(EJsonResult::Success, minVer, recommendVer, notices, events,
                              needBackPeriodicWhenLogin);
}

void ServerManager::OnAccessReward(EJsonResult result, const std::string& result_msg,
                                   const ServerReply& json) {
    if (result == EJsonResult::Success) return ParserAccessReward(json);
    Debug::Log("OnAccessReward: ", result_msg);
    if (m_delegateAccessReward) m_delegateAccessReward(result, {}, {}, false);
}

void ServerManager::ParserAccessReward(const ServerReply& json) {
    // Unlike the notices, rewards are read entry by entry: if the second of three fails, the first
    // and third are still handed on and the log names entry 1.
    auto accessRewards = ReadRewards<AccessReward>(json, "access_reward", [](const ServerReply& entry) {
        return AccessReward{Clamped(entry.IntegerText("id")), Clamped(entry.IntegerText("type")),
                            Clamped(entry.IntegerText("index")), Clamped(entry.IntegerText("count"))};
    });
    auto privateRewards = ReadRewards<PrivateReward>(json, "private_reward", [](const ServerReply& entry) {
        return PrivateReward{Clamped(entry.IntegerText("type")), Clamped(entry.IntegerText("index")),
                             Clamped(entry.IntegerText("count"))};
    });
    // Stored before the callback runs, so a command sent from inside the callback already carries
    // the new number.
    m_userNo = Clamped(json.Number("user_no"));
    std::string userType = json.Text("user_type").value_or("");
    // Set on every good reply, so the switch also goes off again when the user type is another
    // one.
    SceneFlow::serverLogOn = userType == DevelopTestUser;
    if (m_delegateAccessReward)
        m_delegateAccessReward(EJsonResult::Success, accessRewards, privateRewards, userType == BackUpUser);
}

void ServerManager::OnUserInfo(EJsonResult result, const std::string& result_msg, const ServerReply& json) {
    if (result == EJsonResult::Success) return ParserUserInfo(json);
    Debug::Log("OnUserInfo: ", result_msg);
    // The 0 only fills the argument; the result is what tells a failure from a real block type of
    // 0.
    if (m_delegateUserInfo) m_delegateUserInfo(result, 0);
}

void ServerManager::ParserUserInfo(const ServerReply& json) {
    if (m_delegateUserInfo) m_delegateUserInfo(EJsonResult::Success, Clamped(json.Number("block_type")));
}

void ServerManager::OnExistTester(EJsonResult result, const std::string& result_msg,
                                  const ServerReply& json) {
    if (result == EJsonResult::Success) return ParserExistTester(json);
    Debug::Log("OnExistTester: ", result_msg);
}

void ServerManager::ParserExistTester(const ServerReply& json) {
    // Only a readable 1 means a tester; a missing value counts as 0.
    bool exists = json.TryIntegerText("exists").value_or(0) == 1;
    std::string url = json.EscapedText("test_server_url");
    // The chain runs once more, against the test server, the first time one is named.
    if (exists && !url.empty() && m_serverUrl.empty() && SetServerUrl(url)) {
        // Cleared before CheckNotice, so the new run starts with the flag down.
        callComplete = false;
        CheckNotice();
    }
    if (m_delegateExistTestUser) m_delegateExistTestUser(EJsonResult::Success, exists, url);
}

void ServerManager::OnRequestDate(EJsonResult result, const std::string& result_msg,
                                  const ServerReply& json) {
    if (result == EJsonResult::Success) return ParserRequestDate(json);
    Debug::Log("OnRequestDate: ", result_msg);
    if (m_delegateRequestDate) m_delegateRequestDate(result, std::nullopt);
}

void ServerManager::ParserRequestDate(const ServerReply& json) {
    // A bad date throws here, before the game clock is touched.
    DateTime date = ReadDate(json, "date");
    PushServerLog(fmt::format("GetServerTime --- Success : {0}", ServerDate::Format(date)));
    // The clock takes the UTC time before the callback runs, so the callback can already rely on
    // it.
    UnbiasedTime::Instance().SetServerTime(date);
    if (m_delegateRequestDate) m_delegateRequestDate(EJsonResult::Success, date);
}

void ServerManager::OnRequestLog(EJsonResult, const std::string& result_msg, const ServerReply&) {
    Debug::Log("OnRequestLog: ", result_msg);
}

void ServerManager::OnPurchaseInapp(EJsonResult result, const std::string& result_msg,
                                    const ServerReply& json) {
    if (result == EJsonResult::Success) return ParserPurchaseInapp(json);
    // The result is the server's number cast to the enum, so it can hold values beyond the named
    // ones; only Error shows the player a message.
    if (result != EJsonResult::Error) return;
    // The stage HUD may not exist in the current scene; the server log line below is pushed either
    // way.
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowMsg("error purchase!");
    PushServerLog(fmt::format("OnPurchaseInapp : result_detail{0}, result:{1})", result_msg, int(result)));
}

void ServerManager::ParserPurchaseInapp(const ServerReply& json) {
    std::string productId = json.Text("product_id").value_or("");
    Debug::Log("OnPurchaseInapp: ", productId);
    // Only a product the shop sells is completed; an empty or unknown id changes nothing.
    const Entity_Shop::Param* row = ShopRowOfProduct(productId);
    if (!row) return;
    // The analytics events follow the purchase and use the same id, so an id without a shop row is
    // not counted either.
    DataManager::Instance().PurchaseSuccess(row);
    AnalyticsEvents::Instance().AppsFlyerPurchaseEvent(productId);
    AnalyticsEvents::Instance().AppsFlyerPackageEvent(productId);
}

void ServerManager::OnBottleWriteMsg(EJsonResult result, const std::string& result_msg, const ServerReply&) {
    if (result != EJsonResult::Success) Debug::Log("OnBottleWriteMsg: ", result_msg);
    // The reply's result is all the caller needs, so success and failure share this one call.
    if (m_delegateBottleWriteMsg) m_delegateBottleWriteMsg(result);
}

void ServerManager::OnBottleGetMsg(EJsonResult result, const std::string& result_msg,
                                   const ServerReply& json) {
    if (result == EJsonResult::Success) return ParserBottleGetMsg(json);
    Debug::Log("OnBottleGetMsg: ", result_msg);
    // The zeros and the empty text are fillers; the callback must look at the result first.
    if (m_delegateBottleGetMsg) m_delegateBottleGetMsg(result, 0, 0, {});
}

void ServerManager::ParserBottleGetMsg(const ServerReply& json) {
    // The id keeps its 64 bits, since ReqBottleEval sends it back to name the message and a
    // clamped id would name another one.
    int64_t id = json.IntegerText("id");
    int writer = Clamped(json.IntegerText("user_no"));
    if (m_delegateBottleGetMsg)
        m_delegateBottleGetMsg(EJsonResult::Success, id, writer, json.EscapedText("msg"));
}

void ServerManager::OnBottleEval(EJsonResult result, const std::string& result_msg, const ServerReply&) {
    if (result != EJsonResult::Success) Debug::Log("OnBottleEval: ", result_msg);
    if (m_delegateBottleEval) m_delegateBottleEval(result);
}

void ServerManager::OnBottleArrive(EJsonResult result, const std::string& result_msg,
                                   const ServerReply& json) {
    if (result == EJsonResult::Success) return ParserBottleArrive(json);
    Debug::Log("OnBottleArrive: ", result_msg);
    if (m_delegateBottleArrive) m_delegateBottleArrive(result, {});
}

void ServerManager::ParserBottleArrive(const ServerReply& json) {
    // The largest value a uint8_t holds. Clamping before the cast turns 300 into 255 and -1 into
    // 0, where the cast alone would give 44 and 255.
    constexpr int64_t MaxStar = 255;
    std::vector<BottleArriveInfo> list;
    // An entry that throws ends the whole reply, so the callback gets the full list or is not
    // called.
    for (const ServerReply& info : json.Objects("info"))
        list.push_back({info.EscapedText("msg"), info.EscapedText("answer"),
                        uint8_t(std::clamp<int64_t>(info.IntegerText("star"), 0, MaxStar))});
    if (m_delegateBottleArrive) m_delegateBottleArrive(EJsonResult::Success, list);
}

} // namespace mb
