/*
 * Plays the game server inside the process: an address is cut down to a command name, and the name
 * picks the JSON sent back. Answer looks first among the replies stored by SetReply and falls back
 * on DefaultReply, which puts FieldsOf's extras after the protocol field. MountBuiltIn hands Http
 * a handler around one shared instance, and BuiltIn gives out that same instance, so a reply set
 * there shows in the next request.
 */
#include "net/LocalServer.h"

#include "engine/core/Clock.h"
#include "engine/device/Json.h"
#include "net/ServerDate.h"

#include <fmt/format.h>

namespace mb {
namespace {

constexpr long Ok = 200;
constexpr long NotFound = 404;
constexpr std::string_view Source = "source/";
constexpr std::string_view Suffix = ".php";

// Each command's fields beyond "protocol", as a JSON text to append.
std::string FieldsOf(const std::string& name, bool tester) {
    if (name == "req_date")
        return fmt::format(",\"date\":{}", Json::Quote(ServerDate::Format(Clock::Current().UtcNow())));
    if (name == "request_info") return R"(,"event":[{"event":"500","value":"1","name":""}])";
    if (name == "access_reward") return R"(,"user_no":1)";
    if (name == "user_info") return R"(,"block_type":0)";
    if (name == "exists_tester_v2")
        return fmt::format(R"(,"exists":"{}","test_server_url":"")", tester ? 1 : 0);
    if (name == "purchase_inapp" || name == "bottle_get_msg") return R"(,"result":1)";
    if (name == "bottle_arrive") return R"(,"info":[])";
    // A command with no extras still gets a valid reply holding the protocol field alone.
    return {};
}

} // namespace

std::optional<std::string> LocalServer::CommandOf(std::string_view url) {
    size_t scheme = url.find("://");
    size_t pathStart = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    if (pathStart == std::string_view::npos) return std::nullopt;
    std::string_view path = url.substr(pathStart);
    path = path.substr(0, path.find_first_of("?#"));
    while (path.ends_with('/'))
        path.remove_suffix(1);
    // For "//source/req_date.php" the last "source/" is at 2 and the name part is "req_date.php".
    // The suffix holds no slash, so it lies wholly after "source/" and can be cut off below.
    size_t source = path.rfind(Source);
    if (source == std::string_view::npos || !path.ends_with(Suffix)) return std::nullopt;
    // Only slashes may stand before "source/": the base's own and the doubled one.
    if (path.substr(0, source).find_first_not_of('/') != std::string_view::npos) return std::nullopt;
    std::string_view name = path.substr(source + Source.size());
    name.remove_suffix(Suffix.size());
    if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
    return std::string(name);
}

std::string LocalServer::DefaultReply(const std::string& name) const {
    return fmt::format(R"({{"protocol":{}{}}})", Json::Quote(std::string(Source) + name),
                       FieldsOf(name, tester_));
}

mb::HttpResponse LocalServer::Answer(const HttpRequest& request) const {
    std::optional<std::string> name = CommandOf(request.url);
    // The outcome stays Ok because the exchange itself worked; only the status says 404.
    if (!name || request.method != "POST") return {mb::HttpResponse::Outcome::Ok, NotFound, {}, {}};
    if (auto chosen = replies_.find(*name); chosen != replies_.end())
        return {mb::HttpResponse::Outcome::Ok, chosen->second.status, chosen->second.body, {}};
    return {mb::HttpResponse::Outcome::Ok, Ok, DefaultReply(*name), {}};
}

void LocalServer::SetReply(std::string name, std::string body, long status) {
    replies_[std::move(name)] = {std::move(body), status};
}

namespace {

// Kept across restarts of the game in one process, as a real server outlives the app.
std::shared_ptr<LocalServer> builtIn;

} // namespace

void LocalServer::MountBuiltIn(bool tester) {
    // A changed tester flag makes a new server, and replies set on the old one are gone.
    if (!builtIn || builtIn->tester_ != tester) builtIn = std::make_shared<LocalServer>(tester);
    std::shared_ptr<LocalServer> server = builtIn;
    // The handler holds its own share, so the server it answers from lives as long as the mount.
    Http::Mount(Address, [server](const HttpRequest& request) { return server->Answer(request); });
}

LocalServer* LocalServer::BuiltIn() {
    return builtIn.get();
}

} // namespace mb
