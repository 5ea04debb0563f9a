#pragma once
#include <map>
#include <string>

namespace mb {

// The texts of the settings keys. Those of the settings record travel with the town; the others
// stay on this device.
class SaveKey {
public:
    static constexpr const char* Volume_BGM = "vol_bgm";
    static constexpr const char* Volume_SFX = "vol_sfx";
    static constexpr const char* Volume_UI = "vol_ui";
    static constexpr const char* Volume_Cat = "vol_cat";
    static constexpr const char* Vibration = "vibration";
    // Stored under the profile id, "_" and this.
    static constexpr const char* Language_Index = "languageIndex";
    static constexpr const char* Event_SeasonEventRefresh = "seasonEventRefresh";
    static constexpr const char* Event_BestFriendCat = "bestFriendCat";
    static constexpr const char* Permission_Notifications = "permission_Notifications";
    static constexpr const char* Guide_ViewWorkSkinPackage = "ViewWorkSkinPackage";
    static constexpr const char* Guide_ViewBalloonSkinPackage = "ViewBalloonSkinPackage";
    static constexpr const char* Guide_ViewCatGiftInfo = "ViewCatGiftInfo";
    static constexpr const char* Guide_ViewAdsCoinShop = "ViewAdsCoinShop";
    static constexpr const char* Guide_BalloonTouch = "BalloonTouch";
    static constexpr const char* Guide_MonthlyPass = "monthlyEventGuide";
    static constexpr const char* Guide_EventPass = "eventPassGuide";
    static constexpr const char* Guide_SeasonEvent = "seasonEventGuide";
    static constexpr const char* Guide_FurnitureShop = "furnitureShopGuide";
    static constexpr const char* Guide_Butterfly = "butterfly";
    static constexpr const char* Guide_ViewKittyTravel = "ViewKittyTravel";
    static constexpr const char* Unit_CatSortType = "catSortType";
    static constexpr const char* Unit_CatSortDir = "catSortDir";
    static constexpr const char* Unit_StorageSortType = "storSortType";
    static constexpr const char* Unit_StorageSortDir = "storSortDir";
    static constexpr const char* Work_SFX_Format = "sfxOff{0}";

    // The key of a work place's sound switch ("sfxOff12" for work 12), made once per work and kept.
    static const std::string& Work_SFX(int workId);

private:
    static inline std::map<int, std::string> Dic_Work_SFXs;
};

} // namespace mb
