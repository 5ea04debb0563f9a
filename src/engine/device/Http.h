#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mb {

struct HttpRequest {
    static constexpr double DefaultTimeoutSeconds = 15;
    static constexpr size_t DefaultMaxBytes = 8 * 1024 * 1024;

    std::string method = "GET";
    std::string url;
    std::string body;
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> headers;
    double timeoutSeconds = DefaultTimeoutSeconds;
    // A reply longer than this is dropped and answered TooLarge.
    size_t maxBytes = DefaultMaxBytes;
};

struct HttpResponse {
    enum class Outcome { Ok, BadAddress, Refused, TimedOut, TooLarge, Failed };
    Outcome outcome = Outcome::Ok;
    // The server's status; 0 when no reply came.
    long status = 0;
    std::string body;
    // Why it failed, in a sentence.
    std::string error;
    bool Succeeded() const { return outcome == Outcome::Ok && status >= 200 && status < 300; }
};

// Web calls. A request runs in the background and its answer arrives on the main thread, in the frame's
// input phase (or in Poll). Only http and https are spoken, certificates are verified, and every call
// has a time-out and a size cap. Redirects are followed only on the same host and never from https
// to plain http; a 307 or 308 re-sends the body there, any other turns a post into a bodiless get. An
// in-process handler mounted on an address prefix answers in place of a server, so the built-in game server
// needs no socket.
class Http {
public:
    using Done = std::function<void(const HttpResponse&)>;
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    static void Send(HttpRequest request, Done done);
    static void Get(std::string url, Done done);
    // A form post from name and value pairs, percent-encoded.
    static void PostForm(std::string url, const std::vector<std::pair<std::string, std::string>>& fields,
                         Done done);
    static void PostJson(std::string url, std::string json, Done done);

    // Requests whose address starts with prefix go to handler instead of the network.
    static void Mount(std::string prefix, Handler handler);
    static void Unmount(const std::string& prefix);

    // Delivers every finished answer; the engine calls it once a frame.
    static void Poll();
    static size_t InFlight();
    // Drops every request unanswered.
    static void CancelAll();
    // The body of a form post.
    static std::string FormBody(const std::vector<std::pair<std::string, std::string>>& fields);
    // An address as logs may show it: scheme, host, port and path, never a user, a password, a
    // query or a fragment.
    static std::string ForLog(std::string_view url);
    // Why a request that began at first and stands at from may not follow a redirect to to;
    // empty when it may.
    static std::string RedirectRefusal(std::string_view first, std::string_view from, std::string_view to);
};

} // namespace mb
