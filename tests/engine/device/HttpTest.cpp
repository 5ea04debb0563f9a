#include "engine/device/Http.h"
#include "engine/core/Faults.h"
#include "engine/device/FreeLoopbackPort.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <optional>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace mb;
using Outcome = HttpResponse::Outcome;

namespace {

constexpr const char* Loopback = "127.0.0.1";

// A real server on a loopback port, run on its own thread for the length of a test.
class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello cats", "text/plain");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(300 * 1024, 'x'), "text/plain");
        });
        server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                std::string chunk(16 * 1024, 'y');
                if (offset >= 300 * 1024) {
                    sink.done();
                    return true;
                }
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server_.Get("/moved",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        // Where a redirected post lands says how it came: its method and body.
        auto landing = [this](const httplib::Request& req, httplib::Response& res) {
            ++landings_;
            res.set_content(req.method + "|" + req.body, "text/plain");
        };
        server_.Get("/landing", landing);
        server_.Post("/landing", landing);
        for (int status : {302, 303, 307, 308})
            server_.Post("/post-" + std::to_string(status),
                         [status](const httplib::Request&, httplib::Response& res) {
                             res.set_redirect("/landing", status);
                         });
        // The same machine under another name is another host.
        server_.Post("/post-away", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("http://localhost:" + std::to_string(port_) + "/landing", 307);
        });
        // One request per connection, so stopping never waits for an idle kept-alive one.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port(Loopback);
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        server_.stop();
        thread_.join();
        Http::CancelAll();
    }

    std::string Url(const std::string& path) const {
        return "http://" + std::string(Loopback) + ":" + std::to_string(port_) + path;
    }

    // Runs frames' worth of polling until the answer arrives.
    static HttpResponse Await(std::optional<HttpResponse>& answer, double seconds = 5) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!answer && std::chrono::steady_clock::now() < end) {
            Http::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(answer.has_value()) << "no answer";
        return answer.value_or(HttpResponse{Outcome::Failed, 0, {}, "no answer"});
    }

    static HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        Http::Send(std::move(request), [&](const HttpResponse& r) { answer = r; });
        return Await(answer);
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> landings_ = 0;
};

// A certificate no authority signed, for a server that should not be believed.
void WriteSelfSignedCertificate(const std::string& certPath, const std::string& keyPath) {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Loopback), -1,
                               -1, 0);
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
    FILE* out = std::fopen(certPath.c_str(), "wb");
    PEM_write_X509(out, cert);
    std::fclose(out);
    out = std::fopen(keyPath.c_str(), "wb");
    PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
    X509_free(cert);
    EVP_PKEY_free(key);
}

HttpRequest Get(std::string url, double timeout = HttpRequest::DefaultTimeoutSeconds,
                size_t maxBytes = HttpRequest::DefaultMaxBytes) {
    HttpRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = timeout;
    request.maxBytes = maxBytes;
    return request;
}

} // namespace

TEST_F(HttpTest, GetAndRedirectSucceed) {
    for (const char* path : {"/hello", "/moved"}) {
        HttpResponse response = Fetch(Get(Url(path)));
        EXPECT_TRUE(response.Succeeded()) << path << ": " << response.error;
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, "hello cats");
    }
}

TEST_F(HttpTest, FormAndJsonPostsArrive) {
    std::optional<HttpResponse> form, json;
    Http::PostForm(Url("/echo"), {{"name", "Miso & Tofu"}, {"level", "3"}},
                   [&](const HttpResponse& r) { form = r; });
    Http::PostJson(Url("/echo"), R"({"cats":2})", [&](const HttpResponse& r) { json = r; });
    EXPECT_EQ(Await(form).body, "application/x-www-form-urlencoded|name=Miso%20%26%20Tofu&level=3");
    EXPECT_EQ(Await(json).body, R"(application/json|{"cats":2})");
}

TEST_F(HttpTest, RefusalTimeOutAndOversizedReplies) {
    int closedPort = mb::test::FreeLoopbackPort();
    struct Case {
        HttpRequest request;
        Outcome outcome;
    };
    const Case cases[] = {
        {Get("http://127.0.0.1:" + std::to_string(closedPort) + "/"), Outcome::Refused},
        {Get(Url("/slow"), 0.3), Outcome::TimedOut},
        {Get(Url("/big"), 5, 100 * 1024), Outcome::TooLarge},
        {Get(Url("/big-chunked"), 5, 100 * 1024), Outcome::TooLarge},
    };
    for (const Case& c : cases) {
        HttpResponse response = Fetch(c.request);
        EXPECT_EQ(response.outcome, c.outcome) << c.request.url << ": " << response.error;
        EXPECT_FALSE(response.Succeeded());
        EXPECT_FALSE(response.error.empty());
        EXPECT_TRUE(response.body.empty());
    }
}

TEST_F(HttpTest, OnlyWebAddressesAreSpoken) {
    for (const char* url :
         {"file:///etc/passwd", "FILE:///etc/hostname", "ftp://127.0.0.1/", "gopher://x", ""}) {
        HttpResponse response = Fetch(Get(url));
        EXPECT_EQ(response.outcome, Outcome::BadAddress) << url;
        EXPECT_TRUE(response.body.empty()) << url;
    }
    // Nor does a redirect lead anywhere else.
    HttpResponse redirected = Fetch(Get(Url("/to-file")));
    EXPECT_FALSE(redirected.Succeeded()) << redirected.status;
    EXPECT_TRUE(redirected.body.empty()) << redirected.body;
}

TEST_F(HttpTest, AnInProcessHandlerStandsForAServer) {
    Http::Mount("local://game/", [](const HttpRequest& request) {
        return HttpResponse{Outcome::Ok, 200, request.method + " " + request.url + " " + request.body, {}};
    });
    std::optional<HttpResponse> answer;
    Http::PostForm("local://game/login", {{"id", "7"}}, [&](const HttpResponse& r) { answer = r; });
    // Answers are handed over on the next poll, never inside the call.
    EXPECT_FALSE(answer.has_value());
    EXPECT_EQ(Await(answer).body, "POST local://game/login id=7");
    Http::Unmount("local://game/");
}

TEST_F(HttpTest, AServerWhoseCertificateNoOneSignedIsNotBelieved) {
    auto folder = std::filesystem::temp_directory_path() / ("mossbrook-tls-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::string cert = (folder / "cert.pem").string(), key = (folder / "key.pem").string();
    WriteSelfSignedCertificate(cert, key);
    httplib::SSLServer tls(cert.c_str(), key.c_str());
    tls.set_keep_alive_max_count(1);
    tls.Get("/secret",
            [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
    int port = tls.bind_to_any_port(Loopback);
    ASSERT_GT(port, 0);
    std::thread serving([&] { tls.listen_after_bind(); });
    while (!tls.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    HttpResponse response = Fetch(Get("https://127.0.0.1:" + std::to_string(port) + "/secret"));
    tls.stop();
    serving.join();
    std::filesystem::remove_all(folder);
    EXPECT_EQ(response.outcome, Outcome::Failed) << response.error;
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpTest, ARedirectedPostKeepsItsBodyOnlyOnTheSameHostAndOnlyWhenAsked) {
    struct Case {
        const char* path;
        bool succeeds;
        const char* landed;
    };
    const Case cases[] = {
        {"/post-307", true, "POST|receipt=R-1"},
        {"/post-308", true, "POST|receipt=R-1"},
        // The others ask for the page, not the post again.
        {"/post-302", true, "GET|"},
        {"/post-303", true, "GET|"},
        {"/post-away", false, nullptr},
    };
    for (const Case& c : cases) {
        landings_ = 0;
        std::optional<HttpResponse> answer;
        Http::PostForm(Url(c.path), {{"receipt", "R-1"}}, [&](const HttpResponse& r) { answer = r; });
        HttpResponse response = Await(answer);
        EXPECT_EQ(response.Succeeded(), c.succeeds) << c.path << ": " << response.error;
        if (c.landed) {
            EXPECT_EQ(response.body, c.landed) << c.path;
        } else {
            EXPECT_EQ(landings_, 0) << c.path << " reached another host";
            EXPECT_NE(response.error.find("another host"), std::string::npos) << response.error;
        }
    }
}

TEST_F(HttpTest, RedirectsNeverLeaveHttpsNorTheHost) {
    struct Case {
        const char* first;
        const char* to;
        bool followed;
    };
    const Case cases[] = {
        {"https://a.example/x", "https://a.example/y", true},
        {"http://a.example/x", "https://a.example/y", true},
        {"https://a.example/x", "http://a.example/y", false},
        {"https://a.example/x", "https://b.example/y", false},
        {"http://a.example:8080/x", "http://a.example:9090/y", false},
        {"http://a.example/x", "file:///etc/passwd", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Http::RedirectRefusal(c.first, c.first, c.to).empty(), c.followed)
            << c.first << " -> " << c.to;
    // Once a request began on https, a later step may not drop it, even from a plain one.
    EXPECT_FALSE(
        Http::RedirectRefusal("https://a.example/", "http://a.example/", "http://a.example/y").empty());
}

TEST_F(HttpTest, LogsShowAnAddressWithoutItsSecrets) {
    struct Case {
        const char* url;
        const char* logged;
    };
    const Case cases[] = {
        {"https://cat:hunter2@server.example/game/source/x.php/?token=abc#top",
         "https://server.example/game/source/x.php/"},
        {"http://server.example:8080/a?b=c", "http://server.example:8080/a"},
        {"mossbrook://open/shop?session=s3cr3t", "mossbrook://open/shop"},
        {"not an address", "(an address that cannot be read)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Http::ForLog(c.url), c.logged) << c.url;

    // A failing callback's fault names the address so.
    const std::string server = "http://cat:hunter2@game.invalid/";
    Http::Mount(server, [](const HttpRequest&) { return HttpResponse{Outcome::Ok, 200, "{}", {}}; });
    Faults::Clear();
    bool called = false;
    Http::Get(server + "x?token=abc", [&](const HttpResponse&) {
        called = true;
        throw std::runtime_error("the callback failed");
    });
    Http::Poll();
    Http::Unmount(server);
    ASSERT_TRUE(called);
    ASSERT_EQ(Faults::Count(), 1u);
    EXPECT_EQ(Faults::Entries()[0].path, "http://game.invalid/x");
    Faults::Clear();
}
