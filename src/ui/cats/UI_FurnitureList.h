#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "state/records/FurnitureData.h"

#include <functional>
#include <memory>
#include <vector>

namespace mb {

class UIWrapContent;

// The picker of the cat's room: the whole stock of one room slot, five to a row, with the keep
// entry first while a covering can be taken off. A choice answers with its entry (the keep entry
// -1) and closes the picker; closing always answers -9 last. An empty stock shows a word on where
// pieces come from instead.
class UI_FurnitureList : public Component {
public:
    static constexpr int column = 5, RowCopies = 9;
    static constexpr int KeepEntry = -1, Closed = -9;

    Ref<GameObject> m_Item;
    Ref<UIWrapContent> m_WrapContent;
    Ref<GameObject> m_Empty;
    MB_FIELDS(UI_FurnitureList, MB_FIELD(m_Item), MB_FIELD(m_WrapContent), MB_FIELD(m_Empty))

    bool m_KeepIcon = false;
    std::vector<std::shared_ptr<FurnitureData>> m_List;
    std::function<void(int)> m_Action;
    int maxItemCount = 0;

    void OnStartUI() {}
    void OnCloseUI();
    void SetList(bool keepIcon, std::vector<std::shared_ptr<FurnitureData>> list,
                 std::function<void(int)> action);
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);
    void SelectFurniture();
    void OnCloseButton();

protected:
    void Awake() override;

private:
    int RowCount() const { return (maxItemCount + column - 1) / column; }
};

} // namespace mb
