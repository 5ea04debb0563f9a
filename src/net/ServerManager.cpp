#include "net/ServerManager.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/device/Http.h"
#include "foundation/Debug.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace mb {
namespace {

const RegisterComponent<ServerManager> registration("ServerManager");
constexpr const char* ObjectName = "ServerManager";
Ref<ServerManager> instance;
std::string builtInUrl;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The address's path, for log lines that must not carry a query.
std::string PathOf(const std::string& url) {
    size_t scheme = url.find("://");
    size_t path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (path == std::string::npos) return "/";
    return url.substr(path, url.find_first_of("?#", path) - path);
}

std::string Unescaped(std::string protocol) {
    for (size_t at = protocol.find("\\/"); at != std::string::npos; at = protocol.find("\\/", at + 1))
        protocol.replace(at, 2, "/");
    return protocol;
}

} // namespace

ServerManager& ServerManager::Instance() {
    if (ServerManager* alive = instance.TryGet()) return *alive;
    if (ServerManager* found = GameObject::FindObjectOfType<ServerManager>(true)) {
        instance = found;
        return *found;
    }
    GameObject* holder = GameObject::Create(ObjectName);
    GameObject::DontDestroyOnLoad(holder);
    ServerManager* manager = holder->AddComponent<ServerManager>();
    instance = manager;
    return *manager;
}

bool ServerManager::HasInstance() {
    return instance.TryGet() != nullptr;
}

void ServerManager::SetBuiltInUrl(std::string url) {
    builtInUrl = std::move(url);
}

const std::string& ServerManager::SERVER_IP() {
    return builtInUrl;
}

void ServerManager::Awake() {
    instance = this;
    ServerLogPort::Attach(this);
    InstanceEventSwitchPort::Attach(this);
    LoadSettings();
}

void ServerManager::OnDestroy() {
    ServerLogPort::Detach(this);
    InstanceEventSwitchPort::Detach(this);
}

std::string ServerManager::GetServerUrl() const {
    return m_serverUrl.empty() ? builtInUrl : m_serverUrl;
}

bool ServerManager::SetServerUrl(const std::string& url) {
    // A reply names the test server; only a web address may become the base of every later request.
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) return false;
    // A game that speaks https to its server never moves to plain http on a reply's word.
    if (StartsWithNoCase(GetServerUrl(), "https://") && !StartsWithNoCase(url, "https://")) return false;
    m_serverUrl = url;
    return true;
}

void ServerManager::Init() {
    m_delegateRequestInfo = {};
    m_delegateAccessReward = {};
    m_delegateUserInfo = {};
    m_delegateExistTestUser = {};
    m_delegatePurchaseInapp = {};
    m_delegateRequestDate = {};
    m_delegateBottleWriteMsg = {};
    m_delegateBottleGetMsg = {};
    m_delegateBottleEval = {};
    m_delegateBottleArrive = {};
}

void ServerManager::Send(const std::string& command, Fields fields, bool forceUrl) {
    std::string base = forceUrl ? builtInUrl : GetServerUrl();
    std::string url = fmt::format("{0}/{1}.php/", base, command);
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = Http::FormBody(fields);
    request.contentType = ContentType;
    // No 100-continue handshake: an empty Expect header keeps the client from asking for one.
    request.headers = {{"Expect", ""}};
    request.timeoutSeconds = TimeoutSeconds;
    Ref<ServerManager> self = this;
    Http::Send(std::move(request), [self, url](const mb::HttpResponse& response) {
        // A manager gone with the run takes its requests along.
        if (ServerManager* manager = self.TryGet()) manager->HttpResponse(url, response);
    });
}

bool ServerManager::HttpResponse(const std::string& url, const mb::HttpResponse& response) {
    if (!response.Succeeded()) {
        HttpResponseError(url, response.status, response.error);
        isError = true;
        return false;
    }
    isError = false;
    try {
        ServerReply json = ServerReply::Parse(response.body);
        std::string protocol = Unescaped(json.Text("protocol").value_or(""));
        // A code too large for an int stays a failure, never wrapping round to success.
        auto result = static_cast<EJsonResult>(std::clamp<int64_t>(
            json.Number("result"), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        std::string detail = json.Text("result_detail").value_or("");
        if (!detail.empty()) Debug::Log("server detail: ", detail);
        Dispatch(protocol, result, detail, json);
    } catch (const std::exception& error) {
        // The reply's handling ends here; what the chain would have done next does not run.
        Faults::Report("server reply", PathOf(url), error.what());
        return false;
    }
    return true;
}

void ServerManager::HttpResponseError(const std::string& uri, long erorr_code, const std::string& desc) {
    // A phone without network is nothing to report; the log says why for whoever looks.
    Debug::LogWarning(fmt::format("server request {} failed: {} {}", PathOf(uri), erorr_code, desc));
}

void ServerManager::Dispatch(const std::string& protocol, EJsonResult result, const std::string& detail,
                             const ServerReply& json) {
    static const std::pair<const char*, delegateResponseFunc> handlers[] = {
        {PHP_REQUEST_INFO, &ServerManager::OnRequestInfo},
        {PHP_ACCESS_REWARD, &ServerManager::OnAccessReward},
        {PHP_USER_INFO, &ServerManager::OnUserInfo},
        {PHP_EXIST_TESTER_V2, &ServerManager::OnExistTester},
        {PHP_EXIST_TESTER, &ServerManager::OnExistTester},
        {PHP_REQUEST_DATE, &ServerManager::OnRequestDate},
        {PHP_REQUEST_LOG, &ServerManager::OnRequestLog},
        {PHP_PURCHASE_INAPP, &ServerManager::OnPurchaseInapp},
        {PHP_BOTTLE_WRITE_MSG, &ServerManager::OnBottleWriteMsg},
        {PHP_BOTTLE_GET_MSG, &ServerManager::OnBottleGetMsg},
        {PHP_BOTTLE_EVAL, &ServerManager::OnBottleEval},
        {PHP_BOTTLE_ARRIVE, &ServerManager::OnBottleArrive},
    };
    for (const auto& [path, handler] : handlers)
        if (protocol == path) return (this->*handler)(result, detail, json);
}

} // namespace mb
