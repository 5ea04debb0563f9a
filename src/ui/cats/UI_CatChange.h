#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "foundation/sheets/Entity_CatType.h"

#include <memory>
#include <vector>

namespace mb {

class UIWrapContent;
class Unit;

// The type change: every breed a cat can be given, a row each with its icon, name and a change
// button. One type-change item buys one change; the cat keeps its skills, takes its pieces off and
// gets a new body of the chosen breed. Breeds that only an event gives are not offered.
class UI_CatChange : public Component {
public:
    static constexpr int RowCopies = 9;
    static constexpr int ChangeItem = 1;

    Ref<UIWrapContent> wrapContent;
    Ref<GameObject> item;
    MB_FIELDS(UI_CatChange, MB_FIELD(wrapContent), MB_FIELD(item))

    std::vector<const Entity_CatType::Param*> paramList;
    int max = 0;
    std::shared_ptr<Unit> targetUnit;

    void SetUnit(std::shared_ptr<Unit> _unit);
    void OnStartUI();
    void OnCloseUI() {}
    void ShowUI() {}
    void OnCloseButton();
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);
    void ChangeNow();
    // Uses one item and gives the cat the breed; false, changing nothing, without an item.
    static bool Change(Unit& cat, int type);

    // The breeds offered, in sheet order.
    static std::vector<const Entity_CatType::Param*> ChoosableTypes();

protected:
    void Awake() override;
};

} // namespace mb
