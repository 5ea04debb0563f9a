#pragma once
#include "PaceLog.h"
#include "PaceTown.h"
#include "foundation/BigNumber.h"

#include <map>
#include <set>
#include <string>

namespace mb {

class VirtualClock;

// A sensible player: builds whatever the build button offers as soon as it is affordable, grows
// the forest when the field is full, saves up when the next place is only minutes away and
// otherwise spends gold on the cheapest upgrade and energy on the cheapest recipe.
class PacePlayer {
public:
    PacePlayer(PaceTown& town, PaceLog& log, VirtualClock& clock);

    // Plays that long, a second at a time.
    void Play(double seconds);
    // Time passes with the game closed; the next Play starts as a return.
    void Away(double seconds);

    double PlaySeconds() const { return played_; }
    // One line on the town now: places, forest, gold, incomes, levels and recipes.
    std::string Trace(int day) const;

private:
    void Decide();
    bool TryBuild();
    bool TryExtend();
    void Upgrade();
    void UpgradeRest();
    double Worth(const Work& work);
    void LevelRecipes();
    bool SavingForNextPlace() const;
    void NoteAllRegularBuilt();

    PaceTown& town_;
    PaceLog& log_;
    VirtualClock& clock_;
    double played_ = 0;
    bool returning_ = false;
    std::set<int> regularRows_;
    std::set<int> builtRows_;
    // Each work's worth at the level it was worked out for, by record id.
    std::map<int, std::pair<int, double>> worth_;
};

} // namespace mb
