/*
 * Asks a mission service over HTTP whether a reward is on offer and keeps the answer as the state
 * behind GetRewardURL(). Initialize_Tessu() sends a Report; if its answer shows stock left, a
 * Reward request follows, and Check_EmoticonBtn() then settles the flags. Each request goes out
 * through HttpPost_Tessu() and returns through HttpResponse_Tessu(), which passes data to
 * Result_JsonObject_Tessu() and error codes to Error400_Tessu().
 */
#include "net/EmoticonReward.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/device/Http.h"
#include "engine/device/Json.h"
#include "engine/device/Settings.h"
#include "foundation/Debug.h"
#include "net/ServerReply.h"
#include "state/PlayerState.h"

#include <fmt/format.h>

namespace mb {
namespace {

const RegisterComponent<EmoticonReward> registration("EmoticonReward");
constexpr const char* ObjectName = "EmoticonReward";
Ref<EmoticonReward> instance;
// StatusOk is compared with the status inside the reply's body, StatusCommonError with both that
// one and the HTTP status.
constexpr long StatusOk = 200, StatusCommonError = 400;

// Without an endpoint the result is empty, not a bare path, so that HttpPost_Tessu() can test it
// to see whether a service is set.
std::string BaseUrl() {
    std::string endpoint = Settings::Text(EmoticonReward::EndpointSetting);
    return endpoint.empty() ? std::string() : endpoint + EmoticonReward::MissionPath;
}

} // namespace

// Looks for the remembered client first, then for one already in the scene, and creates one last.
// A created client is remembered by its own Awake, not here.
EmoticonReward& EmoticonReward::Instance() {
    if (EmoticonReward* alive = instance.TryGet()) return *alive;
    if (EmoticonReward* found = GameObject::FindObjectOfType<EmoticonReward>(true)) {
        instance = found;
        return *found;
    }
    GameObject* holder = GameObject::Create(ObjectName);
    GameObject::DontDestroyOnLoad(holder);
    EmoticonReward* client = holder->AddComponent<EmoticonReward>();
    // This edition runs no mission: with no app id, key or start, nothing is ever sent.
    client->Tessu_AppId.clear();
    client->Tessu_AppKey.clear();
    client->Tessu_StartTime = DateTime{};
    return *client;
}

void EmoticonReward::Awake() {
    instance = this;
}

void EmoticonReward::Initialize_Tessu() {
    if (Tessu_AppId.empty() || Tessu_AppKey.empty()) return;
    if (Tessu_StartTime == DateTime{}) return;
    // Only accounts created at or after the mission's start take part; one created at that very
    // moment does.
    if (PlayerState::Instance().mGameData.createTime < Tessu_StartTime) return;
    HttpPost_Tessu(Request_Type::Report, nullptr);
}

// The callback runs only after a reply that could be read. It is dropped when the request is not
// sent, the client is gone or the reply fails, so a caller must not depend on it to finish.
void EmoticonReward::CheckReward(std::function<void()> callback) {
    HttpPost_Tessu(Request_Type::Reward, std::move(callback));
}

std::string EmoticonReward::GetRewardURL() const {
    // An address is given only while the event is active and the reward is waiting; in other
    // states the caller gets empty text and has no page to open.
    if (!_isActiveEvent_Tessu || _rewardStatus_Tessu != Tessu_Status::CanReceive) return {};
    std::string site = Settings::Text(SiteSetting);
    if (site.empty()) return {};
    return site + Format(RewardPagePath, PlayerState::Instance().GetUserID());
}

std::string EmoticonReward::UrlOf(Request_Type type) const {
    switch (type) {
    case Request_Type::Complete_Mission:
        return BaseUrl() + "/complete-mission";
    case Request_Type::Reward:
        return BaseUrl() + "/reward";
    case Request_Type::Report:
        return BaseUrl() + "/report";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

std::string EmoticonReward::BodyOf(Request_Type type) const {
    std::vector<std::pair<std::string, std::string>> fields{{"codeName", "mossbrook"}};
    // A Report asks about the mission's stock as a whole, so it carries no player id; the other
    // requests concern one player.
    if (type != Request_Type::Report) fields.emplace_back("gameUserId", PlayerState::Instance().GetUserID());
    return Json::ObjectOfTexts(fields);
}

void EmoticonReward::HttpPost_Tessu(Request_Type type, std::function<void()> callback) {
    // The one gate before sending: a missing endpoint, app id or key ends the call silently,
    // without running the callback.
    if (BaseUrl().empty() || Tessu_AppId.empty() || Tessu_AppKey.empty()) return;
    HttpRequest request;
    request.method = "POST";
    request.url = UrlOf(type);
    request.body = BodyOf(type);
    request.contentType = "application/json";
    request.headers = {{"appId", Tessu_AppId}, {"appkey", Tessu_AppKey}};
    request.timeoutSeconds = TimeoutSeconds;
    // The answer may come after this client is destroyed, so the handler holds a Ref and checks it
    // first.
    Ref<EmoticonReward> self = this;
    Http::Send(std::move(request), [self, type, callback](const mb::HttpResponse& response) {
        EmoticonReward* client = self.TryGet();
        if (!client) return;
        // The reply must be handled on the left of the &&. With the callback tested first, a
        // Report, which is sent without one, would have its reply ignored. It also means the state
        // is up to date when the callback runs.
        if (client->HttpResponse_Tessu(type, response.Succeeded(), response.status, response.body) &&
            callback)
            callback();
    });
}

// Returns whether the reply could be read, not whether it was good news: a body with an error code
// still gives true, and the caller's callback runs.
bool EmoticonReward::HttpResponse_Tessu(Request_Type type, bool succeeded, long status,
                                        const std::string& body) {
    // An error status still brings the service's word on why, which the reply below reads.
    if (!succeeded && status != StatusCommonError) {
        HttpResponseError_Tessu(UrlOf(type), status, "no reply");
        return false;
    }
    try {
        ServerReply json = ServerReply::Parse(body);
        // This is the service's own status in the body, separate from the HTTP status passed in.
        int64_t replyStatus = json.Number("status");
        if (replyStatus == StatusOk) {
            // A good reply without data counts as read but leaves the state as it was.
            if (json.Has("data")) Result_JsonObject_Tessu(type, json.Object("data"));
        } else {
            // A missing code becomes empty text, which the test below skips.
            std::string code = json.Object("error").Text("code").value_or("");
            if (replyStatus == StatusCommonError && !code.empty())
                Error400_Tessu(type, ConvertErrorCode_To400(code));
        }
    } catch (const ServerReplyError& error) {
        // A body that does not read as expected ends here as a logged failure, so the exception
        // does not reach the HTTP handler.
        HttpResponseError_Tessu(UrlOf(type), status, error.what());
        return false;
    }
    return true;
}

void EmoticonReward::HttpResponseError_Tessu(const std::string&, long code, const std::string& text) {
    // The address carries the player's id; the log names only the kind of request.
    Debug::LogWarning(fmt::format("mission reward request failed: {} {}", code, text));
}

void EmoticonReward::Error400_Tessu(Request_Type type, ResultCode_400 code) {
    if (code == ResultCode_400::None) return;
    // The two "not found" codes mean an unfinished mission only in answer to a claim; for a Report
    // they change nothing. A closed period applies to all request types, and the remaining codes
    // leave the status alone.
    bool claim = type == Request_Type::Reward || type == Request_Type::Complete_Mission;
    if (claim && (code == ResultCode_400::TARGET_NOT_FOUND || code == ResultCode_400::RECORD_NOT_FOUND))
        _rewardStatus_Tessu = Tessu_Status::NotCompleteMission;
    else if (code == ResultCode_400::UNAVAILABLE_PERIOD)
        _rewardStatus_Tessu = Tessu_Status::Unavaliable_Period;
}

void EmoticonReward::Result_JsonObject_Tessu(Request_Type type, const ServerReply& data) {
    if (type == Request_Type::Report) {
        if (!data.Has("report")) return;
        int64_t remain = data.Object("report").Number("remainQuantity");
        // Clamped before narrowing: 3000000000 becomes 2147483647, where a plain cast would wrap
        // to a negative count and switch the event off.
        _remainCount = int(std::clamp<int64_t>(remain, INT32_MIN, INT32_MAX));
        _isActiveEvent_Tessu = _remainCount > 0;
        Ref<EmoticonReward> self = this;
        // With stock left, the player's own status is asked for next. Its callback runs after that
        // reply has set _rewardStatus_Tessu, which Check_EmoticonBtn() reads. With none left the
        // event is already inactive and no second request is sent.
        if (_remainCount > 0)
            HttpPost_Tessu(Request_Type::Reward, [self] {
                if (EmoticonReward* client = self.TryGet()) client->Check_EmoticonBtn();
            });
        return;
    }
    // A missing status reads as empty text and converts to None.
    switch (ConvertSuccess_Status(data.Text("status").value_or(""))) {
    case Success_Status::CONFIRMED:
    case Success_Status::SENT:
        _rewardStatus_Tessu = Tessu_Status::AlreadyReceive;
        break;
    case Success_Status::REGISTERED:
        _rewardStatus_Tessu = Tessu_Status::CanReceive;
        break;
    case Success_Status::NOT_ENOUGH_BUDGET:
        _rewardStatus_Tessu = Tessu_Status::NoRemain_Quantity;
        break;
    // FAILED, FLOPPED and None keep the earlier reward status.
    default:
        break;
    }
}

// Matches the service's spelling exactly, case included; an unknown code becomes None, which
// Error400_Tessu() ignores.
EmoticonReward::ResultCode_400 EmoticonReward::ConvertErrorCode_To400(const std::string& code) {
    static const std::pair<const char*, ResultCode_400> names[] = {
        {"TARGET_NOT_FOUND", ResultCode_400::TARGET_NOT_FOUND},
        {"UNAVAILABLE_PERIOD", ResultCode_400::UNAVAILABLE_PERIOD},
        {"INVALID_REQUEST", ResultCode_400::INVALID_REQUEST},
        {"IMPATIENT_REQUEST", ResultCode_400::IMPATIENT_REQUEST},
        {"INVALID_APP_AUTHORIZATION", ResultCode_400::INVALID_APP_AUTHORIZATION},
        {"INVALID_CALCULATION_VALUE", ResultCode_400::INVALID_CALCULATION_VALUE},
        {"RECORD_NOT_FOUND", ResultCode_400::RECORD_NOT_FOUND},
        {"AUTHENTICATION_NOT_FOUND", ResultCode_400::AUTHENTICATION_NOT_FOUND},
    };
    for (const auto& [name, value] : names)
        if (code == name) return value;
    return ResultCode_400::None;
}

// Unknown text becomes None, so a status the service adds later changes nothing until it is listed
// here and handled in Result_JsonObject_Tessu().
EmoticonReward::Success_Status EmoticonReward::ConvertSuccess_Status(const std::string& status) {
    static const std::pair<const char*, Success_Status> names[] = {
        {"CONFIRMED", Success_Status::CONFIRMED},   {"SENT", Success_Status::SENT},
        {"REGISTERED", Success_Status::REGISTERED}, {"FAILED", Success_Status::FAILED},
        {"FLOPPED", Success_Status::FLOPPED},       {"NOT_ENOUGH_BUDGET", Success_Status::NOT_ENOUGH_BUDGET},
    };
    for (const auto& [name, value] : names)
        if (status == name) return value;
    return Success_Status::None;
}

// Expects the reward status to be settled. A reward already received only turns the first popup
// off; an unfinished mission keeps the event active while at least StillOfferedRemain are left; no
// status at all ends it. The other statuses leave the event flag as the Report set it.
void EmoticonReward::Check_EmoticonBtn() {
    _first_popup = true;
    if (_rewardStatus_Tessu == Tessu_Status::AlreadyReceive)
        _first_popup = false;
    else if (_rewardStatus_Tessu == Tessu_Status::NotCompleteMission)
        _isActiveEvent_Tessu = _remainCount >= StillOfferedRemain;
    else if (_rewardStatus_Tessu == Tessu_Status::None)
        _isActiveEvent_Tessu = false;
    Check_EmoticonBtn_Inner();
}

void EmoticonReward::Check_EmoticonBtn_Inner() {
    // The stage shows no mission button in this edition: the state waits for the reward popup.
}

} // namespace mb
