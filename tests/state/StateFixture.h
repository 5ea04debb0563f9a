/*
 * Gives the state tests a whole game to run against: a temporary data folder, a clock that moves
 * only when told to, and recorders in place of the scene, chooser and account deletion ports.
 * SetUp installs the clock and the launch delay before Open starts the engine. Restart closes and
 * reopens on the same folder while the clock and the recorders carry on, so a test sees what a
 * later start finds there. TearDown also fails a test that left entries in Faults.
 */
#pragma once
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Preferences.h"
#include "platform/SdkProvider.h"
#include "platform/desktop/DesktopCloudSaveApi.h"
#include "platform/desktop/DravellSdkDesktopImpl.h"
#include "state/CloudData.h"
#include "state/DataManager.h"
#include "state/ports/AccountDeletionPort.h"
#include "state/ports/GameFlowPort.h"
#include "state/ports/SaveChooserPort.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace mb {

// Fills any saved value with something other than its new value, records field by field.
struct Filler {
    // One counter serves the whole walk and is raised before use, so neighbouring fields get
    // different values; the first int filled is 2 * 7 = 14.
    int seed = 1;
    // Flips the current value, so filling the same record twice brings a bool back to where it
    // was.
    void operator()(bool& v) { v = !v; }
    void operator()(int& v) { v = ++seed * 7; }
    void operator()(int64_t& v) { v = int64_t(++seed) * 1'000'000'007LL; }
    void operator()(float& v) { v = float(++seed) + 0.25f; }
    // The three bytes at the end lie outside ASCII, so a store that mangles such text is noticed.
    void operator()(std::string& v) { v = "name " + std::to_string(++seed) + " \xEC\x95\x88"; }
    void operator()(DateTime& v) { v = DateTime::FromParts(2027, 1, 31).AddSeconds(++seed); }
    void operator()(Vector2Int& v) {
        ++seed;
        v = Vector2Int(seed, -seed);
    }
    void operator()(Vec3& v) { v = Vec3(float(++seed), 0.5f, -2.0f); }
    void operator()(BigNumber& v) {
        ++seed;
        // The first part runs from 1.5 to 5.5 and the second from 6 to 25: seed 7 gives 3.5 and
        // 13.
        v = BigNumber(1.5f + float(seed % 5), 6 + seed % 20);
    }
    template <class E>
        requires std::is_enum_v<E>
    void operator()(E& v) {
        // Yields 1 to 4 and never 0; a seed raised to 8 gives 1.
        v = E(++seed % 4 + 1);
    }
    template <class T>
    void operator()(std::vector<T>& v) {
        // Appends two elements to whatever the list already holds; it does not clear it first.
        for (int i = 0; i < 2; ++i) {
            v.emplace_back();
            (*this)(v.back());
        }
    }
    // vector<bool> hands out proxies instead of bool&, so the template above could not fill its
    // elements; this plain overload is preferred to it.
    void operator()(std::vector<bool>& v) { v = {true, false, true}; }
    template <class V>
    void operator()(std::map<int, V>& v) {
        (*this)(v[++seed]);
    }
    // Two entries, the later one with the lower key, so that a reload must keep their order.
    template <class V>
    void operator()(OrderedMap<int, V>& v) {
        seed += 2;
        (*this)(v[seed]);
        (*this)(v[seed - 1]);
    }
    template <class T>
    void operator()(std::shared_ptr<T>& v) {
        // Points to a new record instead of filling the old one, which other holders of the
        // pointer may still share.
        v = std::make_shared<T>();
        (*this)(*v);
    }
    // Recurses through the fields, so a record with a field of a new type does not compile until
    // Filler has an overload for that type.
    template <class T>
        requires HasFields<T>
    void operator()(T& record) {
        ForEachField(record, [&](std::string_view, auto& field) { (*this)(field); });
    }
};

// The game flow as a test plays it: a game manager in the forest stage.
struct FlowRecorder : GameFlowPort {
    bool stage = true;
    bool tower = false;
    bool pressOn = false;
    bool sleeping = false;
    int userDataErrors = 0;
    std::vector<std::string> moves;
    // MoveScene keeps the callback here without running it, so a test decides when the scene
    // change finishes. A second move replaces the first one's callback.
    std::function<void()> pendingFinish;
    // Negative until SetSoundVolume is called, so a volume of 0 can be told from none set.
    float volume = -1;

    bool IsStageScene() const override { return stage; }
    bool IsTowerScene() const override { return tower; }
    bool IsPressOn() const override { return pressOn; }
    bool IsSleepMode(bool) const override { return sleeping; }
    void SetNeedUserDataErrorRecord() override { ++userDataErrors; }
    void MoveScene(const std::string& name, std::function<void()> finish) override {
        moves.push_back(name);
        pendingFinish = std::move(finish);
    }
    void SetSoundVolume(float v) override { volume = v; }
};

// Plays the player's side: a test reads the counters and makes the choice by calling cloudAction
// or deviceAction. Both are empty until OpenSaveChooser has run, and calling an empty
// std::function throws.
struct ChooserRecorder : SaveChooserPort {
    int opened = 0;
    int closed = 0;
    int closedAll = 0;
    int setAside = 0;
    SaveChoice choice;
    std::function<void()> cloudAction;
    std::function<void()> deviceAction;

    void OpenSaveChooser(const SaveChoice& c, std::function<void()> cloud,
                         std::function<void()> device) override {
        ++opened;
        choice = c;
        cloudAction = std::move(cloud);
        deviceAction = std::move(device);
    }
    void CloseSaveChooser() override { ++closed; }
    void CloseAllUI() override { ++closedAll; }
    void ShowSavesSetAside() override { ++setAside; }
};

struct DeletionRecorder : AccountDeletionPort {
    int shown = 0;
    int failed = 0;
    void ShowMsg() override { ++shown; }
    void ShowFailure() override { ++failed; }
};

inline DataManager& Manager() {
    return DataManager::Instance();
}
inline GameData& Data() {
    return Manager().mGameData;
}
inline const std::string& UserId() {
    return Manager().GetUserID();
}
inline dravell::DesktopCloudSaveApi& Cloud() {
    // The cast to a reference throws std::bad_cast if the current SDK is not the desktop one.
    return dynamic_cast<dravell::DesktopCloudSaveApi&>(dravell::SdkProvider::GetSdk().GetCloudSaveApi());
}

// A fresh data folder with its preferences and desktop platform, a virtual clock, and the game's
// later tiers stood in for by recording ports.
class StateTest : public ::testing::Test {
protected:
    static inline const DateTime Start = DateTime::FromParts(2027, 1, 31, 12);

    void SetUp() override {
        // Process ID and counter together keep test processes running side by side, and tests
        // within one process, out of each other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("mossbrook-state-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_));
        std::filesystem::remove_all(folder_);
        auto clock = std::make_unique<VirtualClock>(Start);
        // The raw pointer has to be taken before the move, which leaves the local unique_ptr null.
        clock_ = clock.get();
        Clock::Install(std::move(clock));
        dravell::DravellSdkDesktopImpl::SetFirstLaunchDelay(0);
        Open();
    }
    void TearDown() override {
        // The game closes while its clock and folder are still in place, and before the fault
        // check, so faults raised on closing count too.
        Close();
        // The delay is a static setting that outlives the fixture, so it is put back for tests
        // that do not use it.
        dravell::DravellSdkDesktopImpl::SetFirstLaunchDelay(
            dravell::DravellSdkDesktopImpl::FirstLaunchLogInSeconds);
        Clock::Reset();
        // Describe is called only when there is a fault, since front() on an empty list is
        // undefined. Clear then lets the next test start from zero.
        EXPECT_EQ(Faults::Count(), 0u)
            << (Faults::Count() ? Faults::Describe(Faults::Entries().front()) : "");
        Faults::Clear();
        std::filesystem::remove_all(folder_);
    }

    // The game closes as the window does and starts again on the same folder.
    void Restart() {
        Close();
        Open();
    }
    void Open() {
        Engine::Reset();
        // The folder must be set before Preferences::Open, or the preferences would be looked for
        // somewhere else.
        DataFolder::Set(folder_.string());
        Preferences::Open();
        Attach();
    }
    void Close() {
        Detach();
        Preferences::Close();
        Engine::Reset();
    }
    void Attach() {
        // The ports get addresses of this fixture's members, so Detach must run before the fixture
        // is destroyed; Close sees to that.
        GameFlowPort::Attach(&flow);
        SaveChooserPort::Attach(&chooser);
        AccountDeletionPort::Attach(&deletion);
    }
    void Detach() {
        GameFlowPort::Detach(&flow);
        SaveChooserPort::Detach(&chooser);
        AccountDeletionPort::Detach(&deletion);
    }

    // Moves the clock without running a frame, so nothing is saved until a test calls for it.
    void Advance(double seconds) { clock_->Advance(TimeSpan::FromSeconds(seconds)); }
    static void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i)
            Engine::Frame(1.0 / 30.0, false);
    }
    // Runs frames until the cloud's answers have arrived.
    static void SettleCloud() {
        // The sleep is real time, which the cloud's work needs and the virtual clock cannot give.
        // After 200 rounds, at least 400 ms, the loop gives up silently and the checks that follow
        // must catch it.
        for (int i = 0; i < 200 && Routines::Count() > 0; ++i) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::string Folder() const { return folder_.string(); }

    FlowRecorder flow;
    // Lives as long as the test, so its counts add up across restarts unless a test resets them.
    ChooserRecorder chooser;
    DeletionRecorder deletion;

private:
    std::filesystem::path folder_;
    // Not owned: the clock belongs to Clock, so this must not be used after Clock::Reset.
    VirtualClock* clock_ = nullptr;
    static inline int counter_ = 0;
};

} // namespace mb
