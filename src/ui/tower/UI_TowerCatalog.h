#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "ui/tower/PropMenus.h"

#include <vector>

namespace mb {

class GameObject;
class UIWrapContent;
class UI_Tabs;

// The tower's prop catalogue: the props for sale by kind, three to a row, each with how many the
// player owns against what storage holds and its price, or the full mark. A tile opens the
// purchase popup.
class UI_TowerCatalog : public Component {
public:
    using MenuType = PropMenus::MenuType;

    Ref<GameObject> item;
    Ref<UIWrapContent> wrapContent;
    Ref<UI_Tabs> _mainTabs, _subTabs;
    MB_FIELDS(UI_TowerCatalog, MB_FIELD(item), MB_FIELD(wrapContent), MB_FIELD(_mainTabs), MB_FIELD(_subTabs))

    static constexpr int ScrollItemCount = 5;
    static constexpr int TilesPerRow = 3;

    MenuType _menuType = MenuType::None;
    PropDetailType _detailType = PropDetailType::None;
    std::vector<PropMenus::Row> _shopList;

    void OnStartUI();
    void OnCloseUI() {}
    void OnCloseButton();
    void ShowUI(bool refresh);
    void SetMenuType(MenuType type, bool isNoExcute);
    void SetDetailType(PropDetailType detail, bool isNoExcute, bool force);
    void OnTab();
    void OnTabSub();
    void UIOn_BuyProp();
    void SetPropScroll(GameObject& row, int wrapIndex, int realIndex);

    // Whether the catalogue sells the row: never the built-in rows; a row of an event only once
    // the player has a piece of it; a negative event type never.
    static bool Sells(PropMenus::Row row);
    static int OwnedCount(PropMenus::Row row);

protected:
    void Awake() override;

private:
    void SetPropData();
    void InitPropScroll();
    void SetPropItemData(GameObject& tile, int entry);
};

} // namespace mb
