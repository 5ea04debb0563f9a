/*
 * Drives the options screen: volumes, language choice, account tab and the delayed access button
 * of the SDK. Awake binds the sliders and builds the language buttons, OnStartUI picks a tab and
 * draws it, and slotIndex decides which panel ShowUI fills. A slider change runs its SetVolume
 * method, which goes through StoreVolume to save, display and apply the value; filling_ mutes that
 * path while stored values are being loaded. OnStartUI and OnCloseUI work as a pair: the first
 * notes the language and starts the access button's delay, the second compares the language and
 * undoes the button.
 */
#include "ui/hud/UI_Option.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "flow/AnalyticsEvents.h"
#include "flow/Control.h"
#include "flow/DravellEventHandler.h"
#include "flow/GameManager.h"
#include "flow/HelpPages.h"
#include "flow/SceneFlow.h"
#include "flow/SoundManager.h"
#include "flow/WorldMusic.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "platform/DravellSdk.h"
#include "state/DataManager.h"
#include "state/LocalSave.h"
#include "state/SaveKey.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/OpenContents.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

// Handlers are registered under text names, so renaming a method does not rename its entry;
// whatever refers to the old text has to change along with it.
const RegisterComponent<UI_Option> registration("UI_Option",
                                                {{"OnStartUI", &UI_Option::OnStartUI},
                                                 {"OnCloseUI", &UI_Option::OnCloseUI},
                                                 {"OnTab", &UI_Option::OnTab},
                                                 {"SetLanguage", &UI_Option::SetLanguage},
                                                 {"SetVolume_BGM", &UI_Option::SetVolume_BGM},
                                                 {"SetVolume_SFX", &UI_Option::SetVolume_SFX},
                                                 {"SetVolume_UI", &UI_Option::SetVolume_UI},
                                                 {"SetVolume_Cat", &UI_Option::SetVolume_Cat},
                                                 {"CloudSave", &UI_Option::CloudSave},
                                                 {"CopyID", &UI_Option::CopyID},
                                                 {"OpenTerms1", &UI_Option::OpenTerms1},
                                                 {"OpenTerms2", &UI_Option::OpenTerms2},
                                                 {"SendSupportMail", &UI_Option::SendSupportMail},
                                                 {"UIOn_DeleteAccount", &UI_Option::UIOn_DeleteAccount},
                                                 {"OnClose", &UI_Option::OnClose}});

// The defaults count only while no value is stored under the volume's key.
constexpr float DefaultVolume = 1;
constexpr float DefaultCatVolume = 0.5f;
constexpr const char* SelectedBox = "box_select";
constexpr const char* NormalBox = "box_normal";
constexpr Vec3 DeletePosition{0, -410, 0};
constexpr float LanguageRowHeight = 112;
constexpr float Percent = 100;

void SetActive(const Ref<GameObject>& object, bool on) {
    if (GameObject* o = object.TryGet()) o->SetActive(on);
}

void ApplyMusic(float volume) {
    if (WorldMusic::Exists()) WorldMusic::Instance().SetBgmVolume(volume);
}

// MainUIOff of the HUD sets this same listener volume, scaled down while a screen covers the
// scene, so the later of the two calls decides what is heard.
void ApplyEffects(float volume) {
    AudioListener::SetVolume(volume);
}

void ApplyInterface(float volume) {
    SoundManager::Instance().SetVolume(volume);
}

void ApplyCatVoice(float volume) {
    if (Control* control = Control::Find()) control->SetCatVolume(volume);
}

// Each volume row shows its slider's value as a percentage beside it.
void ShowPercent(const Slider& slider, float value) {
    // The number is looked up by name in the slider's parent, so slider and "value" label must
    // stay in the same row. A value of 0.456 reads "46%"; without a row or label nothing is
    // written.
    GameObject* row = slider.gameObject().parent();
    GameObject* shown = row ? row->Find("value") : nullptr;
    if (auto* label = shown ? shown->GetComponent<Label>() : nullptr)
        label->SetText(std::to_string(math::RoundToInt(value * Percent)) + "%");
}

// Empty when there is no event handler or no current profile; SetLanguage then skips storing the
// choice for a profile.
std::string ProfileLanguageKey() {
    DravellEventHandler* handler = DravellEventHandler::instance();
    if (!handler || !handler->CurState.currentProfile) return {};
    return DravellEventHandler::LanguageKey(handler->CurState.currentProfile->gamerProfileId);
}

} // namespace

void UI_Control::UIOn_Option(int _tabIndex) {
    Open(eGUISetID::Option, [_tabIndex](GameObject& screen) {
        // A negative index such as NoTab leaves the tab to the screen, which falls back to the
        // settings tab in OnStartUI if none was chosen before.
        if (_tabIndex < 0) return;
        if (auto* option = screen.GetComponent<UI_Option>()) option->OnTab_NoExecute(_tabIndex);
    });
}

void UI_Option::Awake() {
    BindSlider(slide_bgm, &UI_Option::SetVolume_BGM);
    BindSlider(slide_sfx, &UI_Option::SetVolume_SFX);
    BindSlider(slide_ui, &UI_Option::SetVolume_UI);
    BindSlider(slide_cat, &UI_Option::SetVolume_Cat);
    GameObject* container = set_language.TryGet();
    GameObject* row = languageItem.TryGet();
    if (container && row) {
        // Rounds up to whole rows: 7 languages give (7 + 2) / 3 = 3 rows, 6 give 2 and none gives
        // 0. The last row may hold more buttons than there are languages left; RefreshLanguageList
        // hides those.
        const int rows = int(OpenContents::OpenLanguage.size() + ButtonsPerRow - 1) / ButtonsPerRow;
        for (int r = 0; r < rows; ++r) {
            GameObject* copy = GameObject::Instantiate(*row, container);
            copy->SetActive(true);
            // Rows go downward from the container's origin: 0, -112, -224 and so on.
            copy->SetLocalPosition(Vec3{0, -float(r) * LanguageRowHeight, 0});
            for (const auto& button : copy->Children())
                languageButtons_.push_back(button.get());
        }
        // The row is only a template. It is hidden after the copying, and its own buttons are not
        // in languageButtons_.
        row->SetActive(false);
    }
    if (Label* version = lb_version.TryGet()) version->SetText("v " + AnalyticsEvents::ClientVersion());
    SetActive(set_faq, false);
    RefreshLanguageList();
}

void UI_Option::BindSlider(const Ref<Slider>& slider, void (UI_Option::*handler)()) {
    Slider* s = slider.TryGet();
    if (!s) return;
    // The callback holds a Ref rather than a bare this, so a change arriving after the screen is
    // gone does nothing. filling_ is tested at the time of the change, which lets ShowSettings
    // move the sliders without saving.
    s->onChange.Add([self = Ref<UI_Option>(this), handler](float) {
        UI_Option* screen = self.TryGet();
        if (screen && !screen->filling_) (screen->*handler)();
    });
}

void UI_Option::RefreshLanguageList() {
    const int current = GameManager::Instance().languageIndex;
    const auto& languages = OpenContents::OpenLanguage;
    for (size_t k = 0; k < languageButtons_.size(); ++k) {
        GameObject* button = languageButtons_[k].TryGet();
        if (!button) continue;
        // Buttons and languages are matched by position, so the k-th button shows languages[k];
        // with 7 languages and 9 buttons, the buttons at 7 and 8 are switched off.
        if (k >= languages.size()) {
            button->SetActive(false);
            continue;
        }
        const int language = languages[k];
        button->SetActive(true);
        // SetLanguage learns the chosen language from this id on the pressed button, so the id has
        // to be the language's index and not the button's position.
        if (auto* helper = button->GetComponent<ButtonHelper>()) helper->id = language;
        if (GameObject* caption = button->TryGetChild(0))
            if (auto* label = caption->GetComponentInChildren<Label>()) {
                // Each language's name in its own font, as its texts will be drawn.
                label->font = GameManager::GetTrueTypeFont(language);
                label->SetText(GameExtensions::LanguageText(language));
            }
        if (auto* box = button->GetComponent<Sprite>())
            box->SetSprite(language == current ? SelectedBox : NormalBox);
    }
}

void UI_Option::OnStartUI() {
    // Kept for OnCloseUI, which reloads only if the language differs from this one.
    oldLanguage = GameManager::Instance().languageIndex;
    // slotIndex is not reset on closing, so a reopened screen keeps its last tab and only the
    // first opening without a chosen tab lands on settings.
    if (slotIndex == NoTab) OnTab_NoExecute(SettingsTab);
    ShowUI();
    DataManager::Instance().SaveActionInvoke();
    // A delay already running is put back to zero instead of starting a second routine, so the
    // access button is shown once, half a second after the latest opening.
    if (coDelay_)
        curDelayTime = 0;
    else
        coDelay_ = StartCoroutine(DelayShowDravellSDKIcon(this), "UI_Option.AccessButton");
}

Routine UI_Option::DelayShowDravellSDKIcon(Ref<UI_Option> screen) {
    while (screen->curDelayTime < AccessButtonDelay) {
        co_await WaitFrame{};
        // Unscaled time keeps the delay going when the game's time scale is zero or slowed.
        screen->curDelayTime += Time::unscaledDeltaTime();
    }
    dravell::DravellSdk::ShowDravellAccessButton();
    // An empty handle means the button has been shown. OnCloseUI relies on that to choose between
    // stopping the delay and hiding the button.
    screen->coDelay_ = {};
}

void UI_Option::ShowUI() {
    // The account tab's dot goes once the tab is drawn; without the stage's HUD there is none.
    if (UI_Stage* hud = UI_Stage::Instance())
        if (UI_Tabs* strip = tabs.TryGet())
            if (GameObject* account = strip->gameObject().TryGetChild(AccountTab))
                hud->SetDotMark(*account, false, 0, 0);
    // An index other than these two draws nothing and leaves both panels as they were.
    if (slotIndex == SettingsTab)
        ShowSettings();
    else if (slotIndex == AccountTab)
        ShowAccount();
}

void UI_Option::ShowSettings() {
    SetActive(set_menu0, true);
    SetActive(set_menu1, false);
    auto set = [](const Ref<Slider>& slider, const char* key, float fallback) {
        Slider* s = slider.TryGet();
        if (!s) return;
        s->SetValue(LocalSave::GetFloat(key, fallback));
        // The percentage is written here because the slider's handler, which normally does it, is
        // muted during the fill. It is taken back from the slider, so the text matches what the
        // slider really holds.
        ShowPercent(*s, s->Value());
    };
    // Showing the stored volumes stores and applies nothing.
    filling_ = true;
    set(slide_bgm, SaveKey::Volume_BGM, DefaultVolume);
    set(slide_sfx, SaveKey::Volume_SFX, DefaultVolume);
    set(slide_ui, SaveKey::Volume_UI, DefaultVolume);
    set(slide_cat, SaveKey::Volume_Cat, DefaultCatVolume);
    filling_ = false;
    // Marks the current language again, as it may have changed since the list was last drawn.
    RefreshLanguageList();
}

void UI_Option::ShowAccount() {
    SetActive(set_menu0, false);
    SetActive(set_menu1, true);
    // Each drawing of the tab puts the save button back and hides the "saving" sign, which is how
    // the state set by CloudSave ends.
    SetActive(set_link, true);
    SetActive(set_ing, false);
    if (Label* id = lb_userID.TryGet()) id->SetText(DataManager::Instance().mGameData.userID);
    if (GameObject* delete_ = set_delete.TryGet()) delete_->SetLocalPosition(DeletePosition);
    SetActive(set_terms, true);
    SetActive(bt_support, HelpPages::HasPage(HelpPages::CustomerService));
    SetActive(bt_terms, HelpPages::HasPage(HelpPages::TermsOfUse));
    SetActive(bt_privacy, HelpPages::HasPage(HelpPages::Privacy));
}

void UI_Option::OnTab() {
    // The strip already holds the pressed tab's index, so it is only copied here; without a strip
    // the current tab is drawn again.
    if (UI_Tabs* bar = tabs.TryGet()) slotIndex = bar->tabIndex;
    ShowUI();
}

// Moves the tab and the strip's mark without drawing the panel; the caller has to see that ShowUI
// follows, as OnStartUI does.
void UI_Option::OnTab_NoExecute(int _slotIndex) {
    slotIndex = _slotIndex;
    if (UI_Tabs* bar = tabs.TryGet()) bar->SetIndex_NoExecute(_slotIndex);
}

void UI_Option::StoreVolume(const char* key, Ref<Slider> slider, void (*apply)(float)) {
    // The slider that is sending the change comes first, and the one passed in is the fallback for
    // a call made outside a slider's event. With neither there is no value, and nothing is stored
    // or applied.
    Slider* s = Slider::current();
    if (!s) s = slider.TryGet();
    if (!s) return;
    const float value = s->Value();
    LocalSave::SetFloat(key, value);
    ShowPercent(*s, value);
    apply(value);
}

void UI_Option::SetVolume_BGM() {
    StoreVolume(SaveKey::Volume_BGM, slide_bgm, ApplyMusic);
}
void UI_Option::SetVolume_SFX() {
    StoreVolume(SaveKey::Volume_SFX, slide_sfx, ApplyEffects);
}
void UI_Option::SetVolume_UI() {
    StoreVolume(SaveKey::Volume_UI, slide_ui, ApplyInterface);
}
void UI_Option::SetVolume_Cat() {
    StoreVolume(SaveKey::Volume_Cat, slide_cat, ApplyCatVoice);
}

void UI_Option::SetLanguage() {
    Button* pressed = Button::current();
    // The language comes from the button being pressed, so a call from anywhere else has no
    // effect.
    if (!pressed) return;
    const int language = ButtonHelper::IdOf(&pressed->gameObject());
    // A negative id names no language, and choosing the current one again would only make the
    // screen blink.
    if (language < 0 || language == GameManager::Instance().languageIndex) return;
    GameManager::Instance().SetLanguage(language);
    // Hidden for a frame, so that every text of the screen is drawn again in the new language.
    gameObject().SetActive(false);
    // GameManager runs the second half later. The Ref is tested there because the screen may have
    // been destroyed in between.
    GameManager::Instance().DoDelayAction(
        "SetLanguage",
        [self = Ref<UI_Option>(this), language] {
            UI_Option* screen = self.TryGet();
            if (!screen) return;
            screen->gameObject().SetActive(true);
            screen->RefreshLanguageList();
            // The choice is also stored under the current profile's own key, if there is one.
            if (std::string key = ProfileLanguageKey(); !key.empty()) Preferences::SetInt(key, language);
        },
        nullptr);
}

void UI_Option::OnCloseUI() {
    // Only the language at closing counts: opened with 2, switched to 5 and back to 2, the screen
    // closes without a reload.
    if (GameManager::Instance().languageIndex != oldLanguage) {
        // The reload reads the town back from its backup, so what is pending is written now, even
        // within a second of the last write.
        DataManager::Instance().SaveBeforeLeaving();
        GameManager::Instance().DoDelayAction(
            "OnCloseUI", [] { GameManager::Instance().MoveScene(SceneFlow::LoadScene); }, nullptr);
    }
    // A new delay routine does not reset the counter itself, so it is cleared here; otherwise the
    // next opening would continue from the old time and show the button too early.
    curDelayTime = 0;
    // Three cases: a delay still running means the button is not up yet, so stopping the routine
    // is enough. A close caused by a profile change leaves the button as it is and uses up the
    // flag, so the next ordinary close hides it again. In the remaining case the button is hidden.
    if (coDelay_) {
        StopCoroutine(coDelay_);
        coDelay_ = {};
    } else if (isClosedByChangeProfile) {
        isClosedByChangeProfile = false;
    } else {
        dravell::DravellSdk::HideDravellAccessButton();
    }
}

// The button gives way to "saving" before the save starts: a save that fails at once redraws the
// tab as it ends, and must find the button to bring back.
void UI_Option::CloudSave() {
    SetActive(set_link, false);
    SetActive(set_ing, true);
    GameManager::Instance().CloudSave(true);
}

void UI_Option::CopyID() {
    Clipboard::Set(DataManager::Instance().mGameData.userID);
    CommonPopupManager::Instance().StartPopup(ePopupType::TOAST, Localization::Get("mas_copy"));
}

void UI_Option::OpenTerms1() {
    GameManager::Instance().OpenPage(HelpPages::TermsOfUse);
}

void UI_Option::OpenTerms2() {
    GameManager::Instance().OpenPage(HelpPages::Privacy);
}

void UI_Option::SendSupportMail() {
    GameManager::Instance().OpenCustomerService();
}

void UI_Option::UIOn_DeleteAccount() {
    UI_Control::Instance().UIOn_DeleteAccount();
}

void UI_Option::OnClose() {
    UI_Control::Instance().CloseUI(eGUISetID::Option, false);
}

} // namespace mb
