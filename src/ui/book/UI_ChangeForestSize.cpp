/*
 * Lists the forest sizes in a scrolling list and switches the forest to the chosen one. Awake
 * prepares a few row objects, and OnStartUI sets how many rows the list can scroll through;
 * SetItemData then fills a row object with the sizes due at its place. A choice arrives in
 * Select_WrapContent, waits in changeMapSize for the player's yes, and is applied by ChangeForest.
 * The stage itself is rebuilt only once the white cover calls Rebuild, which also lifts that cover
 * again.
 */
#include "ui/book/UI_ChangeForestSize.h"

#include "collections/Achievements.h"
#include "economy/ForestSize.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "flow/CachedWaits.h"
#include "foundation/Localization.h"
#include "stage/FieldMap.h"
#include "stage/Spawn.h"
#include "stage/WorkRegistry.h"
#include "state/PlayerState.h"
#include "ui/book/WrapContent_ChangeForestSize.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

using M = UI_ChangeForestSize;
const RegisterComponent<UI_ChangeForestSize>
    registration("UI_ChangeForestSize",
                 {{"OnStartUI", &M::OnStartUI}, {"OnCloseUI", &M::OnCloseUI}, {"OnClose", &M::OnClose}});

constexpr int TitleY = 700;
// The tool speaks the player's language like every other screen.
constexpr const char* Title = "forestSize_title";
constexpr const char* Refused = "forestSize_refused";
constexpr const char* Confirm = "forestSize_confirm";
constexpr const char* BadSize = "forestSize_badSize";

} // namespace

void UI_Control::UIOn_ChangeForestSize() {
    // Move mode ends before the tool starts, so that the tool's own HUD state stands.
    Open(
        eGUISetID::ChangeForestSize,
        [](GameObject&) {
            if (UI_Stage* hud = UI_Stage::Instance()) hud->MoveModeOff();
        },
        true);
}

// Counts the registered works whose _isStored is 0; empty entries and works without data are
// skipped.
int UI_ChangeForestSize::PlacedWorks() {
    int placed = 0;
    for (const auto& work : WorkRegistry::Instance().works)
        if (work && work->_data && work->_data->_isStored == 0) ++placed;
    return placed;
}

// A field holds one place on each of its cells.
int UI_ChangeForestSize::Capacity(int size) {
    return int(FieldMap::Load(size).size());
}

void UI_ChangeForestSize::Awake() {
    GameObject& root = gameObject();
    // References already set are kept; otherwise the scroll view is looked for in the root's first
    // child, and the list in the scroll view's first child.
    if (!scrollView)
        if (GameObject* first = root.TryGetChild(0)) scrollView = first->GetComponent<ScrollView>();
    if (!wrapContent)
        if (ScrollView* scroll = scrollView.TryGet())
            if (GameObject* list = scroll->gameObject().TryGetChild(0))
                wrapContent = list->GetComponent<UIWrapContent>();
    UIWrapContent* list = wrapContent.TryGet();
    if (!list) return;
    GameObject* model = wrapContentChild.TryGet();
    if (!model) {
        model = Templates::Instantiate(RowTemplate, &root);
        if (!model) return;
        wrapContentChild = model;
    }
    // The model's child count is the number of sizes per row. OnStartUI divides by it, so a model
    // without children ends the setup here and the list is never started.
    wrapContentChild_ButtonCount = model->childCount();
    if (wrapContentChild_ButtonCount <= 0) return;
    for (GameObject* copy : ListRows::CopyModel(*model, *list, RowCopies, "row")) {
        auto* row = copy->GetComponent<WrapContent_ChangeForestSize>();
        if (!row) row = copy->AddComponent<WrapContent_ChangeForestSize>();
        row->SetUp(*this);
        rows.push_back(row);
    }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &M::SetItemData);
}

void UI_ChangeForestSize::OnStartUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->MainUIOff(true, true);
        // A bar that is not fixed shows its second line.
        hud->ShowTitleOn("", Localization::Get(Title), TitleY, false);
        if (Sprite* plate = titlePlate.TryGet()) hud->MatchTitlePlate(*plate);
    }
    UIWrapContent* list = wrapContent.TryGet();
    if (!list || wrapContentChild_ButtonCount <= 0) return;
    // Rounds up so that a part-filled last row is still reached: 7 fields at 3 per row give (7 + 3
    // - 1) / 3 = 3 rows.
    list->SetMaxIndex((FieldMap::Count() + wrapContentChild_ButtonCount - 1) / wrapContentChild_ButtonCount);
    list->StartScroll(false, 0, false);
}

void UI_ChangeForestSize::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->ShowTitleOff();
        hud->MainUIOff(false, false);
    }
}

void UI_ChangeForestSize::OnClose() {
    UI_Control::Instance().CloseUI(eGUISetID::ChangeForestSize);
}

void UI_ChangeForestSize::SetItemData(GameObject& go, int, int realIndex) {
    auto* row = go.GetComponent<WrapContent_ChangeForestSize>();
    const int maps = FieldMap::Count();
    // Row objects beyond the last field are hidden. With 7 fields at 3 per row, row 2 starts at
    // field 6 and shows, while row 3 would start at 9 and does not.
    if (!row || realIndex < 0 || realIndex * wrapContentChild_ButtonCount >= maps) {
        go.SetActive(false);
        return;
    }
    go.SetActive(true);
    row->SetUpData(realIndex * wrapContentChild_ButtonCount);
}

void UI_ChangeForestSize::Select_WrapContent(int size, bool canChange) {
    CommonPopupManager& popups = CommonPopupManager::Instance();
    // A refused size leaves changeMapSize as it was and never reaches the question.
    if (!canChange) {
        popups.StartPopup(ePopupType::TOAST, Localization::Get(Refused));
        return;
    }
    changeMapSize = size;
    // The answer comes later, so the callback holds a Ref and does nothing if the screen is gone
    // by then.
    popups.StartPopup(ePopupType::YESNO, Localization::Get(Confirm), [self = Ref<M>(this)] {
        if (M* screen = self.TryGet()) screen->ChangeForest();
    });
}

void UI_ChangeForestSize::ChangeForest() {
    ForestSize& forest = ForestSize::Instance();
    // The new size must be accepted before the cover goes up. On refusal the toast names the
    // wanted and the current size, and the field stays untouched.
    if (!forest.SetMapSize(changeMapSize)) {
        CommonPopupManager::Instance().StartPopup(
            ePopupType::TOAST, Localization::Format(BadSize, changeMapSize, forest.GetMapSize()));
        return;
    }
    changeMapSize = -1;
    GuiHelpers::Instance().ShowRigidBg(true, Color::White(), true, nullptr, [self = Ref<M>(this)] {
        if (M* screen = self.TryGet()) screen->Rebuild();
    });
}

// Behind the white cover: the new field, the places gathered onto it, the ground, the trees and
// the paths round them.
void UI_ChangeForestSize::Rebuild() {
    // The order matters: the new field is loaded before the places are gathered onto it, and the
    // paths are refreshed last, when places and trees stand where they will stay.
    if (Spawn* stage = Spawn::Instance()) {
        stage->LoadColorMap();
        stage->Gather_WorkPlace();
        stage->DeleteAllTree();
        stage->SetFieldAll(false);
        stage->SetTrees();
        stage->RefreshNavMesh();
    }
    Achievements::Instance().AddAchieveValue(defAchieveIndex::Expand, 1);
    // The rows were filled for the former size, so they are filled again before the cover lifts.
    if (UIWrapContent* list = wrapContent.TryGet()) list->UpdateItemAll();
    GuiHelpers::Instance().ShowRigidBg(false, Color::White(), true, CachedWaits::Instance().wait5, nullptr);
}

} // namespace mb
