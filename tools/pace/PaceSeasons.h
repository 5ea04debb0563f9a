#pragma once
#include "PaceTown.h"
#include "engine/core/DateTime.h"

#include <map>
#include <string>

namespace mb {

// The pace player's habits in the seasons: on each visit it takes the mail, opens a cat's gift
// (three gifts), does the day's missions of the running season once a day (dressing a room and a
// cat, fishing, the jar, the crane, feeding, a balloon, the treasure box), claims what they pay and
// the season pass's free steps, spins the lucky wheel, buys each reward it can pay for, claims a
// full gift board's prize, plays the season's board game with the play points its minutes in the
// game earn, builds and raises the season's work and opens the next chapter, and trades in the
// exchange shop (in a work or chapter season only once the work is at its top or every chapter
// done, saving up for them till then); once a day it is at the game over lunch,
// when the day's push mail brings the season's extra gift. It notes the day each season is done.
class PaceSeasons {
public:
    explicit PaceSeasons(PaceTown& town) : town_(town) {}

    // The season's habits at one visit; the day's refresh runs first when the date changed.
    void Visit();
    // Each season of the calendar the run met: its length and the day the player finished it.
    std::string Table() const;

private:
    struct Season {
        int index = 0, type = 0, days = 0;
        DateTime start;
        double finished = -1;
        std::string name;
    };
    void NewDay();
    void DailyMissions();
    void ClaimMissions();
    void ClaimPassSteps();
    void BuyRewards();
    void ClaimBoardPrize();
    bool GoalReached() const;
    void Exchange();
    void EventWork();
    void Chapters();
    void SpinWheel();
    bool Finished() const;

    PaceTown& town_;
    std::map<int, Season> seasons_;
    int lastDay_ = -1;
    bool missionsToday_ = false;
};

} // namespace mb
