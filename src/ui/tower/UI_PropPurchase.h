#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "foundation/sheets/Entity_TowerProp.h"

namespace mb {

class GameObject;
class Label;
class Sprite;

// The popup that buys one piece of a tower prop for its price: its picture, name and price.
class UI_PropPurchase : public Component {
public:
    Ref<Label> _nameText, _priceText;
    Ref<Sprite> _picture;
    // The extra camera's view over the picture box.
    Ref<GameObject> _pictureView;
    // The window, which pops in as the popup opens; the live view inside it grows with it.
    Ref<GameObject> _info;
    MB_FIELDS(UI_PropPurchase, MB_FIELD(_nameText), MB_FIELD(_priceText), MB_FIELD(_picture),
              MB_FIELD(_pictureView), MB_FIELD(_info))
    // The extra camera's window: at 235 above the middle, 0.66 of the screen wide, 0.3 high.
    static constexpr int PreviewY = 235;
    static constexpr float PreviewWidth = 0.66f, PreviewHeight = 0.3f;

    static constexpr const char* BoughtFormat = "{0}\n\n[c][5599cc]{1}[-][/c]";

    const Entity_TowerProp::Param* _target = nullptr;

    void OnStartUI();
    void OnCloseUI();
    void Buy();
    void Cancel();
    void SetTargetData(const Entity_TowerProp::Param* asset) { _target = asset; }
};

} // namespace mb
