// Feeds arbitrary bytes to the game server client as the body of a reply, as a broken or hostile
// server would send it, with the start-up chain and every command's callback waiting. Built with
// MB_FUZZ, libFuzzer drives it; otherwise it replays the files it is given, and with --seed DIR it
// writes a reply of every command, with rewards and orders, to start a corpus from.
#include "../fuzz-common/TearDown.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Http.h"
#include "engine/device/TemporaryFolder.h"
#include "net/LocalServer.h"
#include "net/ServerManager.h"
#include "state/DataManager.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace mb;

namespace {

// Every address the client could be sent to is answered in process, and no answer is ever
// delivered: nothing leaves the machine.
constexpr const char* Base = "http://fuzz.invalid/";
constexpr const char* ReplyUrl = "http://fuzz.invalid//source/fuzz.php/";

bool SetUpOnce() {
    // A folder of this run's own, removed when the process ends, even in the fuzz preset where
    // other statics are never destroyed.
    [[clang::always_destroy]] static const TemporaryFolder folder("mossbrook-fuzz-replies");
    DataFolder::Set(folder.Path());
    for (const char* prefix : {"http", "HTTP", "Http"})
        Http::Mount(prefix, [](const HttpRequest&) { return mb::HttpResponse{}; });
    ServerManager::SetBuiltInUrl(Base);
    DataManager::Instance().ResetAllData();
    return true;
}

// Every command waits for its reply, the chain's steps included.
void Wait(ServerManager& server) {
    server.SetReconnectLogin();
    server.CheckExistsTester({}, "");
    server.GetServerTime();
    server.ReqBottleGetMsg([](EJsonResult, int64_t, int, const std::string&) {});
    server.ReqBottleArrive([](EJsonResult, const std::vector<BottleArriveInfo>&) {});
    server.ReqBottleWriteMsg([](EJsonResult) {}, "");
    server.ReqBottleEval([](EJsonResult) {}, 0, 0, "", "", 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUpOnce();
    (void)ready;
    ServerManager& server = ServerManager::Instance();
    Wait(server);
    server.HttpResponse(ReplyUrl, {mb::HttpResponse::Outcome::Ok, 200, std::string(data, data + size), {}});
    Http::CancelAll();
    // The rewards of one input must not pile up into the next.
    if (DataManager::Instance().mGameData.ltMailData.size() > 1000) DataManager::Instance().ResetAllData();
    Faults::Clear();
    fuzz::TearDownAtExitOnce();
    return 0;
}

#ifndef MB_FUZZING
#include "../fuzz-common/ReplayMain.h"

namespace {

int WriteSeeds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    LocalServer standIn(true);
    const char* names[] = {"req_date",         "request_info",     "access_reward",  "user_info",
                           "exists_tester_v2", "req_log",          "purchase_inapp", "bottle_get_msg",
                           "bottle_arrive",    "bottle_write_msg", "bottle_eval",    "exists_tester"};
    for (const char* name : names)
        std::ofstream(folder / name) << standIn.DefaultReply(name);
    std::ofstream(folder / "rewards")
        << R"({"protocol":"source/access_reward","user_no":3,"user_type":"backup",)"
           R"("access_reward":[{"id":"1","type":"1","index":"3","count":"5"}],)"
           R"("private_reward":[{"type":"1","index":"3","count":"-5"},{"type":"1","index":"9999","count":"-40"},)"
           R"({"type":"1","index":"80003","count":"99"},{"type":"1","index":"10001","count":"30"}]})";
    std::ofstream(folder / "notices")
        << R"({"protocol":"source\/request_info","ver":{"min_ver":"0.0.1","recommend_ver":"0.1.0"},)"
           R"("notice":[{"msg":"Hi%20there","lang_index":"0","begin":"2027/01/01 00:00","end":"2027-02-01T00:00:00Z"}],)"
           R"("event":[{"event":"500","value":"1","name":"x"}],"login_config":[{"title":"firestore","value":"1"}]})";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return mb::fuzz::ReplayOrSeed(argc, argv, [](const char* where) { return WriteSeeds(where); });
}
#endif
