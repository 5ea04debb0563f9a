#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextureWidget.h"

#include <memory>

namespace mb {

class UiTexture;

// A developer's screen that shows one picture, such as a rendered travel photo.
class UI_PictureTest : public Component {
public:
    Ref<TextureWidget> texture;
    MB_FIELDS(UI_PictureTest, MB_FIELD(texture))

    // A template without the texture widget ignores the picture.
    void SetTexture(std::shared_ptr<UiTexture> picture);
    void OnClose();
};

// The move-mode bar's own component; the bar is driven by the stage HUD, and these do nothing.
class UI_MoveMode : public Component {
public:
    MB_FIELDS(UI_MoveMode)
    void KeepBuild() {}
    void UIOn_Storage() {}
    void CloseUI() {}
};

} // namespace mb
