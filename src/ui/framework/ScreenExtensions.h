#pragma once
#include <map>
#include <string>

namespace mb {

class Label;
class Sprite;

// The game's small helpers that dress screen parts from the player's state: the event currency's
// large icon, the ad tickets' count, and the languages the options offer. They stand beside
// GameExtensions, which knows no screen colours and no player state.
class ScreenExtensions {
public:
    // Switches an icon that shows the event currency to its large picture, when the atlas has one.
    static void SetEventIcon(Sprite* sprite);
    static void SetAdsTicketText(Label* label, int count, bool setColor);
    static bool IsPossibleLanguage(int languageIndex);

private:
    // Icon name to its large picture, for the icons already switched.
    static inline std::map<std::string, std::string> bigIconDic;
};

} // namespace mb
