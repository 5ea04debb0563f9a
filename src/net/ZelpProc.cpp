/*
 * Fetches the list of other games and banners from a configured endpoint and downloads their
 * pictures. GetMoreGame posts the request fields; the reply passes through HttpResponse and
 * JsonConvertData into _zelpResult, and the stored callback then sets isLoadComplete. The routines
 * GetImgOtherGame and GetImgPlayGround wait for that flag before they start a download for each
 * entry still without a picture. A failed or unreadable reply is logged and leaves the flag as it
 * was.
 */
#include "net/ZelpProc.h"

#include "engine/core/Clock.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/device/Codec.h"
#include "engine/device/Http.h"
#include "engine/device/Settings.h"
#include "engine/device/SystemInfo.h"
#include "engine/render/Png.h"
#include "engine/widgets/UiTexture.h"
#include "flow/SceneFlow.h"
#include "foundation/Debug.h"
#include "net/ServerManager.h"
#include "net/ServerReply.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>
#include <fmt/format.h>

namespace mb {
namespace {

const RegisterComponent<ZelpProc> registration("ZelpProc");
constexpr const char* ObjectName = "ZelpProc";
Ref<ZelpProc> instance;
constexpr int64_t SecondsPerMinute = 60;
// A banner is a picture of a few hundred kilobytes; anything far larger is not one.
constexpr size_t MaxPictureBytes = 4 * 1024 * 1024;

// A finished picture download, kept until the routine that waits for it reads it.
struct Download {
    bool done = false;
    mb::HttpResponse response;
};

std::shared_ptr<UiTexture> PictureOf(const std::string& bytes) {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // Bytes that do not decode as PNG give null, and the entry then stays without a picture.
    if (!Png::Decode(std::vector<uint8_t>(bytes.begin(), bytes.end()), width, height, rgba)) return nullptr;
    auto picture = std::make_shared<UiTexture>(width, height, UiTexture::Format::Rgba);
    // The last argument is the length of a row in bytes, four for each RGBA pixel: a picture 100
    // wide has rows of 400.
    picture->Write(0, 0, width, height, rgba.data(), width * 4);
    return picture;
}

bool IsStageSceneNow() {
    return SceneFlow::IsStageScene();
}

} // namespace

ZelpProc& ZelpProc::Instance() {
    if (ZelpProc* alive = instance.TryGet()) return *alive;
    if (ZelpProc* found = GameObject::FindObjectOfType<ZelpProc>(true)) {
        instance = found;
        return *found;
    }
    GameObject* holder = GameObject::Create(ObjectName);
    GameObject::DontDestroyOnLoad(holder);
    // The new component enters itself in instance in Awake, so nothing is assigned here.
    return *holder->AddComponent<ZelpProc>();
}

// Only looks, whereas Instance creates the object when there is none.
bool ZelpProc::HasInstance() {
    return instance.TryGet() != nullptr;
}

void ZelpProc::Awake() {
    instance = this;
    // The live endpoint is a setting; with none, nothing is ever sent.
    std::string endpoint = Settings::Text(EndpointSetting);
    ServerURL = endpoint.empty() ? std::string() : endpoint + Path;
}

void ZelpProc::GetMoreGame() {
    RequestZelpInfo([this](eZelpResultCode code, const ZelpResult& result) { OnMoreGame(code, result); });
}

void ZelpProc::OnMoreGame(eZelpResultCode code, const ZelpResult&) {
    ServerManager::Instance().PushServerLog(fmt::format("GetMoreGame -- finish : {}", CodeName(int(code))));
    // Set for any result code, since the lists have been read by then; only the icon below depends
    // on API_OK.
    isLoadComplete = true;
    if (code == eZelpResultCode::API_OK && IsStageSceneNow())
        if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowPlayGroundIcon();
}

std::string ZelpProc::GetMd5Hash(const std::string& text) {
    return Codec::Md5Hex(text);
}

std::vector<std::pair<std::string, std::string>> ZelpProc::RequestFields() const {
    // The device's own wall clock as it reads, not turned to UTC.
    int64_t local =
        Clock::Current().UtcNow().ToUnixSeconds() + SystemInfo::UtcOffsetMinutes() * SecondsPerMinute;
    std::string key = Settings::Text(KeySetting);
    std::string fprint = GetMd5Hash(fmt::format("{}@{}@{}", AppId, Settings::Text(ServiceNameSetting), key));
    return {{"appId", AppId}, {"fprint", fprint}, {"key", key}, {"time", std::to_string(local)}};
}

void ZelpProc::RequestZelpInfo(delegateZelpResult callback) {
    // There is room for one callback: a further request replaces the one before it, even if that
    // reply has not come yet.
    _delegate = std::move(callback);
    HttpPost(RequestFields());
}

void ZelpProc::HttpPost(const std::vector<std::pair<std::string, std::string>>& fields) {
    // With no address the callback is not called either, so this request never sets
    // isLoadComplete.
    if (ServerURL.empty()) return;
    HttpRequest request;
    request.method = "POST";
    request.url = ServerURL;
    request.body = Http::FormBody(fields);
    request.contentType = ContentType;
    request.timeoutSeconds = TimeoutSeconds;
    // The handler holds a Ref and not a bare this: if the component is gone when the reply comes,
    // TryGet gives null and the reply is dropped.
    Ref<ZelpProc> self = this;
    // The type needs its mb:: prefix here, because inside the class the plain name means the
    // member function HttpResponse.
    Http::Send(std::move(request), [self](const mb::HttpResponse& response) {
        if (ZelpProc* client = self.TryGet())
            client->HttpResponse(response.status, response.Succeeded(), response.body);
    });
}

bool ZelpProc::HttpResponse(long status, bool succeeded, const std::string& body) {
    if (!succeeded) {
        HttpResponseError(Path, status, "no reply");
        return false;
    }
    return JsonConvertData(body);
}

void ZelpProc::HttpResponseError(const std::string& uri, long code, const std::string& text) {
    Debug::LogWarning(fmt::format("more games request {} failed: {} {}", uri, code, text));
}

std::vector<std::shared_ptr<ZelpProc::ZelpBanner>> ZelpProc::ReadEntries(const ServerReply& value,
                                                                         const char* key) {
    std::vector<std::shared_ptr<ZelpBanner>> entries;
    for (const ServerReply& item : value.Objects(key)) {
        auto entry = std::make_shared<ZelpBanner>();
        entry->title = item.Text("title").value_or("");
        entry->image_link = item.Text("image_link").value_or("");
        entry->target_link = item.Text("target_link").value_or("");
        // The order must come as integer text; an entry without one throws and ends the handling
        // of the whole reply. Values beyond int are clamped, so "3000000000" becomes 2147483647.
        int64_t order = item.IntegerText("order");
        entry->order = int(std::clamp<int64_t>(order, INT32_MIN, INT32_MAX));
        entries.push_back(std::move(entry));
    }
    // Stable, so entries with the same order stay as the server listed them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a->order < b->order; });
    return entries;
}

bool ZelpProc::JsonConvertData(const std::string& text) {
    try {
        ServerReply json = ServerReply::Parse(text);
        // Replaced only once Parse has succeeded, so a body that is no JSON object leaves the
        // previous result in place.
        _zelpResult = ZelpResult{};
        ZelpResult& result = *_zelpResult;
        result.result_code = json.Text("result_code").value_or("");
        result.result_msg = json.Text("result_msg").value_or("");
        if (json.Has("value")) {
            ServerReply value = json.Object("value");
            result.value.version = value.Text("version").value_or("");
            result.value.banners = ReadEntries(value, "banners");
            result.value.apps = ReadEntries(value, "apps");
            ServerManager::Instance().PushServerLog("More Game Img Load --");
        }
        // Read after the lists are stored: a code that is no integer text throws here, and the
        // callback is not called.
        int64_t code = json.IntegerText("result_code");
        if (_delegate) {
            // Called through a copy, because the callback may start another request, which assigns
            // _delegate; the function must not be replaced while it runs.
            delegateZelpResult callback = _delegate;
            callback(eZelpResultCode(int(std::clamp<int64_t>(code, INT32_MIN, INT32_MAX))), result);
        }
    } catch (const ServerReplyError& error) {
        // An unusable reply ends here: what was read stays, the load is not complete.
        HttpResponseError(Path, 0, error.what());
        return false;
    }
    return true;
}

std::string ZelpProc::CodeName(int code) {
    switch (eZelpResultCode(code)) {
    case eZelpResultCode::API_OK:
        return "API_OK";
    case eZelpResultCode::API_ERR_AUTH_APP:
        return "API_ERR_AUTH_APP";
    case eZelpResultCode::API_ERR_REQ_WRONG:
        return "API_ERR_REQ_WRONG";
    case eZelpResultCode::API_ERR_EXEC:
        return "API_ERR_EXEC";
    }
    // A code without a name is given as its decimal number.
    return std::to_string(code);
}

Routine ZelpProc::GetImgOtherGame(Ref<ZelpProc> client) {
    // The component may be destroyed during the wait, so its loss ends the wait too and is checked
    // again before anything is read from it.
    co_await WaitUntil{[client] { return !client || client->isLoadComplete; }};
    if (!client || !client->_zelpResult) co_return;
    for (const auto& app : client->_zelpResult->value.apps)
        if (!app->img) client->StartCoroutine(GetImgApp(app, app->image_link));
    for (const auto& banner : client->_zelpResult->value.banners)
        if (banner->order <= OtherGameLastOrder && !banner->img)
            client->StartCoroutine(GetImgBanner(banner, banner->image_link));
}

Routine ZelpProc::GetImgPlayGround(Ref<ZelpProc> client) {
    co_await WaitUntil{[client] { return !client || client->isLoadComplete; }};
    if (!client || !client->_zelpResult) co_return;
    for (const auto& banner : client->_zelpResult->value.banners)
        if (banner->order >= PlayGroundFirstOrder && !banner->img)
            client->StartCoroutine(GetImgBanner(banner, banner->image_link));
}

// Both parameters are taken by value, since the routine outlives the call. The shared entry stays
// valid even if a new reply replaces _zelpResult during the download.
Routine ZelpProc::GetImgBanner(std::shared_ptr<ZelpBanner> entry, std::string url) {
    auto download = std::make_shared<Download>();
    HttpRequest request;
    request.url = std::move(url);
    request.maxBytes = MaxPictureBytes;
    // The handler shares ownership of download, so a reply that comes after the routine has ended
    // still has a place to write to. The response is stored before done is set, as done is what
    // the wait looks at.
    Http::Send(std::move(request), [download](const mb::HttpResponse& response) {
        download->response = response;
        download->done = true;
    });
    co_await WaitUntil{[download] { return download->done; }};
    // After a failure img stays null, so a later run of the picture routines tries this entry
    // again.
    if (download->response.Succeeded())
        if (auto picture = PictureOf(download->response.body)) entry->img = std::move(picture);
}

} // namespace mb
