#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "ui/tower/PropMenus.h"

#include <vector>

namespace mb {

class GameObject;
class Label;
class Sprite;
class UIWrapContent;
class UI_Tabs;

// The tower's prop storage: the props the player owns (and the built-in floor, wall and pattern)
// by kind, five to a row; the chosen one's picture, name and pieces in use against owned, and the
// button that starts placing it on the shown floor.
class UI_TowerStorage : public Component {
public:
    using MenuType = PropMenus::MenuType;

    Ref<GameObject> item;
    Ref<UIWrapContent> wrapContent;
    Ref<UI_Tabs> _mainTabs, _subTabs;
    Ref<Label> _nameText, _haveText, _buildBtnText;
    Ref<Sprite> _buildBtnImg, _picture;
    Ref<GameObject> titleBlock;
    // The extra camera's view over the picture box.
    Ref<GameObject> _pictureView;
    MB_FIELDS(UI_TowerStorage, MB_FIELD(item), MB_FIELD(wrapContent), MB_FIELD(_mainTabs), MB_FIELD(_subTabs),
              MB_FIELD(_nameText), MB_FIELD(_haveText), MB_FIELD(_buildBtnText), MB_FIELD(_buildBtnImg),
              MB_FIELD(_picture), MB_FIELD(titleBlock), MB_FIELD(_pictureView))

    static constexpr int ScrollItemCount = 6;
    static constexpr int TilesPerRow = 5;
    // The extra camera's window: at 350 above the middle, 0.66 of the screen wide, 0.29 high.
    static constexpr int PreviewY = 350;
    static constexpr float PreviewWidth = 0.66f, PreviewHeight = 0.29f;

    MenuType _menuType = MenuType::None;
    PropDetailType _detailType = PropDetailType::None;
    std::vector<PropMenus::Row> _shopList;
    int _selectAssetIndex = -1;
    PropDetailType _selectAssetType = PropDetailType::None;
    int _lastPropDataCount = -1;

    void OnStartUI();
    void OnCloseUI();
    void OnCloseButton();
    void ShowUI(bool refresh);
    void SetMenuType(MenuType type, bool isNoExcute);
    void SetDetailType(PropDetailType detail, bool isNoExcute, bool force);
    void OnTab();
    void OnTabSub();
    void SelectAsset();
    void SetSelectAsset(PropMenus::Row asset, bool contiune);
    void ArrangementAsset();
    void SetPropScroll(GameObject& row, int wrapIndex, int realIndex);

    static bool Lists(PropMenus::Row row);
    static int HaveCount(PropMenus::Row asset);
    // Whether a piece is left to place: the pieces owned against those in use (a room part counts
    // as in use when the shown floor wears it).
    static bool CanArrangement(PropMenus::Row asset, int& haveCount, int& arrangeCount);

protected:
    void Awake() override;

private:
    PropMenus::Row Selected() const;
    void SetAssetInfo(PropMenus::Row asset);
    void SetPropData();
    void InitPropScroll(bool forceSelectChange);
    void SetPropItemData(GameObject& tile, int entry);
};

} // namespace mb
