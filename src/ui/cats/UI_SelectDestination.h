#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "foundation/sheets/Entity_TravelDestination.h"

#include <functional>
#include <vector>

namespace mb {

class Label;
class UIWrapContent;

// The album's list of one kind of destination: a row each with its name, a lock where the kitten has
// no photo yet and a mark on the one the album shows. A row hands its destination back to the album
// and closes the list; a locked one can be chosen too.
class UI_SelectDestination : public Component {
public:
    static constexpr int RowCopies = 9;
    // Where the shown destination lies deeper than this, the list opens scrolled to it.
    static constexpr int TopRows = 8;

    Ref<UIWrapContent> wrapContent;
    Ref<Label> title;
    Ref<GameObject> item;
    MB_FIELDS(UI_SelectDestination, MB_FIELD(wrapContent), MB_FIELD(title), MB_FIELD(item))

    std::vector<const Entity_TravelDestination::Param*> curList;
    int _kittyIndex = 0;
    int _assetIndex = -1;
    std::function<void(int)> _action;
    int max = 0;

    void SetData(std::function<void(int)> action, std::vector<const Entity_TravelDestination::Param*> list,
                 int curAssetIndex, int kittyIndex);
    void ShowUI();
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);
    void ChangeNow();
    void OnCloseButton();
    void OnStartUI() {}
    void OnCloseUI() {}

protected:
    void Awake() override;
};

} // namespace mb
