#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace mb {

class CatRows;
class Sprite;
class UIWrapContent;
class Unit;

// The roster of every cat: a row each with its portrait, name, four slots, skills and hearts, sorted
// by breed, skill grade, hearts or arrival, either way round; the choice is kept on the device. In
// the observatory's pick a row's select button hands its cat to the observatory instead.
class UI_UnitsEquip : public Component {
public:
    enum eSortType { Type = 0, Grade = 1, Heart = 2, ID = 3 };
    static constexpr int RowCopies = 8, Slots = 4;
    static constexpr const char* SortTypeKey = "catSortType";
    static constexpr const char* SortDirKey = "catSortDir";

    Ref<GameObject> item;
    Ref<UIWrapContent> wrapContent;
    Ref<GameObject> icon_skill_og, icon_equip_og;
    Ref<GameObject> tabMark;
    Ref<Sprite> icon_array;
    MB_FIELDS(UI_UnitsEquip, MB_FIELD(item), MB_FIELD(wrapContent), MB_FIELD(icon_skill_og),
              MB_FIELD(icon_equip_og), MB_FIELD(tabMark), MB_FIELD(icon_array))

    int slotIndex = ID;
    int uiType = 0;
    int sortDir = 1;
    int max = 0;
    std::vector<std::shared_ptr<Unit>> units;

    void OnStartUI() { ShowUI(false); }
    void OnCloseUI();
    void OnCloseButton();
    void ShowUI(bool _refresh);
    void OnTab();
    void SetSortDir();
    void SetUIType(int _type) { uiType = _type; }
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);
    void UIOn_MiniRoom();
    void UIOn_Equip();
    void UIOn_SkillInfo();
    void SelectUnit();

    // The cats in the order of a key and a direction.
    static void Sort(std::vector<std::shared_ptr<Unit>>& cats, int key, int dir);

protected:
    void Awake() override;

private:
    static Routine StartScroll(Ref<UI_UnitsEquip> self, bool keepPlace);
    RoutineHandle coList, coPortraits;
    std::shared_ptr<CatRows> portraits;
    int lastMax = -1;
};

} // namespace mb
