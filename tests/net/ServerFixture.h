#pragma once
#include "engine/core/Clock.h"
#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/Scene.h"
#include "engine/device/Codec.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Http.h"
#include "foundation/Localization.h"
#include "foundation/PopupPort.h"
#include "foundation/UnbiasedTime.h"
#include "net/LocalServer.h"
#include "net/ServerManager.h"
#include "state/CloudData.h"
#include "state/DataManager.h"
#include "support/TempFolder.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <httplib.h>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace mb::test {

// A request as the server saw it.
struct Received {
    std::string name;
    std::string path;
    std::string contentType;
    std::string expect;
    std::vector<std::pair<std::string, std::string>> fields;

    std::string Field(const std::string& key) const {
        for (const auto& [name, value] : fields)
            if (name == key) return value;
        return "<none>";
    }
};

// The stand-in game server's handler behind a real HTTP server on a loopback port, answering on its
// own thread, with replies the test chooses and a delay per command when a slow server is wanted.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Post(R"(/+source/[A-Za-z0-9_]+\.php/?)",
                     [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); });
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }

    // The base address, ending with "/" as the built-in one does.
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    void SetReply(const std::string& name, const std::string& body, long status = 200) {
        std::lock_guard lock(mutex_);
        standIn_.SetReply(name, body, status);
    }
    // The reply of a successful command: "protocol" and the given fields.
    void SetFields(const std::string& name, const std::string& fields) {
        SetReply(name, "{\"protocol\":\"source/" + name + "\"" + (fields.empty() ? "" : "," + fields) + "}");
    }
    void SetDelay(const std::string& name, int milliseconds) {
        std::lock_guard lock(mutex_);
        delays_[name] = milliseconds;
    }
    std::vector<Received> Requests() const {
        std::lock_guard lock(mutex_);
        return received_;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Received& r : Requests())
            names.push_back(r.name);
        return names;
    }
    int Count(const std::string& name) const {
        int count = 0;
        for (const Received& r : Requests())
            count += r.name == name;
        return count;
    }

private:
    void Answer(const httplib::Request& req, httplib::Response& res) {
        Received seen;
        seen.path = req.path;
        seen.contentType = req.get_header_value("Content-Type");
        seen.expect = req.get_header_value("Expect");
        seen.fields = Fields(req.body);
        HttpRequest request;
        request.method = "POST";
        request.url = "http://127.0.0.1" + req.path;
        request.body = req.body;
        seen.name = LocalServer::CommandOf(request.url).value_or("");
        mb::HttpResponse answer;
        int delay = 0;
        {
            std::lock_guard lock(mutex_);
            received_.push_back(seen);
            answer = standIn_.Answer(request);
            delay = delays_.count(seen.name) ? delays_[seen.name] : 0;
        }
        if (delay) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        res.status = int(answer.status);
        res.set_content(answer.body, "application/json");
    }
    static std::vector<std::pair<std::string, std::string>> Fields(const std::string& body) {
        std::vector<std::pair<std::string, std::string>> fields;
        size_t start = 0;
        while (!body.empty() && start <= body.size()) {
            size_t end = std::min(body.find('&', start), body.size());
            std::string piece = body.substr(start, end - start);
            size_t eq = piece.find('=');
            fields.emplace_back(Codec::PercentDecode(piece.substr(0, eq)),
                                eq == std::string::npos ? "" : Codec::PercentDecode(piece.substr(eq + 1)));
            start = end + 1;
        }
        return fields;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    LocalServer standIn_;
    std::map<std::string, int> delays_;
    std::vector<Received> received_;
};

// The popups the rules raise, heard instead of shown (the fixtures hold no popup templates), for as
// long as it lives; the popup manager's port comes back after it.
class HeardPopups : public PopupPort {
public:
    HeardPopups() : previous_(PopupPort::IsAttached() ? &PopupPort::Current() : nullptr) { Attach(this); }
    ~HeardPopups() override {
        Detach(this);
        if (previous_) Attach(previous_);
    }
    void Confirm(const std::string& text, const std::string&) override { confirms.push_back(text); }

    std::vector<std::string> confirms;

private:
    PopupPort* previous_;
};

// A fresh engine and player state on the small sheets of tests/net/fixtures, the game clock on a
// virtual date, and the server client pointed at a loopback server as --server points it.
class ServerTest : public ::testing::Test {
protected:
    static std::string FixtureRoot() {
        return (std::filesystem::path(Content::ShippedRoot()).parent_path() / "tests/net/fixtures").string();
    }
    void SetUp() override {
        previous_ = Content::Root();
        Content::SetRoot(FixtureRoot());
        folder_ = MakeTempFolder("mossbrook-net");
        DataFolder::Set(folder_);
        Engine::Reset();
        Faults::Clear();
        auto clock = std::make_unique<VirtualClock>(Start);
        clock_ = clock.get();
        Clock::Install(std::move(clock));
        Localization::SetLanguageIndex(0);
        DataManager::Instance().ResetAllData();
        GameData& game = DataManager::Instance().mGameData;
        game.userID = "cat-42";
        ForEachField(game,
                     [&](std::string_view key, auto& value) { CloudData::SlotData().Save(key, value); });
        ServerManager::SetBuiltInUrl(server_.Base());
    }
    void TearDown() override {
        FailOnFaults();
        Engine::Reset();
        Clock::Reset();
        Content::SetRoot(previous_);
        Faults::Clear();
        RemoveTempFolder(folder_);
    }

    static ServerManager& server() { return ServerManager::Instance(); }
    static DataManager& dm() { return DataManager::Instance(); }
    static GameData& game() { return dm().mGameData; }

    // Runs frames until the test holds or a few seconds of real time pass.
    static bool FramesUntil(const std::function<bool()>& test, double seconds = 10) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!test()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Engine::Frame(1.0 / 30.0, false);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Runs frames until every request sent has its answer.
    static void Settle() {
        EXPECT_TRUE(FramesUntil([] { return Http::InFlight() == 0; })) << "a request never came back";
        Engine::Frame(1.0 / 30.0, false);
    }
    static void Enter(const std::string& scene) {
        SceneManager::LoadScene(scene);
        Engine::Frame(1.0 / 30.0, false);
    }
    // The faults of a reply that was refused, taken off the log; the count is returned.
    static size_t TakeFaults() {
        size_t count = Faults::Count();
        Faults::Clear();
        return count;
    }
    static std::string Slot() {
        Bytes bytes = CloudData::SlotData().MakeSlotDataToByte(DateTime{1});
        return std::string(bytes.begin(), bytes.end());
    }

    static inline const DateTime Start = DateTime::FromParts(2027, 1, 31, 12);
    LoopbackServer server_;
    VirtualClock* clock_ = nullptr;
    std::string previous_;
    std::string folder_;
};

} // namespace mb::test
