/*
 * Simulates a player on a virtual clock. Play moves the clock and the town on second by second and
 * lets Decide spend gold and energy every few steps, while Away only moves the clock and leaves a
 * flag that makes the next Play begin with the town's return. Builds and expansions are reported
 * to the PaceLog with the time and the seconds played so far. Gold, energy and levels live in the
 * DataManager, and the player itself keeps only its play time, the rows it has built and a cache
 * of upgrade values.
 */
#include "PacePlayer.h"

#include "economy/WorkTypes.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "foundation/AssetManager.h"
#include "foundation/UnbiasedTime.h"
#include "state/DataManager.h"

#include <algorithm>
#include <cmath>

namespace mb {
namespace {

constexpr double StepSeconds = 1;
constexpr int DecisionSteps = 5;
// A place this many seconds of income away is worth waiting for.
constexpr double SaveSeconds = 300;
// These caps bound the work of one decision; what is left over waits for the next one, five steps
// later.
constexpr int MostUpgradesAtOnce = 20;
constexpr int MostRecipesAtOnce = 20;
constexpr int MostBuildsAtOnce = 5;
// The share of the gold in hand the player will put into a rest place, which pays in energy.
constexpr float RestShare = 0.1f;

DataManager& Dm() {
    return DataManager::Instance();
}

// a / b as a plain number; the two may lie hundreds of digits apart from a float's range.
double Ratio(BigNumber a, BigNumber b) {
    // Dividing the leading parts and the powers of ten separately keeps huge amounts in range:
    // 5e30 over 2e28 is 2.5 times 10 to the 2nd, or 250. A zero divisor gives 0.
    a = BigNumber::Normalize(a, true);
    b = BigNumber::Normalize(b, true);
    if (b._f == 0) return 0;
    return double(a._f) / double(b._f) * std::pow(10.0, double(a._e - b._e));
}

// Rest places are left out here because UpgradeRest raises them under its own spending limit.
bool Upgradable(const Work& work) {
    switch (work.Type()) {
    case WorkType::Cook:
    case WorkType::Material:
        return work.HasUnit();
    default:
        return false;
    }
}

} // namespace

PacePlayer::PacePlayer(PaceTown& town, PaceLog& log, VirtualClock& clock)
    : town_(town), log_(log), clock_(clock) {
    bool first = true;
    for (const auto& row : AssetManager::Instance().asset_work.list) {
        // The sheet's first row is skipped. Of the others, those with no event type and a cost
        // other than zero are regular, and their number is what the log measures progress against.
        if (std::exchange(first, false)) continue;
        if (row->eventType == 0 && row->cost != 0) regularRows_.insert(row->index);
    }
    log_.NoteRegularRows(int(regularRows_.size()));
}

void PacePlayer::Play(double seconds) {
    if (std::exchange(returning_, false)) town_.Return();
    // A part of a second is played as a whole one, so 2.5 seconds take three steps.
    for (double t = 0; t < seconds; t += StepSeconds) {
        clock_.Advance(TimeSpan::FromSeconds(StepSeconds));
        town_.Step();
        played_ += StepSeconds;
        // played_ runs on across calls, so after a Play of 3 seconds the next decision falls on
        // the second step of the following one.
        if (int(played_) % DecisionSteps == 0) Decide();
    }
}

void PacePlayer::Away(double seconds) {
    clock_.Advance(TimeSpan::FromSeconds(seconds));
    returning_ = true;
}

// Building comes first, as the upgrades would spend the same gold. The forest grows only when the
// builds have left no empty field, and the new room is used at the next decision. Recipes are
// levelled even while saving, since they cost energy and not gold.
void PacePlayer::Decide() {
    for (int i = 0; i < MostBuildsAtOnce && TryBuild(); ++i) {}
    if (!Dm().existEmptyField) TryExtend();
    if (!SavingForNextPlace()) {
        Upgrade();
        UpgradeRest();
    }
    LevelRecipes();
}

bool PacePlayer::TryBuild() {
    if (!Dm().existEmptyField) return false;
    const Entity_Work::Param* row = Dm().CheckBuildWork().buildNow;
    if (!row || !town_.Build(*row)) return false;
    bool regular = regularRows_.contains(row->index);
    // The place count is read after Build, so it includes the new place, as the log expects.
    log_.PlaceBuilt(town_.PlaceCount(), row->index, regular, UnbiasedTime::Instance().Now(), played_);
    if (regular) builtRows_.insert(row->index);
    NoteAllRegularBuilt();
    return true;
}

void PacePlayer::NoteAllRegularBuilt() {
    // Both sets are sorted, which std::includes requires. Once this is true it stays true at later
    // builds, and the log keeps the first time.
    if (std::includes(builtRows_.begin(), builtRows_.end(), regularRows_.begin(), regularRows_.end()))
        log_.AllRegularBuilt(UnbiasedTime::Instance().Now());
}

bool PacePlayer::TryExtend() {
    if (!Dm().IncreaseMapSize(true) || !town_.Extend()) return false;
    log_.Extended(UnbiasedTime::Instance().Now(), played_);
    return true;
}

bool PacePlayer::SavingForNextPlace() const {
    ForestSize::BuildOffer offer = Dm().CheckBuildWork();
    // There is no point in saving for a place that has no field and no way to get one.
    if (!offer.nextAsset || (!Dm().existEmptyField && !Dm().IncreaseMapSize(true))) return false;
    BigNumber gold = Dm().GetGold();
    if (gold >= offer.nextCost) return false;
    // With 4,000 gold, a next cost of 10,000 and an income of 25 a second, the missing 6,000 is
    // under 300 seconds' income of 7,500, so the player saves. At 15 a second it would upgrade
    // instead.
    return offer.nextCost - gold <= Dm().GetAverageGoldIncome() * float(SaveSeconds);
}

// What one more level adds to the dishes, for each gold it costs: the player reads both off the
// place's menu.
double PacePlayer::Worth(const Work& work) {
    const Entity_Work::Param& row = *work._asset;
    int level = work._data->_level;
    auto known = worth_.find(work._data->_id);
    // The stored value holds only for the level it was worked out at, so an upgrade makes it stale
    // and it is computed anew.
    if (known != worth_.end() && known->second.first == level) return known->second.second;
    BigNumber gain = Dm().GetWorkGradeValue(row, level + 1, true) - Dm().GetWorkGradeValue(row, level, true);
    // A level that lifts the value from 120 to 150 for 600 gold is worth 0.05.
    double worth = Ratio(gain, Dm().GetWorkUpgradeCost(row, level));
    worth_[work._data->_id] = {level, worth};
    return worth;
}

void PacePlayer::Upgrade() {
    for (int i = 0; i < MostUpgradesAtOnce; ++i) {
        std::shared_ptr<Work> best;
        double bestWorth = 0;
        for (const std::shared_ptr<Work>& work : town_.Works()) {
            if (!work->_asset || !Upgradable(*work)) continue;
            double worth = Worth(*work);
            if (!best || bestWorth < worth) {
                best = work;
                bestWorth = worth;
            }
        }
        // If the best upgrade is too dear the loop ends, without turning to a cheaper one, so the
        // gold gathers for it.
        if (!best || Dm().GetGold() < Dm().CanUpgradeLevel(*best).price) break;
        if (!Dm().UpgradeWork(*best, false)) break;
    }
    Dm().SaveWorkData();
}

void PacePlayer::UpgradeRest() {
    for (int i = 0; i < MostUpgradesAtOnce; ++i) {
        std::shared_ptr<Work> cheapest;
        BigNumber lowest;
        for (const std::shared_ptr<Work>& work : town_.Works()) {
            if (!work->_asset || work->Type() != WorkType::Rest) continue;
            BigNumber price = Dm().CanUpgradeLevel(*work).price;
            if (!cheapest || price < lowest) {
                cheapest = work;
                lowest = price;
            }
        }
        // A tenth of the gold must cover the price: an upgrade of 500 needs 5,000 in hand.
        if (!cheapest || Dm().GetGold() * RestShare < lowest || !Dm().UpgradeWork(*cheapest, false)) break;
    }
    Dm().SaveWorkData();
}

void PacePlayer::LevelRecipes() {
    // Done before the choice below, so a recipe added here can be levelled in the same call.
    for (const auto& row : AssetManager::Instance().asset_food.list)
        Dm().CheckIsAddRecipe(*row);
    for (int i = 0; i < MostRecipesAtOnce; ++i) {
        const Entity_Food::Param* cheapest = nullptr;
        BigNumber lowest;
        for (const std::shared_ptr<RecipeData>& recipe : Dm().mGameData.ltRecipeData) {
            const Entity_Food::Param* row =
                AssetManager::Instance().asset_food.list.Find(recipe->_assetIndex);
            if (!row) continue;
            BigNumber need = Dm().GetRecipeNeedEnergy(*row, recipe->_level);
            if (!cheapest || need < lowest) {
                cheapest = row;
                lowest = need;
            }
        }
        // The cheapest recipe being out of reach means the others are too, so the loop can stop.
        if (!cheapest || Dm().GetEnergy() < lowest || Dm().AddRecipeData(cheapest) < 1) break;
    }
}

std::string PacePlayer::Trace(int day) const {
    DataManager& dm = Dm();
    int highest = 0, levels = 0, recipes = 0;
    for (const std::shared_ptr<Work>& work : town_.Works()) {
        highest = std::max(highest, work->_data->_level);
        levels += work->_data->_level;
    }
    for (const std::shared_ptr<RecipeData>& recipe : dm.mGameData.ltRecipeData)
        recipes += recipe->_level;
    // Cuts to two decimals without rounding: 1.239 with exponent 7 is shown as 1.23e7.
    auto sci = [](BigNumber n) {
        n = BigNumber::Normalize(n, true);
        return Format("{0}e{1}", int(n._f * 100) / 100.0f, n._e);
    };
    return Format(
        "day {0}: {1} places, forest {2}, gold {3}, {4}/s gold, {5}/s energy, levels {6} (top {7}), "
        "recipe levels {8}",
        day, town_.PlaceCount(), dm.GetMapSize(), sci(dm.GetGold()), sci(dm.GetAverageGoldIncome()),
        sci(dm.GetAverageEnergyIncome()), levels, highest, recipes);
}

} // namespace mb
