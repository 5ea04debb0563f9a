#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace mb {

class CatRows;
class Label;
class Sprite;
class TextureWidget;
class UIWrapContent;
class Unit;
class Work;

// Swapping jobs: the chosen cat at the top, and below a row for every cat it may trade work places
// with. A swap exchanges the two cats' records between their units at once: each place keeps its
// unit, and now has the other cat at work. A cat in the storage building (no work place) trades
// only with a working cat, and takes its place.
class UI_Units : public Component {
public:
    static constexpr int RowCopies = 8;
    static constexpr int StorageWork = 112;

    Ref<GameObject> item;
    Ref<UIWrapContent> wrapContent;
    Ref<GameObject> icon_skill_og;
    // The chosen cat's panel: portrait, name, skills, hearts and work place.
    Ref<TextureWidget> tex_portrait;
    Ref<Label> lb_name;
    Ref<GameObject> set_skill, set_heart;
    Ref<Sprite> spr_work;
    // The note in the list's place while no other cat can trade with the chosen one.
    Ref<GameObject> lb_noOther;
    MB_FIELDS(UI_Units, MB_FIELD(item), MB_FIELD(wrapContent), MB_FIELD(icon_skill_og),
              MB_FIELD(tex_portrait), MB_FIELD(lb_name), MB_FIELD(set_skill), MB_FIELD(set_heart),
              MB_FIELD(spr_work), MB_FIELD(lb_noOther))

    std::vector<std::shared_ptr<Unit>> otherUnits;
    std::shared_ptr<Unit> myUnit;
    int max = 0;

    void OnStartUI() {}
    void OnCloseUI();
    void ReOpenUI();
    void OnCloseButton();
    void SetUnit(std::shared_ptr<Unit> _unit);
    int SortOtherUnit(const Unit& a, const Unit& b) const;
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);
    void SelectUnit();
    void ChangeUnit();
    void UIOn_SkillInfo();
    static void SetWorkIcon(Sprite* icon, const Work* work);

    // Trades the two cats' work places: their records change units and are saved.
    static void Swap(Unit& chosen, Unit& other);

protected:
    void Awake() override;

private:
    static Routine ChangeCoroutine(Ref<UI_Units> self, std::shared_ptr<Unit> other);
    static Routine StartScroll(Ref<UI_Units> self, bool keepPlace);
    std::weak_ptr<Work> _unitStorageWork;
    std::shared_ptr<CatRows> portraits;
    RoutineHandle coList, coPortraits, coChange;
};

} // namespace mb
