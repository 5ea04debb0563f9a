#include "engine/device/Http.h"

#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/device/Codec.h"

#include <curl/curl.h>
#include <deque>
#include <map>
#include <memory>

namespace mb {
namespace {

using Outcome = HttpResponse::Outcome;
constexpr long MaxRedirects = 5;
constexpr const char* AllowedProtocols = "http,https";

struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    HttpResponse response;
    Http::Done done;
    bool tooLarge = false;
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

struct State {
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    // Answers ready to hand over: in-process replies and refusals made before any transfer began.
    std::deque<std::unique_ptr<Transfer>> ready;
    std::vector<std::pair<std::string, Http::Handler>> mounts;
};

State& S() {
    static State state;
    return state;
}

CURLM* Multi() {
    State& s = S();
    if (!s.multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        s.multi = curl_multi_init();
    }
    return s.multi;
}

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
    if (transfer->response.body.size() + bytes > transfer->request.maxBytes) {
        transfer->tooLarge = true;
        return 0; // stops the transfer
    }
    transfer->response.body.append(data, bytes);
    return bytes;
}

void Configure(Transfer& t) {
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, AllowedProtocols);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(t.request.timeoutSeconds * 1000));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.request.maxBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    if (t.request.method == "POST") {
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

void Finish(Transfer& t, CURLcode code) {
    t.response.outcome = OutcomeOf(code, t);
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.response.status);
    if (t.response.outcome == Outcome::TooLarge) {
        t.response.body.clear();
        t.response.error = fmt::format("the reply is longer than {} bytes", t.request.maxBytes);
    } else if (code != CURLE_OK) {
        t.response.error = curl_easy_strerror(code);
    }
}

void Deliver(Transfer& t) {
    if (!t.done) return;
    try {
        t.done(t.response);
    } catch (const std::exception& error) {
        Faults::Report("http", t.request.url, error.what());
    }
}

// An in-process handler answers at once; its reply is handed over with the network's.
bool Answer(Transfer& t) {
    for (const auto& [prefix, handler] : S().mounts) {
        if (t.request.url.compare(0, prefix.size(), prefix) != 0) continue;
        try {
            t.response = handler(t.request);
        } catch (const std::exception& error) {
            Faults::Report("http handler", t.request.url, error.what());
            t.response = {Outcome::Failed, 0, {}, error.what()};
        }
        return true;
    }
    return false;
}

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
    if (Answer(*t)) {
        S().ready.push_back(std::move(t));
        return;
    }
    if (!IsWebAddress(t->request.url)) {
        t->response = {Outcome::BadAddress, 0, {}, "only http and https addresses are allowed"};
        S().ready.push_back(std::move(t));
        return;
    }
    t->easy = curl_easy_init();
    Configure(*t);
    curl_multi_add_handle(Multi(), t->easy);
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
    Unmount(prefix);
    S().mounts.emplace_back(std::move(prefix), std::move(handler));
}

void Http::Unmount(const std::string& prefix) {
    std::erase_if(S().mounts, [&](const auto& mount) { return mount.first == prefix; });
}

void Http::Poll() {
    State& s = S();
    std::vector<std::unique_ptr<Transfer>> finished;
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
            Finish(*it->second, message->data.result);
            curl_multi_remove_handle(s.multi, message->easy_handle);
            finished.push_back(std::move(it->second));
            s.running.erase(it);
        }
    }
    // Answers are handed over last: a handler may send the next request from inside its answer.
    for (auto& t : finished)
        Deliver(*t);
}

size_t Http::InFlight() {
    return S().running.size() + S().ready.size();
}

void Http::CancelAll() {
    State& s = S();
    for (auto& [easy, t] : s.running)
        curl_multi_remove_handle(s.multi, easy);
    s.running.clear();
    s.ready.clear();
}

} // namespace mb
