#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace mb {

class Panel;
class ScrollView;

// A long list shown with a few row objects: as the player scrolls, rows that leave the window are
// moved to the other end and filled again by the screen, which owns the data. It sits on the
// object whose children are the rows, inside a clipping panel with a scroll view. In a vertical
// list data row k stands at y = (maxIndex - k) * itemSize, so row 0 is at the top; in a
// horizontal one at x = k * itemSize.
class UIWrapContent : public Component {
public:
    int itemSize = 100;
    int minIndex = 0;
    int maxIndex = 0;
    bool old_horizontal_calculate = true;
    int divideHeight = 40;
    MB_FIELDS(UIWrapContent, MB_FIELD(itemSize), MB_FIELD(minIndex), MB_FIELD(maxIndex),
              MB_FIELD(old_horizontal_calculate), MB_FIELD(divideHeight))

    // Fills one row: its slot among the children and the data index it now shows. The screen hides
    // a row whose data index lies outside its data; the recycler lays rows out past both ends.
    std::function<void(GameObject& row, int wrapIndex, int realIndex)> onInitializeItem;

    void InitScroll();
    void CacheScrollView();
    // The row count: slots beyond it are hidden.
    void SetMaxIndex(int count);
    // Positions the list at a data row and fills every row; with _continue on a list already
    // placed, only refreshes the rows where they stand.
    void StartScroll(bool _continue, int _startIndex, bool changeMomentum);
    void UpdateItemAll();
    void UpdateItem(GameObject& item, int index);
    // A small push along the list, as screens give a list that has just opened.
    void Momentom(float _value);
    void JudgeDragEnable(int _plusFactor);
    void ResetChildPositionsPublic(float resetPos);
    virtual void ResetChildPositions(int _startIndex);
    virtual void SortBasedOnScrollMovement();
    virtual void SortAlphabetically();
    virtual void OnMove(Panel& panel);
    virtual void WrapContent();

    // The divider row of a vertical list, between the last divideIndex rows and the rest.
    void SetDivideItem(GameObject* item) { divideItem = item; }
    void SetDivideIndex(int index);
    void HideDivideItem();
    void SetCalculate_Old(bool value) { old_horizontal_calculate = value; }

    ScrollView* GetScrollView() const;
    Panel* GetPanel() const;
    void ResetPosition();
    bool IsHorizontal() const { return mHorizontal; }
    const std::vector<Ref<GameObject>>& Rows() const { return mChildren; }

protected:
    void OnEnable() override { dragEnable_old = false; }

private:
    int PositionIndex(float coordinate) const;
    float Along(Vec3 position) const { return mHorizontal ? position.x : position.y; }
    float PanelLength() const;
    int ActiveSlots() const;
    void MoveScrollTo(float target);
    void ListenToPanel(Panel& panel);
    void PlaceMoved(GameObject& row, size_t slot, Vec3 position, bool forward);

    Ref<GameObject> mTrans;
    Ref<Panel> mPanel;
    Ref<ScrollView> mScroll;
    bool mHorizontal = false;
    bool mFirstTime = true;
    std::vector<Ref<GameObject>> mChildren;
    std::vector<Vec3> mPos;
    bool dragEnable_old = false;
    int divideIndex = -1;
    Ref<GameObject> divideItem;
    uint64_t moveListener = 0;
};

} // namespace mb
