/*
 * Runs web requests without blocking the game, on curl's multi interface. Send either answers a
 * request at once, from a mounted handler or with a refusal, and queues the answer, or hands it to
 * curl. Poll, run in the engine's Input phase, moves the transfers on, follows the redirects that
 * pass the checks and then calls the callbacks, so Send itself does not call them. The shared
 * state has no lock, so calls must come from one thread.
 */
#include "engine/device/Http.h"

#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/device/Codec.h"

#include <curl/curl.h>
#include <deque>
#include <fmt/format.h>
#include <map>
#include <memory>

namespace mb {
namespace {

using Outcome = HttpResponse::Outcome;
// Five redirects are followed; a sixth fails the request.
constexpr long MaxRedirects = 5;
constexpr const char* AllowedProtocols = "http,https";

// One request from Send to its callback. Curl keeps pointers to this object, its body text and its
// header list, so it lives behind a unique_ptr and must not move while a transfer runs.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    HttpResponse response;
    Http::Done done;
    bool tooLarge = false;
    // Redirects followed so far, and where the first request went.
    long redirects = 0;
    std::string firstUrl;
    ~Transfer() {
        // The handle goes before the header list it points to.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

struct State {
    CURLM* multi = nullptr;
    // Keyed by curl's handle, which is how Poll finds the transfer that a finished message belongs
    // to.
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    // Answers ready to hand over: in-process replies and refusals made before any transfer began.
    std::deque<std::unique_ptr<Transfer>> ready;
    std::vector<std::pair<std::string, Http::Handler>> mounts;
};

State& S() {
    static State state;
    return state;
}

// Curl is started by the first request that needs the network; mounted handlers and refused
// addresses do not reach this.
CURLM* Multi() {
    State& s = S();
    if (!s.multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        s.multi = curl_multi_init();
    }
    return s.multi;
}

// The prefix must be given in lower case, since only the text's letters are lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool IsWebAddress(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // Checked before appending, so the body does not pass the limit: with 90 bytes held and a
    // limit of 100, a chunk of 20 is refused whole, while one of 10 still fits.
    if (transfer->response.body.size() + bytes > transfer->request.maxBytes) {
        transfer->tooLarge = true;
        return 0; // stops the transfer
    }
    transfer->response.body.append(data, bytes);
    return bytes;
}

// Sets every option from the request. It runs again for each redirect, after the handle was reset,
// so an option set elsewhere would be lost on the next hop.
void Configure(Transfer& t) {
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, AllowedProtocols);
    // Redirects are followed by the game itself, which checks each (FollowRedirect).
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    // The certificate must be valid, and the value 2 below also requires it to name the host being
    // asked.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(t.request.timeoutSeconds * 1000));
    // Lets curl give up early when the reply announces its size; Receive covers replies that do
    // not.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.request.maxBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    if (t.request.method == "POST") {
        // Curl does not copy this text, so the body must stay unchanged until the transfer ends.
        // The explicit size lets it hold zero bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.request.body.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t.request.body.size()));
    } else if (t.request.method != "GET") {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, t.request.method.c_str());
    }
    if (!t.request.contentType.empty())
        t.headers = curl_slist_append(t.headers, ("Content-Type: " + t.request.contentType).c_str());
    for (const auto& [name, value] : t.request.headers)
        t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
}

// How curl's result reads to the game.
Outcome OutcomeOf(CURLcode code, const Transfer& t) {
    // Tested first, because a transfer stopped by Receive comes back from curl as a plain write
    // error.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) return Outcome::TooLarge;
    switch (code) {
    case CURLE_OK:
        return Outcome::Ok;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
        return Outcome::Refused;
    case CURLE_OPERATION_TIMEDOUT:
        return Outcome::TimedOut;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return Outcome::BadAddress;
    default:
        return Outcome::Failed;
    }
}

// Fills in the response once curl is done. Ok means only that a reply arrived: a 404 is Ok with
// status 404, so callers must look at the status too.
void Finish(Transfer& t, CURLcode code) {
    t.response.outcome = OutcomeOf(code, t);
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.response.status);
    if (t.response.outcome == Outcome::TooLarge) {
        // A cut-off body is dropped, so the callback does not take part of a reply for the whole.
        t.response.body.clear();
        t.response.error = fmt::format("the reply is longer than {} bytes", t.request.maxBytes);
    } else if (code != CURLE_OK) {
        t.response.error = curl_easy_strerror(code);
    }
}

void Deliver(Transfer& t) {
    if (!t.done) return;
    // An exception from one callback is reported here, so the other answers of the same Poll are
    // still delivered.
    try {
        t.done(t.response);
    } catch (const std::exception& error) {
        Faults::Report("http", Http::ForLog(t.request.url), error.what());
    }
}

// An address's parts as curl reads them; each empty when absent or when the address is no address.
struct AddressParts {
    std::string scheme, host, port, path;
    // The port the address reaches, its scheme's own when it names none.
    std::string Reached() const { return !port.empty() ? port : scheme == "https" ? "443" : "80"; }
    // True also when the address spells out its scheme's default port, such as 443 for https.
    bool OnDefaultPort() const { return Reached() == (scheme == "https" ? "443" : "80"); }
};

AddressParts PartsOf(std::string_view url) {
    AddressParts parts;
    CURLU* handle = curl_url();
    if (!handle) return parts;
    // The flag lets addresses with schemes curl does not support be parsed too, so that a refusal
    // can name where the redirect led.
    if (curl_url_set(handle, CURLUPART_URL, std::string(url).c_str(), CURLU_NON_SUPPORT_SCHEME) ==
        CURLUE_OK) {
        auto take = [&](CURLUPart part, std::string& into, unsigned flags) {
            char* text = nullptr;
            // A part the address lacks gives an error code and leaves its string empty.
            if (curl_url_get(handle, part, &text, flags) == CURLUE_OK && text) into = text;
            curl_free(text);
        };
        take(CURLUPART_SCHEME, parts.scheme, 0);
        take(CURLUPART_HOST, parts.host, 0);
        take(CURLUPART_PORT, parts.port, 0);
        take(CURLUPART_PATH, parts.path, 0);
    }
    curl_url_cleanup(handle);
    return parts;
}

bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// A redirect the checks allow becomes the next request of the same transfer; false when the
// answer stands as it is (no redirect, or one refused, which fails the request).
bool FollowRedirect(Transfer& t, CURLM* multi) {
    char* location = nullptr;
    if (t.response.outcome != Outcome::Ok || !IsRedirect(t.response.status) ||
        curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || !location)
        return false;
    // Copied now, because curl owns the text behind location and the handle is reset further down.
    std::string target = location;
    if (t.redirects >= MaxRedirects) {
        t.response = {
            Outcome::Failed, t.response.status, {}, fmt::format("more than {} redirects", MaxRedirects)};
        return false;
    }
    // Checked against both the first address and the current one, since a chain is judged hop by
    // hop.
    if (std::string refusal = Http::RedirectRefusal(t.firstUrl, t.request.url, target); !refusal.empty()) {
        t.response = {Outcome::Failed, t.response.status, {}, refusal + " was not followed"};
        return false;
    }
    // Only a 307 or 308 asks for the same request again; the others are answered with a get.
    if (t.response.status != 307 && t.response.status != 308 && t.request.method != "GET") {
        t.request.method = "GET";
        t.request.body.clear();
        t.request.contentType.clear();
    }
    t.request.url = target;
    ++t.redirects;
    // The redirect's own body is thrown away and does not count towards the next reply's size
    // limit.
    t.response = {};
    t.tooLarge = false;
    // The reset comes before the list is freed, so the handle does not keep a pointer to freed
    // headers. Poll has already taken the handle off the multi handle, which lets it be added
    // again below.
    curl_easy_reset(t.easy);
    curl_slist_free_all(t.headers);
    t.headers = nullptr;
    Configure(t);
    curl_multi_add_handle(multi, t.easy);
    return true;
}

// An in-process handler answers at once; its reply is handed over with the network's.
bool Answer(Transfer& t) {
    for (const auto& [prefix, handler] : S().mounts) {
        // The first matching prefix in mounting order answers, so of two overlapping prefixes the
        // one mounted earlier wins.
        if (t.request.url.compare(0, prefix.size(), prefix) != 0) continue;
        try {
            t.response = handler(t.request);
        } catch (const std::exception& error) {
            Faults::Report("http handler", t.request.url, error.what());
            // A handler that throws still gives the caller an answer, with outcome Failed and the
            // exception's text.
            t.response = {Outcome::Failed, 0, {}, error.what()};
        }
        return true;
    }
    return false;
}

// Hooks Poll into the engine's frame, and makes a reset drop the pending requests and the mounts.
const bool registered = [] {
    Engine::AddSystem(Engine::Phase::Input, "http", [] { Http::Poll(); });
    Engine::OnReset([] {
        Http::CancelAll();
        S().mounts.clear();
    });
    return true;
}();

} // namespace

void Http::Send(HttpRequest request, Done done) {
    (void)registered;
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    t->done = std::move(done);
    // Handlers are tried before the address check, so a mounted prefix need not be http or https.
    if (Answer(*t)) {
        S().ready.push_back(std::move(t));
        return;
    }
    if (!IsWebAddress(t->request.url)) {
        t->response = {Outcome::BadAddress, 0, {}, "only http and https addresses are allowed"};
        S().ready.push_back(std::move(t));
        return;
    }
    t->firstUrl = t->request.url;
    t->easy = curl_easy_init();
    Configure(*t);
    curl_multi_add_handle(Multi(), t->easy);
    // The key is read while t still holds the transfer: std::move is only a cast, and ownership
    // passes when the assignment runs.
    S().running[t->easy] = std::move(t);
}

void Http::Get(std::string url, Done done) {
    HttpRequest request;
    request.url = std::move(url);
    Send(std::move(request), std::move(done));
}

std::string Http::FormBody(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        // Names and values are escaped before joining, so a value "x&y" under the name a becomes
        // a=x%26y and cannot start a new field.
        body += Codec::PercentEncode(name) + '=' + Codec::PercentEncode(value);
    }
    return body;
}

void Http::PostForm(std::string url, const std::vector<std::pair<std::string, std::string>>& fields,
                    Done done) {
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = FormBody(fields);
    request.contentType = "application/x-www-form-urlencoded";
    Send(std::move(request), std::move(done));
}

void Http::PostJson(std::string url, std::string json, Done done) {
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = std::move(json);
    request.contentType = "application/json";
    Send(std::move(request), std::move(done));
}

void Http::Mount(std::string prefix, Handler handler) {
    // Mounting a prefix again replaces its handler and moves it to the end of the matching order.
    Unmount(prefix);
    S().mounts.emplace_back(std::move(prefix), std::move(handler));
}

void Http::Unmount(const std::string& prefix) {
    std::erase_if(S().mounts, [&](const auto& mount) { return mount.first == prefix; });
}

void Http::Poll() {
    State& s = S();
    std::vector<std::unique_ptr<Transfer>> finished;
    // Takes the answers waiting now; one queued by a callback further down stays for the next
    // Poll.
    while (!s.ready.empty()) {
        finished.push_back(std::move(s.ready.front()));
        s.ready.pop_front();
    }
    if (!s.running.empty()) {
        int active = 0;
        curl_multi_perform(s.multi, &active);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(s.multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = s.running.find(message->easy_handle);
            if (it == s.running.end()) continue;
            // Finish comes before the removal, because the message's data does not outlive
            // curl_multi_remove_handle.
            Finish(*it->second, message->data.result);
            curl_multi_remove_handle(s.multi, message->easy_handle);
            // A followed redirect stays in running under the same handle, so InFlight goes on
            // counting it.
            if (FollowRedirect(*it->second, s.multi)) continue;
            finished.push_back(std::move(it->second));
            s.running.erase(it);
        }
    }
    // Answers are handed over last: a handler may send the next request from inside its answer.
    for (auto& t : finished)
        Deliver(*t);
}

// Gives the reason a redirect may not be followed, or an empty string when it may.
std::string Http::RedirectRefusal(std::string_view first, std::string_view from, std::string_view to) {
    AddressParts start = PartsOf(first), here = PartsOf(from), there = PartsOf(to);
    if (there.scheme != "http" && there.scheme != "https") return "a redirect to " + ForLog(to);
    // Applied at every hop, this keeps a request that began on https on https to the end.
    if (start.scheme == "https" && there.scheme != "https") return "a redirect from https to " + ForLog(to);
    // The same host: on the same port, or moving between the default ports of http and https.
    bool samePort = there.Reached() == here.Reached() || (there.OnDefaultPort() && here.OnDefaultPort());
    // Moving from http to https on default ports passes although 80 and 443 differ; moving from
    // port 8080 to 80 on the same host does not.
    if (there.host != here.host || !samePort) return "a redirect to another host, " + ForLog(to);
    return {};
}

// Leaves out the user, password, query and fragment, which may carry secrets, and keeps scheme,
// host, port and path.
std::string Http::ForLog(std::string_view url) {
    AddressParts parts = PartsOf(url);
    if (parts.scheme.empty() || parts.host.empty()) return "(an address that cannot be read)";
    std::string port = parts.port.empty() ? "" : ":" + parts.port;
    return parts.scheme + "://" + parts.host + port + parts.path;
}

// Counts unfinished transfers and answers still waiting for a Poll.
size_t Http::InFlight() {
    return S().running.size() + S().ready.size();
}

// Drops pending requests without calling their callbacks. The handles leave the multi handle
// first, because clearing the map destroys them.
void Http::CancelAll() {
    State& s = S();
    for (auto& [easy, t] : s.running)
        curl_multi_remove_handle(s.multi, easy);
    s.running.clear();
    s.ready.clear();
}

} // namespace mb
