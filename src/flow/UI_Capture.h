#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace mb {

class Panel;
class Texture;
class TextureWidget;

// The photo just taken, under a white flash, with its share and save buttons.
class UI_Capture : public Component {
public:
    static constexpr float FlashFadeSpeed = 4;
    // The frame round the photo reaches this far beyond it on each side.
    static constexpr float FrameMargin = 50;
    static constexpr const char* ShareName = "Mossbrook";

    // Keeps the photo, shows it and flashes white.
    void LoadScreenShot(const Texture& texture);
    void OnShareButton();
    void OnSaveButton();
    void OnStartUI();
    void OnCloseUI();
    void OnClickClose();
    // The desktop has no settings page of its own for the game.
    void OpenAppSetting() {}

    Ref<TextureWidget> tex_preview;
    Ref<Panel> whitePanel;
    bool saveComplete = false;
    MB_FIELDS(UI_Capture, MB_FIELD(tex_preview), MB_FIELD(whitePanel))

    const std::vector<uint8_t>& ScreenPixels() const { return screenTex_; }

protected:
    void Awake() override;

private:
    std::vector<uint8_t> screenTex_;
    int width_ = 0, height_ = 0;
};

} // namespace mb
