/*
 * Recycles a fixed set of row objects along a scrolling list. InitScroll collects the rows and
 * finds the panel and scroll view, SetMaxIndex sets the row count and judges dragging, and
 * StartScroll places the list, listens to the panel and fills the rows; they need that order. From
 * then on panel moves run WrapContent, which shifts rows too far from the window's centre by the
 * length of the whole set and refills them through UpdateItem. A row's data index is not stored
 * but worked out from its position, so positions, itemSize and maxIndex must agree.
 */
#include "ui/framework/UIWrapContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UIWrapContent> registration("UIWrapContent");

// The nudge a list gets on positioning so that it settles visibly, and the divider's drop under
// the row it follows.
constexpr float StartMomentum = 0.0005f;
constexpr float DividerDrop = 80;

} // namespace

void UIWrapContent::InitScroll() {
    CacheScrollView();
    mChildren.clear();
    for (const auto& child : gameObject().Children())
        mChildren.push_back(child.get());
}

void UIWrapContent::CacheScrollView() {
    mTrans = &gameObject();
    Panel* panel = nullptr;
    if (GameObject* parent = gameObject().parent()) panel = parent->GetComponent<Panel>();
    if (!panel) panel = gameObject().GetComponentInParent<Panel>();
    mPanel = panel;
    mScroll = panel ? panel->gameObject().GetComponent<ScrollView>() : nullptr;
    if (ScrollView* scroll = mScroll.TryGet()) {
        // A scroll view with some other movement leaves the direction as it was.
        if (scroll->movement == ScrollMovement::Horizontal) mHorizontal = true;
        if (scroll->movement == ScrollMovement::Vertical) mHorizontal = false;
    }
}

int UIWrapContent::PositionIndex(float coordinate) const {
    return math::RoundToInt(coordinate / float(itemSize));
}

float UIWrapContent::PanelLength() const {
    Panel* panel = mPanel.TryGet();
    if (!panel) return 0;
    return mHorizontal ? panel->clipSize.x : panel->clipSize.y;
}

int UIWrapContent::ActiveSlots() const {
    return int(std::count_if(mChildren.begin(), mChildren.end(), [](const Ref<GameObject>& row) {
        const GameObject* object = row.TryGet();
        return object && object->activeSelf();
    }));
}

void UIWrapContent::SetMaxIndex(int count) {
    // A count of 0 gives maxIndex -1, which hides every slot. The slots must have been collected
    // by InitScroll before this.
    maxIndex = count - 1;
    for (size_t i = 0; i < mChildren.size(); ++i)
        if (GameObject* row = mChildren[i].TryGet()) row->SetActive(int(i) <= maxIndex);
    JudgeDragEnable(0);
}

void UIWrapContent::JudgeDragEnable(int _plusFactor) {
    if (!mScroll) CacheScrollView();
    ScrollView* scroll = mScroll.TryGet();
    if (!scroll) return;
    // A list that centres on a child stays draggable even when its rows fit, since any row may
    // have to be brought to the middle.
    if (scroll->gameObject().GetComponent<CenterOnChild>()) {
        scroll->SetEnabled(true);
        return;
    }
    // With a window of 500 and five rows of 100, 500 < 500 fails and the list is fixed; a divider
    // of 40 makes it 540 and the list can be dragged. Once it has been found too long,
    // dragEnable_old keeps it draggable, even if it shrinks, until the component is enabled again.
    if (PanelLength() < float(_plusFactor + itemSize * (maxIndex + 1))) {
        dragEnable_old = true;
        scroll->SetEnabled(true);
    } else if (!dragEnable_old) {
        scroll->ResetPosition();
        scroll->SetEnabled(false);
    }
}

void UIWrapContent::StartScroll(bool _continue, int _startIndex, bool changeMomentum) {
    if (!mScroll) CacheScrollView();
    ScrollView* scroll = mScroll.TryGet();
    Panel* panel = mPanel.TryGet();
    if (!scroll || !panel) return;
    // A disabled scroll view means the rows fit the window, so the list starts from its first row
    // whatever was asked.
    int s = scroll->enabled() ? _startIndex : 0;
    int half = itemSize / 2;
    int resetPos = itemSize * (maxIndex - s);
    int b = resetPos + half;
    const float width = panel->clipSize.x, height = panel->clipSize.y;
    if (scroll->gameObject().GetComponent<CenterOnChild>()) {
        b = mHorizontal ? b - int(width * 0.5f) : int(height * 0.5f) - b;
    } else {
        int c = 0;
        bool fits = false;
        if (scroll->contentPivot == Vec2{0.5f, 0.5f}) {
            // A centred list is placed by the slots now active: three rows of 100 that fit give b
            // = -100, so they stand at -100, 0 and 100 around the middle.
            c = ActiveSlots();
            if (c >= 1) fits = PanelLength() > float(itemSize * c);
        }
        if (!mHorizontal)
            b = int(height * 0.5f) - b;
        else if (fits)
            b = -(c - 1) * half;
        else if (old_horizontal_calculate || width + 1 >= float(itemSize * (maxIndex + 1)))
            b = half + int(width * -0.5f) - itemSize * s;
        else
            b = b + int(width * -0.5f);
    }
    // Only a list already placed and asked to start at its first row is refreshed where it stands;
    // a later start row is scrolled to even with _continue.
    if (s < 1 && _continue && !mFirstTime) {
        UpdateItemAll();
    } else {
        // A list started further along moves half a row more: a vertical one then shows the row
        // before its start half in view at the top, a sign that there is more above.
        MoveScrollTo(float(s > 0 ? b - half : b));
        if (changeMomentum) Momentom(StartMomentum);
        ListenToPanel(*panel);
        mFirstTime = false;
        ResetChildPositionsPublic(float(resetPos));
    }
    scroll->StopSpring();
    WrapContent();
}

void UIWrapContent::ListenToPanel(Panel& panel) {
    // Each full start subscribes again, so the earlier listener is removed first, or one move
    // would wrap the list several times. The handler holds a Ref, so it does nothing once the list
    // is gone.
    if (moveListener) panel.onMove.Remove(moveListener);
    Ref<UIWrapContent> self = this;
    moveListener = panel.onMove.Add([self](Panel& moved) {
        if (UIWrapContent* list = self.TryGet()) list->OnMove(moved);
    });
}

void UIWrapContent::MoveScrollTo(float target) {
    ScrollView* scroll = mScroll.TryGet();
    Vec3 at = scroll->gameObject().localPosition();
    // The scroll view moves by a distance, not to a place, so the target is turned into an offset
    // from where it stands. StartScroll has already checked that it exists.
    float offset = target - Along(at);
    scroll->MoveRelative(mHorizontal ? Vec2{offset, 0} : Vec2{0, offset});
}

void UIWrapContent::Momentom(float _value) {
    if (ScrollView* scroll = mScroll.TryGet())
        scroll->SetMomentum(mHorizontal ? Vec2{_value, 0} : Vec2{0, -_value});
}

void UIWrapContent::UpdateItemAll() {
    for (size_t i = 0; i < mChildren.size(); ++i)
        if (GameObject* row = mChildren[i].TryGet()) UpdateItem(*row, int(i));
    WrapContent();
}

void UIWrapContent::UpdateItem(GameObject& item, int index) {
    if (!onInitializeItem) return;
    // Vertical positions count from the bottom: y = 700 with rows of 100 gives p = 7, which is
    // data row 2 when maxIndex is 9. A row lifted by a divider of 40 still rounds from 7.4 to 7; a
    // lift of more than half a row would give the wrong index.
    int p = PositionIndex(Along(item.localPosition()));
    if (p > maxIndex) {
        item.SetActive(false);
        return;
    }
    onInitializeItem(item, index, mHorizontal ? p : maxIndex - p);
}

void UIWrapContent::ResetChildPositionsPublic(float resetPos) {
    mPos.clear();
    for (size_t i = 0; i < mChildren.size(); ++i) {
        GameObject* row = mChildren[i].TryGet();
        Vec3 at = mHorizontal ? Vec3{float(i) * itemSize, 0, 0} : Vec3{0, resetPos - float(i) * itemSize, 0};
        // The position is stored even for a slot whose object is gone, so that mPos keeps the same
        // numbering as mChildren.
        mPos.push_back(at);
        if (!row) continue;
        row->SetLocalPosition(at);
        UpdateItem(*row, int(i));
    }
}

void UIWrapContent::ResetChildPositions(int _startIndex) {
    mPos.clear();
    for (size_t i = size_t(std::max(0, _startIndex)); i < mChildren.size(); ++i) {
        GameObject* row = mChildren[i].TryGet();
        Vec3 at = mHorizontal ? Vec3{float(i) * itemSize, 0, 0} : Vec3{0, -float(i) * itemSize, 0};
        mPos.push_back(at);
        if (!row) continue;
        row->SetLocalPosition(at);
        UpdateItem(*row, int(i));
    }
}

void UIWrapContent::SortBasedOnScrollMovement() {
    std::stable_sort(mChildren.begin(), mChildren.end(),
                     [this](const Ref<GameObject>& a, const Ref<GameObject>& b) {
                         // Rows whose object is gone sort behind the living ones, and two of them
                         // count as equal, which keeps the ordering valid for the sort.
                         if (!a || !b) return bool(a);
                         return mHorizontal ? a->localPosition().x < b->localPosition().x
                                            : a->localPosition().y > b->localPosition().y;
                     });
    ResetChildPositions(0);
}

void UIWrapContent::SortAlphabetically() {
    std::stable_sort(mChildren.begin(), mChildren.end(),
                     [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
                         if (!a || !b) return bool(a);
                         return a->GetName() < b->GetName();
                     });
    ResetChildPositions(0);
}

void UIWrapContent::OnMove(Panel&) {
    WrapContent();
}

void UIWrapContent::WrapContent() {
    Panel* panel = mPanel.TryGet();
    if (!panel) return;
    Vec2 corners[4];
    panel->WorldCorners(corners);
    Vec3 bottomLeft = gameObject().InverseTransformPoint({corners[0], 0});
    Vec3 topRight = gameObject().InverseTransformPoint({corners[2], 0});
    float centre = Along((bottomLeft + topRight) * 0.5f);
    // Half the length of all rows together: five rows of 100 give 250 and a period of 500, so a
    // row 260 below the centre moves to 240 above it. A row moves by at most one period in a call.
    float ext = float(itemSize) * float(mChildren.size()) * 0.5f;
    float period = ext * 2;
    for (size_t i = 0; i < mChildren.size(); ++i) {
        GameObject* row = mChildren[i].TryGet();
        if (!row) continue;
        float d = Along(row->localPosition()) - centre;
        bool forward = d < -ext;
        if (forward || d > ext) {
            // In a vertical list the stored position is used, because the drawn one may include
            // the divider's lift, which would otherwise add up with every wrap.
            Vec3 current = !mHorizontal && i < mPos.size() ? mPos[i] : row->localPosition();
            Vec3 moved = current;
            (mHorizontal ? moved.x : moved.y) += forward ? period : -period;
            int p = PositionIndex(Along(moved));
            // A row that would land past either end of the data stays where it is, so the set
            // stops recycling there.
            if (p >= minIndex && p <= maxIndex) {
                PlaceMoved(*row, i, moved, forward);
                UpdateItem(*row, int(i));
            }
        } else if (mFirstTime) {
            UpdateItem(*row, int(i));
        }
    }
}

void UIWrapContent::PlaceMoved(GameObject& row, size_t slot, Vec3 position, bool forward) {
    if (!mHorizontal && slot < mPos.size()) mPos[slot] = position;
    Vec3 drawn = position;
    GameObject* divider = divideItem.TryGet();
    if (forward && divider && !mHorizontal) {
        if (divideIndex != -1) {
            int p = PositionIndex(position.y);
            // With maxIndex 9 and divideIndex 3, positions 7 to 9, which are data rows 2 to 0, are
            // lifted by divideHeight. Position 7, the lowest of them, also brings the divider:
            // lifted from 700 to 740, it puts the divider at 660.
            if (p > maxIndex - divideIndex) drawn.y += float(divideHeight);
            if (p == maxIndex - divideIndex + 1) {
                divider->SetActive(true);
                divider->SetLocalPosition({drawn.x, drawn.y - DividerDrop, drawn.z});
            }
        } else {
            divider->SetActive(false);
        }
    }
    row.SetLocalPosition(drawn);
}

void UIWrapContent::SetDivideIndex(int index) {
    divideIndex = index;
    // The index is checked against maxIndex, so the row count has to be set first. An accepted
    // divider adds its height to the length that decides on dragging.
    if (index != 0 && index <= maxIndex) {
        JudgeDragEnable(divideHeight);
        return;
    }
    HideDivideItem();
    JudgeDragEnable(0);
}

void UIWrapContent::HideDivideItem() {
    divideIndex = -1;
    if (GameObject* divider = divideItem.TryGet()) divider->SetActive(false);
}

ScrollView* UIWrapContent::GetScrollView() const {
    return mScroll.TryGet();
}

Panel* UIWrapContent::GetPanel() const {
    return mPanel.TryGet();
}

void UIWrapContent::ResetPosition() {
    if (ScrollView* scroll = mScroll.TryGet()) scroll->ResetPosition();
}

} // namespace mb
