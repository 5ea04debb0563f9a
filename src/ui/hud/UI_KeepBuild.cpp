/*
 * Lists the works kept in the facility storage as a scrolling grid and starts putting back the one
 * tapped. Awake builds a fixed set of rows that the scroll reuses; OnEnable gathers the stored
 * works afresh and schedules ShowUI, which sizes and starts the scroll. The scroll then calls
 * SetItemData to fill each row, and rowShows remembers which data row each one carries, so a tap
 * can be turned back into a place in keepWorks.
 */
#include "ui/hud/UI_KeepBuild.h"

#include "economy/RewardTitles.h"
#include "economy/StagePort.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Localization.h"
#include "foundation/TimedActions.h"
#include "foundation/defRewardType.h"
#include "stage/StageBuilding.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/ViewStrings.h"
#include "ui/hud/UI_Stage.h"

#include <cmath>

namespace mb {
namespace {

const RegisterComponent<UI_KeepBuild> registration("UI_KeepBuild", {{"CloseUI", &UI_KeepBuild::CloseUI}});

// Gives null when the slot lacks that child or the component, so callers test the result before
// drawing.
template <class T>
T* PieceOf(GameObject& slot, int child) {
    GameObject* at = slot.TryGetChild(child);
    return at ? at->GetComponentInChildren<T>(true) : nullptr;
}

} // namespace

// The rows are made once and recycled as the list scrolls; each slot's tap reads the data row its
// row shows at the time of the tap.
void UI_KeepBuild::Awake() {
    GameObject& root = gameObject();
    msg = root.TryGetChild(Msg);
    GameObject* item = root.TryGetChild(Item);
    GameObject* list = root.TryGetChild(List);
    GameObject* content = list ? list->TryGetChild(0) : nullptr;
    auto* wrap = content ? content->GetComponent<UIWrapContent>() : nullptr;
    // Without the template slot or the scroll no rows are made and wrapContent stays empty, so
    // ShowUI goes no further than the empty-list message.
    if (!item || !wrap) return;
    wrapContent = wrap;
    // The template itself stays hidden; each copy is switched on as it is made.
    item->SetActive(false);
    Ref<UI_KeepBuild> self = this;
    for (int r = 0; r < slotCount; ++r) {
        GameObject* row = GameObject::Create("row", content);
        for (int s = 0; s < colume; ++s) {
            GameObject* slot = GameObject::Instantiate(*item, row);
            slot->SetActive(true);
            // Centres the row on its parent: with 4 columns and a spacing of 100, the slots would
            // stand at -150, -50, 50 and 150.
            slot->SetLocalPosition(
                {(float(colume) - 1) * SlotSpacing * -0.5f + float(s) * SlotSpacing, 0, 0});
            if (auto* button = slot->GetComponent<Button>())
                button->onClick.Add([self, r, s] {
                    UI_KeepBuild* screen = self.TryGet();
                    if (screen && r < int(screen->rowShows.size()))
                        screen->KeepOut(s + screen->rowShows[size_t(r)] * colume);
                });
        }
        rows.push_back(row);
        // Kept in step with rows, entry for entry, since the tap handlers and SetItemData use one
        // index for both.
        rowShows.push_back(r);
    }
    // Runs once the rows are children of the content, so the scroll has them to work with.
    wrap->InitScroll();
    wrap->onInitializeItem = [self](GameObject& row, int wrapIndex, int realIndex) {
        if (UI_KeepBuild* screen = self.TryGet()) screen->SetItemData(row, wrapIndex, realIndex);
    };
}

void UI_KeepBuild::OnEnable() {
    UI_Stage* hud = UI_Stage::Instance();
    if (hud) hud->ShowTitleOff();
    // The list is a snapshot taken at each opening; indexes into it stay valid until the screen is
    // enabled again.
    keepWorks.clear();
    for (const std::shared_ptr<Work>& work : StagePort::Current().Works())
        if (work->_data && work->_data->isStoredAtFacilityStorage()) keepWorks.push_back(work);
    Ref<UI_KeepBuild> self = this;
    // The action may run after the screen is gone, so it holds a Ref and looks it up first.
    TimedActions::Instance().DoDelayAction(
        "ShowUI",
        [self] {
            if (UI_KeepBuild* list = self.TryGet()) list->ShowUI();
        },
        nullptr);
}

void UI_KeepBuild::OnDisable() {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowTitleOn();
}

void UI_KeepBuild::ShowUI() {
    // Must come first, as it works out the rowCount passed to the scroll below.
    JudgeMaxCount();
    UIWrapContent* wrap = wrapContent.TryGet();
    if (!wrap) return;
    wrap->SetMaxIndex(rowCount);
    wrap->StartScroll(false, 0, false);
}

void UI_KeepBuild::JudgeMaxCount() {
    const int count = int(keepWorks.size());
    // Rounds up so that a part-filled row counts: 9 works in 4 columns give (9 + 3) / 4 = 3 rows,
    // and no works give 0.
    rowCount = (count + colume - 1) / colume;
    if (GameObject* empty = msg.TryGet()) empty->SetActive(count == 0);
}

void UI_KeepBuild::SetItemData(GameObject& row, int wrapIndex, int realIndex) {
    (void)wrapIndex;
    // Recorded before the range check, so that a row about to be hidden is also up to date.
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r].TryGet() == &row) rowShows[r] = realIndex;
    const int count = int(keepWorks.size());
    // Hides rows outside the data. With 9 works in 4 columns the limit is 2.25, so rows 0 to 2
    // show and row 3 does not.
    if (realIndex < 0 || float(realIndex) >= float(count) / float(colume)) {
        row.SetActive(false);
        return;
    }
    // A reused row or slot may have been hidden for its former place, so both are switched on
    // again explicitly.
    row.SetActive(true);
    for (int s = 0; s < colume && s < row.childCount(); ++s) {
        GameObject& slot = *row.GetChild(s);
        const int i = s + realIndex * colume;
        // The last row may be part-filled: with 9 works in 4 columns, row 2 shows work 8 and hides
        // its other three slots.
        if (i >= count) {
            slot.SetActive(false);
            continue;
        }
        slot.SetActive(true);
        const Work& work = *keepWorks[size_t(i)];
        RewardTitles::Instance().SetRewardIcon(defRewardType::BUILD, work.Index(),
                                               PieceOf<Sprite>(slot, SlotIcon), nullptr, "", false);
        // The cat shows when the work's asset calls for a unit and one is actually assigned.
        const bool cat = work._unit && work._asset && work._asset->is_needUnit();
        if (GameObject* catIcon = slot.TryGetChild(SlotCat)) catIcon->SetActive(cat);
        // A breed without a face of its own in the atlas keeps the plain cat.
        if (auto* face = cat && work._unit->_data ? PieceOf<Sprite>(slot, SlotCat) : nullptr) {
            const std::string& own = ViewStrings::CatIconSpriteName(work._unit->_data->_type);
            if (face->HasSprite(own)) face->SetSprite(own);
        }
        if (auto* level = PieceOf<Label>(slot, SlotLevel)) {
            const bool material = work.Type() == WorkType::Material && work._data;
            // Works other than materials get an empty text, which also wipes the level a reused
            // slot showed before.
            level->SetText(material ? ViewStrings::LevelText(work._data->_level) : "");
        }
    }
}

void UI_KeepBuild::KeepOut(int index) {
    if (index < 0 || index >= int(keepWorks.size())) return;
    // A shared pointer of its own keeps the work alive through the calls below, whatever becomes
    // of the list.
    const std::shared_ptr<Work> work = keepWorks[size_t(index)];
    StageBuilding::Instance().ReadyRebuildWork(work);
    CloseUI();
}

// Closing goes through the stage HUD, so without one the call does nothing.
void UI_KeepBuild::CloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->UIOff_KeepBuild();
}

} // namespace mb
