// The driver's `season` lines, for scripts that play a season through in a few minutes:
//   season earn N            the season's currency arrives, as a reward of the season pays it
//   season gifts N           N cat gifts are opened through the gift rules
//   season mission INDEX N   the running mission season's mission counts N of its kind
//   season chapter KIND N    the chapter missions of that kind count N
//   season is INDEX          fails unless that season runs
//   season over              fails while any season runs
//   season taken N           fails unless N of the season's rewards are taken
//   season currency N        fails unless the season's currency held is at least N
//   season empty             fails while any of the season's currency is held
#include "PlayDriver.h"
#include "collections/CatGifts.h"
#include "collections/ChapterBoards.h"
#include "collections/SeasonEvents.h"
#include "collections/SeasonMissions.h"
#include "economy/Rewards.h"
#include "engine/core/Format.h"
#include "foundation/defRewardType.h"

namespace mb {
namespace {

bool Expect(bool held, const std::string& what, std::string& error) {
    if (!held) error = what;
    return held;
}

bool Season(PlayDriver& driver, const PlayLine& line, std::string& error) {
    std::vector<int> numbers;
    for (size_t i = 1; i < line.args.size(); ++i) {
        int value = 0;
        if (!PlayDriver::ReadNumber(line.args[i], value)) {
            error = "season takes a word and whole numbers";
            return false;
        }
        numbers.push_back(value);
    }
    const std::string what = line.args.empty() ? "" : line.args[0];
    const EventData& season = SeasonEvents::Instance().GetSeasonEvent();
    const bool running = SeasonEvents::Instance().IsSeasonEventActive();
    bool ok = true;
    if (what == "earn" && numbers.size() == 1) {
        Rewards::Instance().GetReward(defRewardType::EVENTITEM, numbers[0], false, "", false, false);
    } else if (what == "gifts" && numbers.size() == 1) {
        for (int i = 0; i < numbers[0]; ++i)
            CatGifts::Open();
    } else if (what == "mission" && numbers.size() == 2) {
        SeasonMissions::Instance().AddSeasonMissionValue(defSeasonMissionIndex(numbers[0]), numbers[1]);
    } else if (what == "chapter" && numbers.size() == 2) {
        ChapterBoards::Instance().AddChapterMissionValue(ChapterMissionType(numbers[0]), numbers[1]);
    } else if (what == "is" && numbers.size() == 1) {
        ok = Expect(
            running && season._index == numbers[0],
            Format("season {0} does not run (season {1}, running {2})", numbers[0], season._index, running),
            error);
    } else if (what == "over" && numbers.empty()) {
        ok = Expect(!running, Format("season {0} still runs", season._index), error);
    } else if (what == "taken" && numbers.size() == 1) {
        ok = Expect(int(season._rewardComplete_normal.size()) == numbers[0],
                    Format("{0} rewards taken, not {1}", season._rewardComplete_normal.size(), numbers[0]),
                    error);
    } else if (what == "empty" && numbers.empty()) {
        ok = Expect(season._unlockValue == 0,
                    Format("{0} of the season's currency held", season._unlockValue), error);
    } else if (what == "currency" && numbers.size() == 1) {
        ok = Expect(season._unlockValue >= numbers[0],
                    Format("{0} of the season's currency held, under {1}", season._unlockValue, numbers[0]),
                    error);
    } else {
        error = "season takes earn N, gifts N, mission INDEX N, chapter KIND N, is INDEX, over, taken N or "
                "currency N or empty";
        return false;
    }
    driver.Advance(PlayDriver::Step);
    return ok;
}

struct Registration {
    Registration() { PlayDriver::Register("season", Season); }
} registration;

} // namespace
} // namespace mb
