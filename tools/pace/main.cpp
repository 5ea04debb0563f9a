// mossbrook-pace: a sensible player on the game's own rules and sheets, with nothing drawn. It plays
// 30 minutes at first and then three visits of 10 minutes a day, and prints when each milestone
// falls beside its target. With --data-dir the town it leaves there opens in the game (or the play
// driver) at the driver's starting date, where the run ends.
#include "PaceLog.h"
#include "PacePlayer.h"
#include "PaceSeasons.h"
#include "PaceTown.h"

#include "app/GameOptions.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/Random.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Preferences.h"
#include "engine/device/TemporaryFolder.h"
#include "foundation/UnbiasedTime.h"
#include "platform/desktop/DravellSdkDesktopImpl.h"
#include "state/CloudData.h"
#include "state/DataManager.h"
#include "state/ports/GameFlowPort.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

using namespace mb;

namespace {

constexpr double FirstSessionSeconds = 30 * 60;
constexpr double VisitSeconds = 10 * 60;
// The three visits of a day, as hours after the previous day's mark; the last ends on the mark.
constexpr double VisitStartHours[] = {6, 11, 23 + 50.0 / 60};
constexpr int MostLoadFrames = 600;
constexpr double FrameSeconds = 1.0 / 30.0;
// The calendar year the seasons are played through.
constexpr const char* SeasonYearStart = "2027-01-01T00:00:00Z";
constexpr int SeasonYearDays = 367;

// The game as the saving rules see it: in the forest, awake.
struct InTheForest : GameFlowPort {
    bool IsStageScene() const override { return true; }
};

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Engine::Frame(FrameSeconds, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Loads the town in the folder, or begins a new one, as the game's start does.
bool LoadTown() {
    CloudData::LoadGameData();
    for (int i = 0; i < MostLoadFrames && !DataManager::Instance().loadDataComplete; ++i)
        RunFrames(1);
    UnbiasedTime::Instance().thisIsServerTime = true;
    return DataManager::Instance().loadDataComplete;
}

// Writes the town where the game looks first at its next start, and lets the writes finish.
void LeaveTown() {
    DataManager::Instance().SaveBeforeLeaving();
    for (int i = 0; i < MostLoadFrames && Routines::Count() > 0; ++i)
        RunFrames(1);
}

void PlayDays(PacePlayer& player, int days, DateTime start, bool trace, PaceSeasons* seasons) {
    player.Play(FirstSessionSeconds);
    if (trace) std::printf("%s\n", player.Trace(0).c_str());
    for (int day = 1; day <= days; ++day) {
        DateTime mark = start.AddSeconds(double(day - 1) * 86400);
        for (double hours : VisitStartHours) {
            DateTime visit = mark.AddSeconds(hours * 3600);
            player.Away((visit - UnbiasedTime::Instance().Now()).TotalSeconds());
            player.Play(VisitSeconds);
            if (seasons) seasons->Visit();
        }
        if (trace) std::printf("%s\n", player.Trace(day).c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    // Ctrl+C and SIGTERM end the run, the window library's handlers notwithstanding, and take the
    // run's temporary folders with it.
    TemporaryFolder::EndOnSignal();
    CLI::App app{"mossbrook-pace: plays the game's rules for days and prints its milestones"};
    int days = 120;
    std::string dataDir;
    bool trace = false;
    bool seasons = false;
    app.add_option("--days", days, "Days to play after the first half hour")->check(CLI::Range(1, 3650));
    app.add_option("--data-dir", dataDir, "Leave the town in this data folder");
    app.add_flag("--trace", trace, "A line a day: places, forest, gold, incomes, levels");
    app.add_flag("--seasons", seasons,
                 "Plays on through a calendar year of seasons after the days and prints when each is done");
    CLI11_PARSE(app, argc, argv);

    const auto wallStart = std::chrono::steady_clock::now();
    // With the seasons the run goes on through the driver's year, after the days that grow the town.
    const DateTime end =
        seasons ? *DateTime::ParseIso(SeasonYearStart) : *DateTime::ParseIso(HeadlessStartDate);
    // The last visit ends on the driver's date.
    const DateTime start = end.AddSeconds(-double(days) * 86400);
    // Without a folder named, the town is played in one of this run's own, gone at the end.
    std::optional<TemporaryFolder> fresh;
    if (dataDir.empty()) fresh.emplace("mossbrook-pace");
    std::filesystem::path folder =
        fresh ? std::filesystem::path(fresh->Path()) : std::filesystem::path(dataDir);
    if (folder.empty()) {
        std::fprintf(stderr, "mossbrook-pace: cannot make a temporary data folder\n");
        return 1;
    }
    DataFolder::Set(folder.string());
    auto owned = std::make_unique<VirtualClock>(start);
    VirtualClock& clock = *owned;
    Clock::Install(std::move(owned));
    dravell::DravellSdkDesktopImpl::SetFirstLaunchDelay(0);
    Engine::Reset();
    Random::Seed(1);
    Preferences::Open();
    InTheForest forest;
    GameFlowPort::Attach(&forest);
    if (!LoadTown()) {
        std::fprintf(stderr, "mossbrook-pace: the town in %s did not load\n", folder.string().c_str());
        return 1;
    }
    int result = 0;
    {
        PaceTown town;
        town.Open();
        PaceLog log(UnbiasedTime::Instance().Now());
        PacePlayer player(town, log, clock);
        PlayDays(player, days, UnbiasedTime::Instance().Now(), trace, nullptr);
        PaceSeasons year(town);
        if (seasons) PlayDays(player, SeasonYearDays, UnbiasedTime::Instance().Now(), false, &year);
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::printf("%s", log.Table(days, wall).c_str());
        if (seasons) std::printf("\n%s", year.Table().c_str());
        if (!dataDir.empty()) LeaveTown();
        for (const Faults::Entry& entry : Faults::Entries()) {
            std::fprintf(stderr, "fault: %s\n", Faults::Describe(entry).c_str());
            result = 1;
        }
    }
    GameFlowPort::Detach(&forest);
    Preferences::Close();
    Engine::Reset();
    return result;
}
