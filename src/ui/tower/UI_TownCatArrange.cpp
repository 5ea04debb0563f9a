/*
 * Assigns cats to tower floors through a tab bar and a scrolling list. curSelectFloor and
 * unitIndexs are the shared state: the tabs set the floor, SetUnitIndexs sorts the cats for it,
 * and SetItemData fills rows from the result. ShowUI refreshes the counts and starts the coroutine
 * that restarts the list. Row buttons come back through In_CatTower and Out_CatTower, which call
 * ShowUI again after a successful move. Floors count from 1 and tabs from 0, hence the conversions
 * by one.
 */
#include "ui/tower/UI_TownCatArrange.h"

#include "cats/SampleBodies.h"
#include "cats/UnitFactory.h"
#include "collections/Units.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "state/DataManager.h"
#include "tower/SpawnTower.h"
#include "tower/Tower_DB.h"
#include "tower/Tower_Manager.h"
#include "ui/cats/CatRows.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/tower/TowerTabs.h"
#include "ui/tower/WrapContent_TownCatArrange.h"

#include <algorithm>

namespace mb {
namespace {

using M = UI_TownCatArrange;
const RegisterComponent<UI_TownCatArrange> registration("UI_TownCatArrange",
                                                        {{"OnStartUI", &M::OnStartUI},
                                                         {"OnCloseUI", &M::OnCloseUI},
                                                         {"OnCloseButton", &M::OnCloseButton},
                                                         {"OnTab", &M::OnTab}});

// The screen cat stands over the chosen floor's tab.
constexpr float SampleY = 556, SampleZ = 100;
constexpr const char* CountFormat = "{0} / {1}";

// Without a manager or its DB, the default in Constants still gives the tab bar a count to work
// with.
int MaxLayer() {
    Tower_Manager* manager = Tower_Manager::Instance();
    return manager && manager->DB ? manager->DB->constants.MaxLayer : Constants{}.MaxLayer;
}

// The count is held to 1 through 5 before the lookup: 3 tabs give 267, 8 give 160 and 0 gives 800.
// The zero in the first slot is not reached.
int TabWidth(int count) {
    return M::TabSize[size_t(std::clamp(count, 1, int(M::TabSize.size()) - 1))];
}

// A null record is how this screen knows that a floor is not built: it shows the lock and makes
// OnTab refuse the floor.
std::shared_ptr<LayerData> FloorRecord(int floor) {
    Tower_Manager* manager = Tower_Manager::Instance();
    return manager ? manager->UserData.GetLayerData(floor) : nullptr;
}

void Toast(const std::string& text) {
    CommonPopupManager::Instance().StartPopup(ePopupType::TOAST, text);
}

} // namespace

void UI_Control::UIOn_CatTower_CatArrange() {
    Open(eGUISetID::CatTower_CatArrange);
}

void UI_TownCatArrange::Awake() {
    // StartScroll and SetItemData use this queue without a null test, so it has to exist before
    // the first showing.
    portraits = std::make_shared<CatRows>();
    _mainTabCount = MaxLayer();
    if (UI_Tabs* bar = tabs.TryGet()) {
        GameObject& barObject = bar->gameObject();
        for (int at = 0; at < barObject.childCount(); ++at)
            barObject.GetChild(at)->SetActive(at < _mainTabCount);
        barObject.SetActive(_mainTabCount > 1);
        TowerTabs::Lay(barObject, TabWidth(_mainTabCount), _mainTabCount);
    }
    UIWrapContent* list = wrapContent.TryGet();
    GameObject* model = item.TryGet();
    if (!list || !model) return;
    for (GameObject* copy : ListRows::CopyModel(*model, *list, RowCopies, CatRows::RowName)) {
        // The row component is added if the model lacks it. SetUp_Parent then finds the widgets
        // and connects the buttons, which must happen before a row is filled.
        auto* row = copy->GetComponent<WrapContent_TownCatArrange>();
        if (!row) row = copy->AddComponent<WrapContent_TownCatArrange>();
        row->SetUp_Parent(*this);
    }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &M::SetItemData);
}

void UI_TownCatArrange::OnStartUI() {
    // The floor is settled first because the tab index and the sort order both depend on it. The
    // sort is called here directly, since ShowUI(false) does not do it.
    if (Tower_Manager* manager = Tower_Manager::Instance()) curSelectFloor = manager->CurrentLayer;
    if (UI_Tabs* bar = tabs.TryGet()) bar->SetIndex_NoExecute(curSelectFloor - 1);
    SetTabIcons();
    SetUnitIndexs();
    ShowUI(false);
}

// Stops both coroutines so that neither goes on filling rows or portraits for a closed screen.
void UI_TownCatArrange::OnCloseUI() {
    StopCoroutine(coPortraits);
    StopCoroutine(coList);
}

void UI_TownCatArrange::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::CatTower_CatArrange);
}

void UI_TownCatArrange::SetTabIcons() {
    UI_Tabs* bar = tabs.TryGet();
    if (!bar) return;
    GameObject& barObject = bar->gameObject();
    for (int at = 0; at < _mainTabCount && at < barObject.childCount(); ++at) {
        GameObject* tab = barObject.GetChild(at);
        if (GameObject* txt = tab->Find("txt"))
            if (Label* label = txt->GetComponent<Label>()) {
                label->key.clear();
                label->SetText(Localization::Format("FloorNumber", at + 1));
            }
        if (GameObject* lock = tab->Find("lock")) lock->SetActive(!FloorRecord(at + 1));
    }
}

bool UI_TownCatArrange::SortUnitIndexs(const UnitData& x, const UnitData& y, int chosenFloor) {
    // Equal floors are dealt with first to keep the order strict: otherwise two cats on the chosen
    // floor would each come before the other, which a sort does not permit. With floor 2 chosen,
    // cats on floors 0, 1, 2 and 3 come out as 2, 0, 1, 3.
    if (x._catTowerFloor == y._catTowerFloor) return x._index < y._index;
    if (x._catTowerFloor == chosenFloor) return true;
    if (y._catTowerFloor == chosenFloor) return false;
    return x._catTowerFloor < y._catTowerFloor;
}

void UI_TownCatArrange::SetUnitIndexs() {
    // Sorting a separate vector leaves the saved order of the cats alone. The result holds
    // indexes, so SetItemData looks the record up again for each row.
    std::vector<std::shared_ptr<UnitData>> cats;
    for (const auto& cat : DataManager::Instance().mGameData.ltUnitData)
        if (cat) cats.push_back(cat);
    std::stable_sort(cats.begin(), cats.end(), [floor = curSelectFloor](const auto& x, const auto& y) {
        return SortUnitIndexs(*x, *y, floor);
    });
    unitIndexs.clear();
    for (const auto& cat : cats)
        unitIndexs.push_back(cat->_index);
}

void UI_TownCatArrange::OnTab() {
    UI_Tabs* bar = tabs.TryGet();
    if (!bar) return;
    const int floor = bar->tabIndex + 1;
    // The bar has already moved when this runs. For an unbuilt floor it is set back to the old
    // tab, and curSelectFloor is left as it was.
    if (!FloorRecord(floor)) {
        bar->SetIndex_NoExecute(curSelectFloor - 1);
        Toast(Localization::Get("msg_notConstructed"));
        return;
    }
    curSelectFloor = floor;
    ShowUI(true);
}

void UI_TownCatArrange::ShowUI(bool refresh) {
    if (refresh) SetUnitIndexs();
    const int w = TabWidth(_mainTabCount);
    // Places the cat over its tab, measured from the middle of the bar. With three tabs of 267,
    // floors 1, 2 and 3 give -267, 0 and 267; with two of 400 they give -200 and 200.
    if (SampleBodies::Exists())
        SampleBodies::Instance().StandOn(
            gameObject(), {float(w * (curSelectFloor - 1) - w * (_mainTabCount - 1) / 2), SampleY, SampleZ},
            true);
    int cats = 0, capacity = 0;
    if (std::shared_ptr<LayerData> record = FloorRecord(curSelectFloor)) {
        capacity = Tower_Manager::CatCapacity(record->level_CatCount);
        if (Tower_Manager* manager = Tower_Manager::Instance()) cats = manager->In_CatCount(curSelectFloor);
    }
    if (Label* counts = _catCounts.TryGet())
        counts->SetText(Format(CountFormat, Localization::Format("CurrentCatsFloor", cats),
                               Localization::Format("MaxCatsFloor", capacity)));
    GameExtensions::SetCatTowerTitleDravellVersion(titleBlock.TryGet());
    // An earlier start may still be waiting for its frame, so it is stopped before the new one
    // begins.
    StopCoroutine(coList);
    coList = StartCoroutine(StartScroll(this, refresh), "UI_TownCatArrange.StartScroll");
}

// A static routine holding a Ref, because the screen can be destroyed while it waits. The old
// portrait requests are cleared before the rows queue new ones.
Routine UI_TownCatArrange::StartScroll(Ref<UI_TownCatArrange> self, bool keepPlace) {
    self->portraits->Clear();
    self->StopCoroutine(self->coPortraits);
    self->coPortraits = self->StartCoroutine(CatRows::Run(self->portraits), "UI_TownCatArrange.Portraits");
    co_await WaitFrame{};
    // The Ref is tested again after the wait, before the list is touched.
    if (!self) co_return;
    if (UIWrapContent* list = self->wrapContent.TryGet()) {
        list->SetMaxIndex(int(self->unitIndexs.size()));
        list->StartScroll(keepPlace, 0, false);
    }
}

void UI_TownCatArrange::SetItemData(GameObject& row, int, int realIndex) {
    std::shared_ptr<UnitData> cat;
    if (realIndex >= 0 && realIndex < int(unitIndexs.size()))
        cat = Units::Instance().GetUnitData(unitIndexs[size_t(realIndex)]);
    auto* content = row.GetComponent<WrapContent_TownCatArrange>();
    // A copy is hidden when its index is past the list or its cat can no longer be found.
    row.SetActive(cat && content);
    if (!cat || !content) return;
    content->Update_Content(*cat, curSelectFloor);
    portraits->Queue(cat->_index, content->Portrait());
}

void UI_TownCatArrange::In_CatTower(int unitIndex) {
    Tower_Manager* manager = Tower_Manager::Instance();
    // A missing manager and a refused move end in the same toast. After a success the list is
    // sorted again, so the cat joins the chosen floor's group at the top.
    if (manager && manager->In_CatTower(curSelectFloor, unitIndex)) {
        manager->Play_CatMeow(-1);
        ShowUI(true);
        return;
    }
    Toast(Localization::Format("msg_UnableAddCat", curSelectFloor));
}

void UI_TownCatArrange::Out_CatTower(int unitIndex) {
    Tower_Manager* manager = Tower_Manager::Instance();
    // A failed removal leaves the screen as it is, without a message.
    if (!manager || !manager->Out_CatTower(unitIndex)) return;
    manager->Play_CatMeow(-1);
    ShowUI(true);
}

void UI_TownCatArrange::UIOn_MiniRoom(int unitIndex) {
    SpawnTower* owner = SpawnTower::Instance();
    std::shared_ptr<UnitData> record = Units::Instance().GetUnitData(unitIndex);
    // Everything needed is checked before the shared dummy unit is changed. The dummy is then
    // given the cat's record and refreshed before it is passed to the details screen, which would
    // otherwise receive its previous contents.
    if (!owner || !record || !owner->unitFactory) return;
    std::shared_ptr<Unit> dummy = owner->DummyUnit();
    if (!dummy) return;
    owner->unitFactory->Set_CatTowerDummyUnit(record, dummy);
    owner->RefreshSampleCat(*dummy, true, true);
    if (Tower_Manager* manager = Tower_Manager::Instance()) manager->Play_CatMeow(-1);
    UI_Control::Instance().UIOn_UnitInfo(dummy);
}

} // namespace mb
