#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace mb {

class Label;
class ProgressBar;
class Sprite;
class UIWrapContent;
class UI_Tabs;
class Unit;

// The wardrobe of one cat or kitten: the pieces of one slot (hats, outfits, trinkets, friends),
// three to a row, each with its level, its experience towards the next level, whether this cat
// wears it and which cat does. A tap opens the piece's popup, where it is made, raised and worn.
class UI_EquipInven : public Component {
public:
    // The width of one tab when n tabs are shown, by n.
    static constexpr int TabSize[] = {0, 804, 404, 270, 204};
    static constexpr int RowCopies = 5, Columns = 3;

    Ref<GameObject> item;
    Ref<UIWrapContent> wrapContent;
    Ref<GameObject> lb_noItem;
    Ref<UI_Tabs> tabs;
    MB_FIELDS(UI_EquipInven, MB_FIELD(item), MB_FIELD(wrapContent), MB_FIELD(lb_noItem), MB_FIELD(tabs))

    std::shared_ptr<Unit> targetUnit;
    bool isKitty = false;
    int slotIndex = 0;
    int curEquipIndex = 0;
    int tutorialAssetIndex = -1;
    bool continueScroll = true;

    void SetUnit(std::shared_ptr<Unit> _unit, int _slotIndex);
    void OnStartUI();
    void OnCloseUI();
    void ShowUI();
    void OnTab();
    void UIOn_PopupDetail();
    void OnCloseButton();
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);

    // One piece of a row.
    struct Cell {
        Ref<GameObject> root;
        Ref<Sprite> frame, icon, wearer;
        Ref<ProgressBar> gauge;
        Ref<Sprite> gaugeFill;
        Ref<Label> exp, name, level;
        Ref<GameObject> ready;
    };

protected:
    void Awake() override;

private:
    int TabCount() const { return isKitty ? 3 : 4; }
    void JudgeMaxCount();
    void FillCell(Cell& cell, int position);
    std::vector<std::vector<Cell>> rows;
};

} // namespace mb
