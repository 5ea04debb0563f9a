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
class Work;

// The cat lodge: the cats that have no work place, sorted like the roster, each sent to work through
// the job swap; after them one slot that takes in a new cat and one locked slot, never more rows than
// the lodge holds. The first new cat is free, every later one costs the lodge's gem price.
class UI_UnitStorage : public Component {
public:
    enum eSortType { Type = 0, Grade = 1, Heart = 2, ID = 3 };
    static constexpr int RowCopies = 8, Slots = 4;
    static constexpr const char* SortTypeKey = "storSortType";
    static constexpr const char* SortDirKey = "storSortDir";

    Ref<GameObject> item;
    Ref<UIWrapContent> wrapContent;
    Ref<GameObject> icon_skill_og, icon_equip_og;
    Ref<GameObject> tabMark;
    Ref<Sprite> icon_array;
    MB_FIELDS(UI_UnitStorage, MB_FIELD(item), MB_FIELD(wrapContent), MB_FIELD(icon_skill_og),
              MB_FIELD(icon_equip_og), MB_FIELD(tabMark), MB_FIELD(icon_array))

    int slotIndex = ID;
    std::shared_ptr<Work> _unitStorageWork;
    int sortDir = 1;
    int max = 0;
    std::vector<std::shared_ptr<Unit>> units;

    void OnStartUI();
    void OnCloseUI();
    void OnCloseButton();
    void ShowUI(bool _refresh);
    void OnTab();
    void SetSortDir();
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);
    void UIOn_MiniRoom();
    void UIOn_Equip();
    void UIOn_SkillInfo();
    void SelectUnit();
    void Spawn_UnitFromUnitStorage();
    void SpawnFree();
    void SpawnPayed();
    void SpawnUnit();

    // How many cats the lodge holds, and what a paid new cat costs in gems.
    int Capacity() const;
    int GemPrice() const;
    // The rows the list shows for that many stored cats: the cats, an add slot and a locked slot,
    // never more than the lodge holds.
    static int RowCount(int stored, int capacity);

protected:
    void Awake() override;

private:
    static Routine StartScroll(Ref<UI_UnitStorage> self, bool keepPlace);
    RoutineHandle coList, coPortraits;
    std::shared_ptr<CatRows> portraits;
    int lastMax = -1;
};

} // namespace mb
