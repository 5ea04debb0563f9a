#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <array>

namespace mb {

class GameObject;
class UIWrapContent;
class UI_Tabs;

// Where the player pays to grow the tower: a larger room, more beds for cats, or a new floor, one
// entry per floor with its state and price.
class UI_TowerExpand : public Component {
public:
    enum class MenuType : int { None = -1, Expand_Area = 0, Add_CatArrange = 1, Expand_Layer = 2 };

    Ref<GameObject> item, titleBlock;
    Ref<UIWrapContent> wrapContent;
    Ref<UI_Tabs> _mainTabs;
    MB_FIELDS(UI_TowerExpand, MB_FIELD(item), MB_FIELD(titleBlock), MB_FIELD(wrapContent),
              MB_FIELD(_mainTabs))

    static constexpr std::array<int, 6> TabSize{0, 780, 390, 260, 195, 156};
    static constexpr int ScrollItemCount = 6;

    MenuType _menuType = MenuType::None;
    int _mainTabCount = 3;

    void OnStartUI();
    void OnCloseUI() {}
    void OnCloseButton();
    void SetMenuType(MenuType type, bool isNoExcute);
    void OnTab();
    void ShowUI(bool refresh);
    void Expand_Target();
    void SetExpandScroll(GameObject& row, int wrapIndex, int realIndex);

protected:
    void Awake() override;

private:
    // The level bought next on this tab: the floor's area or bed level, 0 for a new floor or one
    // with no record.
    int CurrentLevel(int floor) const;
    bool Append(int floor);
};

} // namespace mb
