/*
 * Runs the photo screen: it takes a texture, keeps its own copy of the pixels, shows them under a
 * fading flash, and encodes that copy as PNG for sharing or saving. An empty pixel buffer means
 * there is no photo, and both buttons then do nothing. Opening resets the save flag, loading fills
 * the buffer, and closing empties it again.
 */
#include "flow/UI_Capture.h"

#include "engine/core/ComponentType.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/device/Share.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/UiTexture.h"
#include "flow/GameManager.h"
#include "foundation/Localization.h"
#include "foundation/UnbiasedTime.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/UI_Control.h"

#include <algorithm>

namespace mb {
namespace {

constexpr const char* SavedText = "msg_photoSaved";
constexpr const char* NotSavedText = "msg_photoNotSaved";

// The strings are the names the handlers are registered under, so renaming a method here does not
// rename its entry.
const RegisterComponent<UI_Capture> registration("UI_Capture",
                                                 {{"OnStartUI", &UI_Capture::OnStartUI},
                                                  {"OnCloseUI", &UI_Capture::OnCloseUI},
                                                  {"OnShareButton", &UI_Capture::OnShareButton},
                                                  {"OnSaveButton", &UI_Capture::OnSaveButton},
                                                  {"OnClickClose", &UI_Capture::OnClickClose},
                                                  {"OpenAppSetting", &UI_Capture::OpenAppSetting}});

// A missing object or one without a widget is passed over, so callers can hand in the result of a
// child lookup unchecked.
void Resize(GameObject* object, float width, float height) {
    if (!object) return;
    if (Widget* widget = object->GetComponent<Widget>()) {
        widget->width = width;
        widget->height = height;
    }
}

} // namespace

void UI_Control::UIOn_Capture(const Texture* _tex) {
    if (!_tex) return;
    const Texture& photo = *_tex;
    // The callback holds a reference to the texture, not a copy, so the texture must still exist
    // when the callback runs.
    Open(
        eGUISetID::Capture,
        [&photo](GameObject& screen) {
            if (auto* capture = screen.GetComponent<UI_Capture>()) capture->LoadScreenShot(photo);
        },
        true);
}

// The photo and its frame take the canvas's size, the flash covers it.
void UI_Capture::Awake() {
    const GameManager& manager = GameManager::Instance();
    const float width = float(manager.screenWidth), height = float(manager.screenHeight);
    if (TextureWidget* preview = tex_preview.TryGet()) {
        preview->width = width;
        preview->height = height;
        Resize(preview->gameObject().TryGetChild(0), width + FrameMargin, height + FrameMargin);
    }
    // The size goes to the panel's first child, not to the panel itself.
    if (Panel* flash = whitePanel.TryGet()) Resize(flash->gameObject().TryGetChild(0), width, height);
}

void UI_Capture::OnStartUI() {
    // Allows one successful save per opening. Loading a photo does not touch this flag.
    saveComplete = false;
}

void UI_Capture::OnCloseUI() {
    screenTex_.clear();
    // Clearing alone keeps the capacity; this asks for the memory back. At four bytes a pixel, a
    // 1920 by 1080 photo takes 8,294,400 bytes.
    screenTex_.shrink_to_fit();
    if (TextureWidget* preview = tex_preview.TryGet()) preview->SetTexture(nullptr);
}

void UI_Capture::LoadScreenShot(const Texture& texture) {
    width_ = texture.width();
    height_ = texture.height();
    // Size and pixels are taken together because the PNG encoder later needs all three to agree.
    // After this the buttons no longer depend on the source texture.
    screenTex_ = texture.Pixels();
    if (TextureWidget* preview = tex_preview.TryGet()) {
        auto shown = std::make_shared<UiTexture>(width_, height_, UiTexture::Format::Rgba);
        shown->Pixels() = screenTex_;
        // Comes after the pixels are written, so that the change it reports is the finished
        // picture.
        shown->MarkChanged();
        preview->SetTexture(std::move(shown));
    }
    if (Panel* flash = whitePanel.TryGet()) {
        // Active state and full opacity are restored before each fade, so a later photo flashes
        // just like the first.
        flash->gameObject().SetActive(true);
        flash->alpha = 1;
        GuiHelpers::Instance().FadeOut(*flash, nullptr, {}, FlashFadeSpeed);
    }
}

// The photo goes where the desktop keeps pictures, under the game's name with its hashtag.
void UI_Capture::OnShareButton() {
    if (screenTex_.empty()) return;
    std::string hashtag = Localization::Get(ShareName);
    // A space would end the hashtag, so a localized name such as "Two Words" is shared as
    // "#TwoWords".
    std::erase(hashtag, ' ');
    const std::vector<uint8_t> png = Png::Encode(width_, height_, screenTex_);
    // The length is passed explicitly because PNG data contains zero bytes. The view does not own
    // them, so the encoded vector has to outlive the call.
    Share::Picture(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), ShareName);
    Share::Text("#" + hashtag + "\n");
}

// Kept among the player's pictures under the moment it was taken, so that photos never replace one
// another; saved once however often the button is pressed.
void UI_Capture::OnSaveButton() {
    if (saveComplete || screenTex_.empty()) return;
    // The time is read when the button is pressed. Its colons are replaced because some file
    // systems forbid them in names: 10:15:30 becomes 10-15-30.
    std::string taken = UnbiasedTime::Instance().Now().ToIso();
    std::replace(taken.begin(), taken.end(), ':', '-');
    const std::vector<uint8_t> png = Png::Encode(width_, height_, screenTex_);
    const std::string path =
        Share::Picture(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                       std::string(ShareName) + " " + taken);
    // An empty path means the picture was not stored. The flag then stays false, so the player is
    // told and can press again.
    saveComplete = !path.empty();
    CommonPopupManager::Instance().StartPopup(ePopupType::TOAST,
                                              Localization::Get(saveComplete ? SavedText : NotSavedText));
}

void UI_Capture::OnClickClose() {
    UI_Control::Instance().CloseUI(eGUISetID::Capture);
}

} // namespace mb
