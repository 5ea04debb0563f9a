#pragma once
#include <map>
#include <string>

namespace mb {

// Texts and sprite names the screens share: level and count patterns, button faces, and the words
// for a music track and for volume in the current language.
struct ViewStrings {
    // A level as the current language writes it ("lv. 12"), its number grouped as the language groups.
    static constexpr const char* LevelKey = "level";
    static constexpr const char* CatIconSpriteNameFormat = "cat{0}";
    static constexpr const char* SlashFormat = "{0} / {1}";
    static constexpr const char* CountFormat = "x {0}";
    static constexpr const char* Infinity = "infinity";
    static constexpr const char* Btn_Blue = "button_blue";
    static constexpr const char* Btn_Gray = "button_gray";
    static constexpr const char* Btn_Green = "button_green";
    static constexpr const char* Btn_Red = "button_red";
    static constexpr const char* Btn_Yellow = "button_yellow";
    static constexpr const char* Btn_Pink = "button_pink";

    // Made once per level or cat type and kept for the run (the levels' for as long as the language
    // stays): lists redraw them constantly.
    static const std::string& LevelText(int level);
    static const std::string& CatIconSpriteName(int catType);
    static std::string TextTrack();
    static std::string TextVol();

private:
    static std::map<int, std::string>& Dic_LevelTexts();
    static std::map<int, std::string>& Dic_CatIconSpriteNames();
};

} // namespace mb
