#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace mb {

class GameObject;
class Label;
class Sprite;
class TextureWidget;
class UI_TownCatArrange;
struct UnitData;

// One cat of the floor list: portrait, name, hearts, and either the button that moves it onto the
// chosen floor or the one that takes it out, with where it lives now.
class WrapContent_TownCatArrange : public Component {
public:
    static constexpr float HeartWidth = 50, HeartHeight = 48;

    int curUnitIndex = -1;

    void SetUp_Parent(UI_TownCatArrange& screen);
    void Update_Content(const UnitData& unitData, int chosenFloor);
    TextureWidget* Portrait() const;

    void UIOn_MiniRoom();
    void ButtonEvent_Select();
    void ButtonEvent_Cancel();

private:
    void Find();
    void Change_ButtonSelect();
    void Change_ButtonCancel(const UnitData& unitData, int chosenFloor);

    Ref<UI_TownCatArrange> parent;
    Ref<TextureWidget> texture_Portrait;
    Ref<Label> label_CatName, label_DiffFloor;
    Ref<Sprite> favorability_Fill;
    Ref<GameObject> button_Select, button_Cancel, sprite_CurFloorIcon;
};

} // namespace mb
