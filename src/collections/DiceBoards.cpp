/*
 * Reads and writes three counters held as slots of one list in the season event record. The
 * getters and setters first call CheckDiceInfo, which refuses when the dice season is not running
 * and otherwise has the list laid out for three slots. That call must come before the list is
 * indexed. Accepted writes are saved at once.
 */
#include "collections/DiceBoards.h"

#include "collections/BoardSlots.h"
#include "state/DataManager.h"

namespace mb {
namespace {

constexpr size_t Round = 0, Slot = 1, Roll = 2, SlotCount = 3;

EventData& Season() {
    return DataManager::Instance().mGameData.seasonEvent;
}

} // namespace

bool DiceBoards::CheckDiceInfo() {
    EventData& season = Season();
    if (!BoardSlots::IsRunning(season, {DiceSeason})) return false;
    if (BoardSlots::LayOut(season, SlotCount)) DataManager::Instance().SaveSeasonEvent();
    return true;
}

int DiceBoards::GetDiceRound() {
    return CheckDiceInfo() ? Season()._rewardComplete_normal[Round] : 0;
}

int DiceBoards::GetDiceSlotNum() {
    return CheckDiceInfo() ? Season()._rewardComplete_normal[Slot] : 0;
}

int DiceBoards::GetDiceRollNum() {
    return CheckDiceInfo() ? Season()._rewardComplete_normal[Roll] : 0;
}

// A repeat of the stored count passes: with 3 stored, 2 is refused while 3 and 4 are written.
bool DiceBoards::SetDiceRound(int round) {
    if (!CheckDiceInfo() || round < Season()._rewardComplete_normal[Round]) return false;
    Season()._rewardComplete_normal[Round] = round;
    DataManager::Instance().SaveSeasonEvent();
    return true;
}

bool DiceBoards::SetDiceSlotNum(int slot) {
    if (!CheckDiceInfo()) return false;
    Season()._rewardComplete_normal[Slot] = slot;
    DataManager::Instance().SaveSeasonEvent();
    return true;
}

bool DiceBoards::SetDiceRollNum(int roll) {
    if (!CheckDiceInfo()) return false;
    Season()._rewardComplete_normal[Roll] = roll;
    DataManager::Instance().SaveSeasonEvent();
    return true;
}

} // namespace mb
