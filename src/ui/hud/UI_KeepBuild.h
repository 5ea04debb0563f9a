#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace mb {

class GameObject;
class UIWrapContent;
class Work;

// The list of places kept in the facility storage, four to a row: each slot shows the place, its
// cat and, for a material work, its level; a tap on one starts putting it back on the field.
class UI_KeepBuild : public Component {
public:
    static constexpr int slotCount = 8, colume = 4;
    static constexpr float SlotSpacing = 160, RowSpacing = 170;
    // The list's children, in their order.
    enum Child { Frame = 0, List = 1, Item = 2, Msg = 3 };
    // A slot's children.
    enum SlotChild { SlotIcon = 0, SlotCat = 1, SlotLevel = 2 };

    // The rows of the stored places, once the list is shown; the next frame after it opens.
    void ShowUI();
    void JudgeMaxCount();
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);
    void KeepOut(int index);
    void CloseUI();

    const std::vector<std::shared_ptr<Work>>& KeepWorks() const { return keepWorks; }
    int RowCount() const { return rowCount; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<GameObject>> rows;
    // The data row each of the rows shows now, in the order of rows.
    std::vector<int> rowShows;
    Ref<UIWrapContent> wrapContent;
    std::vector<std::shared_ptr<Work>> keepWorks;
    Ref<GameObject> msg;
    int rowCount = 0;
};

} // namespace mb
