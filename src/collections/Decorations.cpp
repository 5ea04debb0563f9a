/*
 * Keeps the player's lamps, themes and music tracks as lists of ids in the game data shared
 * through DataManager. The add methods first look for the id, so a repeat changes and saves
 * nothing; a new id is appended and its list saved. Ownership of a track is looked up under both
 * signs.
 */
#include "collections/Decorations.h"

#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

GameData& Game() {
    return DataManager::Instance().mGameData;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

void Decorations::AddLamp(int id) {
    if (Contains(Game().ltLampList, id)) return;
    Game().ltLampList.push_back(id);
    DataManager::Instance().SaveLampList();
}

int Decorations::GetLampType() const {
    return Game().lampType;
}

bool Decorations::AddTheme(int id) {
    if (Contains(Game().ltThemeList, id)) return false;
    Game().ltThemeList.push_back(id);
    DataManager::Instance().SaveThemeList();
    return true;
}

int Decorations::GetThemeType() const {
    return Game().themeType;
}

int Decorations::IsPossessBgm(int id) const {
    if (Contains(Game().ltPlayList, id)) return id;
    if (Contains(Game().ltPlayList, -id)) return -id;
    return 0;
}

bool Decorations::AddBgm(int id) {
    if (IsPossessBgm(id) != 0) return false;
    Game().ltPlayList.push_back(id);
    DataManager::Instance().SaveBgmList();
    return true;
}

// The switched track moves to the end: switching 3 in {3, -5, 7} leaves {-5, 7, -3} and returns
// -3.
int Decorations::CheckPlayBgm(int value) {
    std::vector<int>& list = Game().ltPlayList;
    auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return 0;
    list.erase(it);
    list.push_back(-value);
    return -value;
}

} // namespace mb
