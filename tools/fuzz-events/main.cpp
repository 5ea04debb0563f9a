// Feeds arbitrary bytes to the platform layer as an event's text from the platform, as a broken or
// hostile bridge might send it, and hands whatever was queued to a receiver on the next pump.
// Built with MB_FUZZ, libFuzzer drives it; otherwise it replays the files it is given, and with
// --seed DIR it writes the events the platform layer itself writes, to start a corpus from.
#include "../fuzz-common/TearDown.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/device/DataFolder.h"
#include "engine/device/TemporaryFolder.h"
#include "platform/DravellEventSenderImpl.h"
#include "platform/DravellSdkTypes.h"
#include "platform/SdkProvider.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace mb;
using namespace mb::dravell;

namespace {

struct Listener final : Event::DravellEventReceiver {
    void OnDravellUIVisible() override {}
    void OnDravellUIHidden() override {}
    void OnUserStateChange(const DravellSdkState& state) override { (void)SdkStateJson::Write(state); }
};

bool SetUpOnce() {
    // A folder of this run's own, removed when the process ends, even in the fuzz preset where
    // other statics are never destroyed.
    [[clang::always_destroy]] static const TemporaryFolder folder("mossbrook-fuzz-events");
    DataFolder::Set(folder.Path());
    SdkProvider::Prefer(SdkKind::Dummy);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUpOnce();
    (void)ready;
    static Listener listener;
    Event::RegisterEventReceiver(&listener);
    SdkProvider::ReceiveEvent(std::string(reinterpret_cast<const char*>(data), size));
    DravellEventSenderImpl::DispatchEventsToGameApp();
    // An event the receiver could not take stays queued; none may pile up into the next input.
    DravellEventSenderImpl::Reset();
    Faults::Clear();
    fuzz::TearDownAtExitOnce();
    return 0;
}

#ifndef MB_FUZZING
#include "../fuzz-common/ReplayMain.h"

namespace {

DravellProfile Player(const std::string& id) {
    return {id, id, "", {"en", "GB", ""}, id};
}

int WriteSeeds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    DravellSdkState logIn{Player("K2Q4M7Z9T1B3C5D7E9F0G2H4J6"), std::nullopt};
    DravellSdkState change{Player("P0R2S4T6U8V0W2X4Y6Z8A0B2C4"), Player("K2Q4M7Z9T1B3C5D7E9F0G2H4J6")};
    DravellSdkState logOut{std::nullopt, Player("K2Q4M7Z9T1B3C5D7E9F0G2H4J6")};
    std::ofstream(folder / "log-in") << SdkStateJson::WriteEvent(std::string(Event::ON_USER_STATE_CHANGE),
                                                                 SdkStateJson::Write(logIn));
    std::ofstream(folder / "change") << SdkStateJson::WriteEvent(std::string(Event::ON_USER_STATE_CHANGE),
                                                                 SdkStateJson::Write(change));
    std::ofstream(folder / "log-out")
        << SdkStateJson::WriteEvent(std::string(Event::ON_USER_STATE_CHANGE), SdkStateJson::Write(logOut));
    std::ofstream(folder / "visible")
        << SdkStateJson::WriteEvent(std::string(Event::ON_DRAVELL_UI_VISIBLE), "");
    std::ofstream(folder / "hidden") << SdkStateJson::WriteEvent(std::string(Event::ON_DRAVELL_UI_HIDDEN),
                                                                 "");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return mb::fuzz::ReplayOrSeed(argc, argv, [](const char* where) { return WriteSeeds(where); });
}
#endif
