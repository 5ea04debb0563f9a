/*
 * Fills, reads and empties two ball machines kept as lists of ball ids in the shared game data.
 * CheckAndRefreshBall decides whether a machine is due for a refill, and the two refresh methods
 * draw and save the new balls. A slot is simply a position in the list, so a removal shifts the
 * balls behind it. The play count of the event machine is kept beside its balls and decides when
 * it may be refilled.
 */
#include "collections/CraneBalls.h"

#include "collections/EventHudPort.h"
#include "economy/FlowPort.h"
#include "foundation/AssetManager.h"
#include "foundation/Constants.h"
#include "foundation/RandomHelpers.h"
#include "foundation/UnbiasedTime.h"
#include "state/DataManager.h"

namespace mb {
namespace {

constexpr int NormalMachine = 0;
constexpr int PlayDelayMinutes = 1;

GameData& Game() {
    return DataManager::Instance().mGameData;
}

std::vector<int>& Machine(bool eventMode) {
    return eventMode ? Game().ltEventBall : Game().ltBall;
}

// Each ball drawn on its own from the machine's rows, so one ball may come several times.
void Fill(std::vector<int>& machine, int eventType, int count) {
    std::vector<int> candidates;
    for (const Entity_Ball::Param* row : AssetManager::Instance().asset_ball.list)
        if (row->eventType == eventType) candidates.push_back(row->index);
    if (candidates.empty()) return;
    for (int i = 0; i < count; ++i)
        machine.push_back(candidates[size_t(RandomHelpers::GetRandom(int(candidates.size())))]);
}

// Erasing slot 2 of five balls moves the old slot 3 into its place, so slots read earlier are
// stale afterwards. Nothing is saved here.
bool RemoveAt(std::vector<int>& machine, int slot) {
    if (slot < 0 || slot >= int(machine.size())) return false;
    machine.erase(machine.begin() + slot);
    return true;
}

} // namespace

void CraneBalls::RefreshBalls() {
    // Fill appends, so without the clear the old balls would stay and the machine would exceed its
    // size.
    Game().ltBall.clear();
    // A sheet without normal balls leaves the machine empty rather than drawing from nothing.
    Fill(Game().ltBall, NormalMachine, MAX::BALLS);
    DataManager::Instance().SaveBall();
}

void CraneBalls::RefreshEventBalls() {
    DataManager& dm = DataManager::Instance();
    dm.ClearEventBalls();
    const EventData& season = Game().seasonEvent;
    // The season's index picks the rows to draw from; without an active season no balls are added.
    if (season._isActive) Fill(Game().ltEventBall, season._index, MAX::EVENTBALLS);
    dm.SaveEventBall();
}

bool CraneBalls::CheckAndRefreshBall(int& maxBall, bool eventMode) {
    std::vector<int>& machine = Machine(eventMode);
    // Set before the early returns, so a caller that gets false still learns the present count.
    maxBall = int(machine.size());
    if (eventMode) {
        // With three plays and ten balls as the full amounts, three plays and seven balls bring a
        // refill, but two plays and seven balls do not. A full machine is left alone, or each
        // check would redraw its balls.
        if (Game().eventCraneCount != MAX::EVENTCRANE || maxBall == MAX::EVENTBALLS) return false;
        RefreshEventBalls();
    } else {
        if (!machine.empty()) return false;
        RefreshBalls();
    }
    maxBall = int(machine.size());
    // A refill that found no matching rows leaves the machine empty and reports false.
    return maxBall > 0;
}

int CraneBalls::GetBallData(int slot, bool eventMode) const {
    const std::vector<int>& machine = Machine(eventMode);
    return slot < 0 || slot >= int(machine.size()) ? -1 : machine[size_t(slot)];
}

int CraneBalls::GetBallRandIndex() {
    int count = 0;
    // Refills an empty machine before a slot is drawn from its size. The count is needed only as
    // the out parameter.
    CheckAndRefreshBall(count, false);
    return RandomHelpers::GetRandom(int(Game().ltBall.size()));
}

bool CraneBalls::RemoveBall(int slot) {
    return RemoveAt(Game().ltBall, slot);
}

bool CraneBalls::RemoveEventBall(int slot) {
    return RemoveAt(Game().ltEventBall, slot);
}

void CraneBalls::AddEventCraneCount(int count) {
    DataManager& dm = DataManager::Instance();
    Game().eventCraneCount += count;
    // Spending a play passes a negative count, which leaves the added total and the next play time
    // untouched.
    if (count > 0) {
        Game().eventCraneAdd += count;
        Game().nextEventCraneTime = UnbiasedTime::Instance().Now() + TimeSpan::FromMinutes(PlayDelayMinutes);
    }
    dm.SaveEventCraneInfo();
    if (FlowPort::Current().IsStageScene()) EventHudPort::Current().CheckEventCrane();
}

} // namespace mb
