#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "foundation/sheets/Entity_Collection.h"

#include <map>
#include <vector>

namespace mb {

class Label;
class Sprite;
class UIWrapContent;
class UI_Tabs;

// The collections: sets of cats, fish, furniture and equipment. Each set shows which of its items
// are collected, which are new, and the ability it adds to the town once every item is in.
class UI_Collection : public Component {
public:
    Ref<GameObject> item, bt_icon;
    Ref<UIWrapContent> wrapContent;
    Ref<UI_Tabs> tabs;
    MB_FIELDS(UI_Collection, MB_FIELD(item), MB_FIELD(bt_icon), MB_FIELD(wrapContent), MB_FIELD(tabs))

    static constexpr int Kinds = 4;
    static constexpr int Rows = 8;
    // Icons stand from the row's right end leftwards, one span apart.
    static constexpr float IconSpan = -104;

    int slotIndex = 0;
    std::map<int, std::vector<const Entity_Collection::Param*>> dicAssetCollection;

    void OnStartUI();
    void OnCloseUI();
    void ShowUI(bool _isContinue);
    void OnTab();
    void OnClose();
    void CheckNewCollection();
    void SetItemData(GameObject& go, int wrapIndex, int realIndex);
    void UIOnMiniPopup();

    struct Row {
        Ref<GameObject> root, iconArea, newMark;
        Ref<Label> lb_title, lb_ability;
        Ref<Sprite> titleBg, abilityBg, underBg;
    };

protected:
    void Awake() override;

private:
    const std::vector<const Entity_Collection::Param*>& Sets() const;
    Row* RowOf(const GameObject& go);
    GameObject* IconAt(Row& row, int i);
    void DrawIcon(GameObject& icon, int id, bool collected, bool isNew);
    void DrawAbility(Row& row, const Entity_Collection::Param& set, bool complete);
    std::vector<Row> rows;
};

} // namespace mb
