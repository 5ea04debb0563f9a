#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <array>
#include <memory>
#include <vector>

namespace mb {

class CatRows;
class GameObject;
class Label;
class UIWrapContent;
class UI_Tabs;
struct UnitData;

// Which cats live on which floor of the tower: one tab per floor, the chosen floor's cats against
// what it holds, and every cat with a button to move it in or take it out. A portrait opens the
// cat's details.
class UI_TownCatArrange : public Component {
public:
    Ref<GameObject> item;
    Ref<UIWrapContent> wrapContent;
    Ref<UI_Tabs> tabs;
    Ref<Label> _catCounts;
    Ref<GameObject> titleBlock;
    MB_FIELDS(UI_TownCatArrange, MB_FIELD(item), MB_FIELD(wrapContent), MB_FIELD(tabs), MB_FIELD(_catCounts),
              MB_FIELD(titleBlock))

    // Tab widths by the number of tabs shown.
    static constexpr std::array<int, 6> TabSize{0, 800, 400, 267, 200, 160};
    static constexpr int RowCopies = 7;

    int curSelectFloor = 1;
    int _mainTabCount = 1;
    std::vector<int> unitIndexs;

    void OnStartUI();
    void OnCloseUI();
    void OnCloseButton();
    void OnTab();
    void ShowUI(bool refresh);
    void In_CatTower(int unitIndex);
    void Out_CatTower(int unitIndex);
    void UIOn_MiniRoom(int unitIndex);
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);

    // The list order: the same floor by index; the chosen floor's cats first; then by floor,
    // cats outside the tower (floor 0) before the others.
    static bool SortUnitIndexs(const UnitData& x, const UnitData& y, int chosenFloor);
    void SetUnitIndexs();
    void SetTabIcons();

protected:
    void Awake() override;

private:
    static Routine StartScroll(Ref<UI_TownCatArrange> self, bool keepPlace);
    std::shared_ptr<CatRows> portraits;
    RoutineHandle coPortraits, coList;
};

} // namespace mb
