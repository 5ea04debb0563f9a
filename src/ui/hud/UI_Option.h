#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace mb {

class Label;
class Slider;
class UI_Tabs;

// The options of both scene HUDs. The settings tab holds the four volumes and the language list;
// the account tab the player's id, the save to the cloud, the help pages and deleting the town.
// A new language is applied at once and the game reloads in it when the screen closes.
class UI_Option : public Component {
public:
    static constexpr int SettingsTab = 0;
    static constexpr int AccountTab = 1;
    static constexpr int NoTab = -1;
    static constexpr int ButtonsPerRow = 3;
    static constexpr float AccessButtonDelay = 0.5f;

    Ref<Slider> slide_bgm;
    Ref<Slider> slide_sfx;
    Ref<Slider> slide_ui;
    Ref<Slider> slide_cat;
    Ref<Label> lb_version;
    Ref<Label> lb_userID;
    int slotIndex = NoTab;
    Ref<GameObject> set_menu0;
    Ref<GameObject> set_menu1;
    Ref<GameObject> set_terms;
    Ref<GameObject> set_link;
    Ref<GameObject> set_ing;
    Ref<GameObject> set_delete;
    Ref<GameObject> set_faq;
    // The help pages' buttons: the customer-service page, the terms of use and the privacy page.
    Ref<GameObject> bt_support, bt_terms, bt_privacy;
    Ref<UI_Tabs> tabs;
    Ref<GameObject> set_language;
    Ref<GameObject> languageItem;
    MB_FIELDS(UI_Option, MB_FIELD(slide_bgm), MB_FIELD(slide_sfx), MB_FIELD(slide_ui), MB_FIELD(slide_cat),
              MB_FIELD(lb_version), MB_FIELD(lb_userID), MB_FIELD(slotIndex), MB_FIELD(set_menu0),
              MB_FIELD(set_menu1), MB_FIELD(set_terms), MB_FIELD(set_link), MB_FIELD(set_ing),
              MB_FIELD(set_delete), MB_FIELD(set_faq), MB_FIELD(bt_support), MB_FIELD(bt_terms),
              MB_FIELD(bt_privacy), MB_FIELD(tabs), MB_FIELD(set_language), MB_FIELD(languageItem))

    float curDelayTime = 0;
    bool isClosedByChangeProfile = false;
    int oldLanguage = 0;

    bool IsClosedByChangeProfile() const { return isClosedByChangeProfile; }
    void SetClosedByChangeProfile(bool value) { isClosedByChangeProfile = value; }

    void OnStartUI();
    void OnCloseUI();
    void ShowUI();
    void OnTab();
    void OnTab_NoExecute(int _slotIndex);
    void SetLanguage();
    void SetVolume_BGM();
    void SetVolume_SFX();
    void SetVolume_UI();
    void SetVolume_Cat();
    void CloudSave();
    void CopyID();
    // The help pages, each in the browser; a page with no address has no button.
    void OpenTerms1();
    void OpenTerms2();
    void SendSupportMail();
    void UIOn_DeleteAccount();
    void OnClose();

    // The language list's fill: every button shows its language, the current one chosen.
    void RefreshLanguageList();

protected:
    void Awake() override;

private:
    static Routine DelayShowDravellSDKIcon(Ref<UI_Option> screen);
    static Routine ShowAgainNextFrame(Ref<UI_Option> screen, int languageIndex);
    void StoreVolume(const char* key, Ref<Slider> slider, void (*apply)(float));
    void BindSlider(const Ref<Slider>& slider, void (UI_Option::*handler)());
    void ShowSettings();
    void ShowAccount();

    std::vector<Ref<GameObject>> languageButtons_;
    RoutineHandle coDelay_;
    bool filling_ = false;
};

} // namespace mb
