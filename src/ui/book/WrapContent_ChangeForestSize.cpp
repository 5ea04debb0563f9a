/*
 * Fills one row of size buttons and passes presses on to the owning screen. SetUp collects the
 * child widgets into parallel lists, where one index means the same button throughout, and binds
 * the handlers. SetUpData then gives the row its first size and can run again whenever the row
 * stands for other sizes. A press adds its position to that first size and hands the owner the
 * result with the stored verdict.
 */
#include "ui/book/WrapContent_ChangeForestSize.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Localization.h"
#include "stage/FieldMap.h"
#include "state/PlayerState.h"
#include "ui/book/UI_ChangeForestSize.h"
#include "ui/framework/ViewStrings.h"

#include <algorithm>
#include <iterator>

namespace mb {
namespace {

using W = WrapContent_ChangeForestSize;
const RegisterComponent<WrapContent_ChangeForestSize>
    registration("WrapContent_ChangeForestSize",
                 {{"OnClick_0", &W::OnClick_0}, {"OnClick_1", &W::OnClick_1}, {"OnClick_2", &W::OnClick_2}});

constexpr const char* Later = "forestSize_later";
constexpr const char* Locked = "forestSize_locked";
constexpr Color Black{0.18f, 0.14f, 0.12f, 1};
constexpr Color Red{0.84f, 0.35f, 0.33f, 1};
constexpr int SlotChild = 0, CountChild = 1;
constexpr const char* CurrentMark = "current";
// One handler per position; the length of this array also caps how many buttons a row uses.
constexpr void (W::* Handlers[])() = {&W::OnClick_0, &W::OnClick_1, &W::OnClick_2};

} // namespace

// Meant to run once per row: the widget lists are appended to, while isCanChanges is sized afresh,
// and their lengths must match.
void WrapContent_ChangeForestSize::SetUp(UI_ChangeForestSize& owner) {
    parent = &owner;
    GameObject& row = gameObject();
    const int count = std::min(row.childCount(), int(std::size(Handlers)));
    isCanChanges.assign(size_t(count), false);
    for (int i = 0; i < count; ++i) {
        GameObject* child = row.TryGetChild(i);
        Button* press = child->GetComponent<Button>();
        button.push_back(press);
        button_Sprite.push_back(child->GetComponent<Sprite>());
        GameObject* slot = child->TryGetChild(SlotChild);
        // A missing part is stored as null rather than skipped, which keeps the lists aligned by
        // position.
        image_Slot.push_back(slot ? slot->GetComponent<Sprite>() : nullptr);
        GameObject* countLabel = child->TryGetChild(CountChild);
        label_Count.push_back(countLabel ? countLabel->GetComponent<Label>() : nullptr);
        current.push_back(child->Find(CurrentMark));
        if (press)
            press->onClick.Add([self = Ref<W>(this), handler = Handlers[i]] {
                if (W* live = self.TryGet()) (live->*handler)();
            });
    }
}

void WrapContent_ChangeForestSize::SetUpData(int startMapSize) {
    curStartMapSize = startMapSize;
    const int maps = FieldMap::Count();
    const int reached = PlayerState::Instance().mGameData.maxMapSize;
    const int placed = UI_ChangeForestSize::PlacedWorks();
    const int now = PlayerState::Instance().mGameData.mapSize;
    for (size_t j = 0; j < label_Count.size(); ++j) {
        // A row starting at size 3 shows sizes 3, 4 and 5 on its three buttons.
        const int size = startMapSize + int(j);
        // Cleared first, so a verdict from the row's previous sizes can't survive on a button that
        // is locked, beyond the last map or without a label.
        isCanChanges[j] = false;
        if (GameObject* mark = current[j].TryGet()) mark->SetActive(size == now);
        Label* label = label_Count[j].TryGet();
        if (!label) continue;
        // Sizes count from 0, so with 6 maps size 6 is already past the end. This test precedes
        // the reached one because such a size has no map to measure.
        if (size >= maps) {
            label->SetText(Localization::Get(Later));
            label->color = Black;
        } else if (size > reached) {
            label->SetText(Localization::Get(Locked));
            label->color = Black;
        } else {
            const int capacity = UI_ChangeForestSize::Capacity(size);
            // An exact fit counts: 40 places on 40 cells may be chosen, 41 on 40 may not and turn
            // red.
            isCanChanges[j] = placed <= capacity;
            label->SetText(Format(ViewStrings::SlashFormat, placed, capacity));
            label->color = isCanChanges[j] ? Black : Red;
        }
    }
}

void WrapContent_ChangeForestSize::OnClick(int position) {
    UI_ChangeForestSize* owner = parent.TryGet();
    if (!owner || position < 0 || position >= int(isCanChanges.size())) return;
    // Sizes that can't be chosen are reported too, with false, leaving the response to the owner.
    owner->Select_WrapContent(curStartMapSize + position, isCanChanges[size_t(position)]);
}

} // namespace mb
