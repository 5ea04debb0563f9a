/*
 * Shows one chosen cat above the cats it can trade places with, and carries out the trade.
 * Opening, reopening, picking a portrait and finishing a swap all go through SetUnit, which
 * refills the panel, rebuilds and sorts otherUnits, and restarts the list. ChangeUnit starts
 * ChangeCoroutine, which swaps the records, waits a frame, reloads equipment and skills, and then
 * calls SetUnit with the other unit. Records move between units, so a Unit here stands for a place
 * and its _data for the cat working there.
 */
#include "ui/cats/UI_Units.h"

#include "cats/CatBodies.h"
#include "cats/Portraits.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "foundation/Localization.h"
#include "foundation/defRewardType.h"
#include "stage/WorkRegistry.h"
#include "state/DataManager.h"
#include "ui/cats/CatNames.h"
#include "ui/cats/CatRows.h"
#include "ui/cats/CatSkillIcons.h"
#include "ui/cats/ScreenBits.h"
#include "ui/cats/UI_UnitInfo.h"
#include "ui/facility/UI_Facility.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_Units> registration("UI_Units", {{"OnStartUI", &UI_Units::OnStartUI},
                                                            {"OnCloseUI", &UI_Units::OnCloseUI},
                                                            {"ReOpenUI", &UI_Units::ReOpenUI},
                                                            {"OnCloseButton", &UI_Units::OnCloseButton}});

// A row's parts, by child: portrait button, name, skills, swap button, hearts, work place.
enum RowPart { Portrait = 0, Name = 1, SkillGroup = 2, SwapButton = 3, HeartGroup = 4, WorkIcon = 5 };
constexpr int TitleY = 650;

// A cat's link to its work is weak, so the result is null both for a cat without a work and for
// one whose work no longer exists. SetUnit treats either as not working.
std::shared_ptr<Work> WorkOf(const Unit& cat) {
    return cat._work.lock();
}

} // namespace

// OnStartUI does nothing on this screen, so this callback is what fills it. The lambda holds its
// own shared pointer, which keeps the unit alive until the screen is there.
void UI_Control::UIOn_Units(std::shared_ptr<Unit> _unit) {
    Open(eGUISetID::Units, [_unit](GameObject& screen) {
        if (auto* list = screen.GetComponent<UI_Units>()) list->SetUnit(_unit);
    });
}

// Makes the reusable rows and wires two buttons on each: the portrait makes that cat the chosen
// one, and the swap button trades with it.
void UI_Units::Awake() {
    portraits = std::make_shared<CatRows>();
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    for (GameObject* row : ListRows::CopyModel(*model, *list, RowCopies, CatRows::RowName)) {
        row->AddComponent<ButtonHelper>();
        ListRows::OnClick(row->TryGetChild(Portrait), *this, &UI_Units::SelectUnit);
        ListRows::OnClick(row->TryGetChild(SwapButton), *this, &UI_Units::ChangeUnit);
    }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_Units::SetItemData);
}

void UI_Units::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowTitleOff();
    StopCoroutine(coPortraits);
}

// Runs the whole of SetUnit again for the same cat, so changes made while another screen was on
// top show up.
void UI_Units::ReOpenUI() {
    SetUnit(myUnit);
}

void UI_Units::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::Units);
}

void UI_Units::SetWorkIcon(Sprite* icon, const Work* work) {
    if (!icon) return;
    // A cat without a work, or whose work has no asset row, gets the icon of the storage building.
    const int index = work && work->_asset ? work->_asset->index : StorageWork;
    DataManager::Instance().SetRewardIcon(defRewardType::BUILD, index, icon, nullptr, "", false);
}

// A null unit or one without a record leaves the screen as it was. The argument is a copy of the
// pointer, so ReOpenUI can pass myUnit itself although it is moved into myUnit below.
void UI_Units::SetUnit(std::shared_ptr<Unit> _unit) {
    if (!_unit || !_unit->_data) return;
    // The old count is taken before the list is rebuilt; an equal new count lets the list keep its
    // place.
    const int oldCount = max;
    myUnit = std::move(_unit);
    Portraits::Instance().GetPortrait(myUnit->_data->_index, tex_portrait.TryGet());
    SetText(lb_name, CatNames::NameOrNone(myUnit->_data->_name));
    Ref<UI_Units> self = this;
    if (GameObject* skills = set_skill.TryGet())
        CatSkillIcons::Show(*skills, icon_skill_og.TryGet(), *myUnit, [self] {
            if (UI_Units* screen = self.TryGet()) screen->UIOn_SkillInfo();
        });
    CatRows::ShowHeart(set_heart.TryGet(), *myUnit);
    SetWorkIcon(spr_work.TryGet(), WorkOf(*myUnit).get());
    const bool working = WorkOf(*myUnit) != nullptr;
    otherUnits.clear();
    for (const std::shared_ptr<Unit>& unit : CatRows::Cats())
        if (unit != myUnit && unit->_data && (working || WorkOf(*unit))) otherUnits.push_back(unit);
    max = int(otherUnits.size());
    if (GameObject* none = lb_noOther.TryGet()) none->SetActive(max == 0);
    // The lookup must come before the sort, because SortOtherUnit needs the storage work to put
    // stored cats last. For a chosen cat without a work the list holds no stored cats, so no
    // lookup is made.
    if (working && !_unitStorageWork.lock())
        _unitStorageWork = WorkRegistry::Instance().FindWork(StorageWork);
    std::sort(otherUnits.begin(), otherUnits.end(),
              [this](const auto& a, const auto& b) { return SortOtherUnit(*a, *b) < 0; });
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowTitleOn("SHIFT", Localization::Get("title_shift"), TitleY, false);
    StopCoroutine(coList);
    coList = StartCoroutine(StartScroll(this, max == oldCount), "UI_Units.StartScroll");
}

Routine UI_Units::StartScroll(Ref<UI_Units> self, bool keepPlace) {
    self->portraits->Clear();
    self->StopCoroutine(self->coPortraits);
    self->coPortraits = self->StartCoroutine(CatRows::Run(self->portraits), "UI_Units.Portraits");
    co_await WaitFrame{};
    // After the wait the screen may no longer exist, and then the list is left alone.
    if (!self) co_return;
    if (UIWrapContent* list = self->wrapContent.TryGet()) {
        list->SetMaxIndex(self->max);
        list->StartScroll(keepPlace, 0, false);
    }
}

// Negative puts a first, positive puts b first. With storage id 7, a cat at 7 comes after one at 3
// and also after one at 12; cats at the same work go by their index. Without a storage record only
// the work ids are compared.
int UI_Units::SortOtherUnit(const Unit& a, const Unit& b) const {
    auto compare = [](int x, int y) { return x < y ? -1 : x > y ? 1 : 0; };
    const int aWork = a._data->_workId, bWork = b._data->_workId;
    std::shared_ptr<Work> storage = _unitStorageWork.lock();
    if (!storage || !storage->_data) return compare(aWork, bWork);
    if (aWork == bWork) return compare(a._data->_index, b._data->_index);
    if (aWork == storage->_data->_id) return 1;
    if (bWork == storage->_data->_id) return -1;
    return compare(aWork, bWork);
}

void UI_Units::SetItemData(GameObject& row, int, int realIndex) {
    // max and the vector are both checked, so a reused row with an index past the end is hidden
    // and not read.
    if (realIndex < 0 || realIndex >= max || realIndex >= int(otherUnits.size())) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    const Unit& cat = *otherUnits[size_t(realIndex)];
    CatRows::SetName(row, Name, cat);
    CatRows::SetRowId(row, cat);
    if (GameObject* icon = row.TryGetChild(WorkIcon))
        SetWorkIcon(icon->GetComponent<Sprite>(), WorkOf(cat).get());
    Ref<UI_Units> self = this;
    if (GameObject* skills = row.TryGetChild(SkillGroup))
        CatSkillIcons::Show(*skills, icon_skill_og.TryGet(), cat, [self] {
            if (UI_Units* screen = self.TryGet()) screen->UIOn_SkillInfo();
        });
    CatRows::ShowHeart(row.TryGetChild(HeartGroup), cat);
    GameObject* button = row.TryGetChild(Portrait);
    GameObject* picture = button ? button->TryGetChild(0) : nullptr;
    portraits->Queue(cat._data->_index, picture ? picture->GetComponent<TextureWidget>() : nullptr);
}

void UI_Units::SelectUnit() {
    Button* pressed = Button::current();
    std::shared_ptr<Unit> cat = CatRows::CatOf(pressed ? &pressed->gameObject() : nullptr);
    if (!cat) return;
    SetUnit(cat);
    // The cat screen under this list shows the chosen cat when the list closes.
    if (GameObject* screen = UI_Control::Instance().GetUIObj(eGUISetID::UnitInfo))
        if (auto* info = screen->GetComponent<UI_UnitInfo>()) info->SetUnit(myUnit);
}

void UI_Units::Swap(Unit& chosen, Unit& other) {
    if (!chosen._data || !other._data) return;
    // Both swaps are needed. Say the chosen unit holds cat A at work 5 and the other holds B at
    // work 9: the first swap gives A 9 and B 5, the second moves the records, and the chosen unit
    // ends with B at 5, the other with A at 9. Each unit keeps its work id and only the cat
    // changes. The save comes after both, so it stores matching ids.
    std::swap(chosen._data->_workId, other._data->_workId);
    std::swap(chosen._data, other._data);
    CatBodies::RefreshUnitHeartLevel(chosen);
    CatBodies::RefreshUnitHeartLevel(other);
    DataManager::Instance().SaveUnitData();
    // Each body is rebuilt for its new cat's type; the records keep their equipment.
    CatBodies::UnEquipAndRefreshBody(chosen, false);
    CatBodies::UnEquipAndRefreshBody(other, false);
}

// The swap button is a direct child of the row, and the row's helper holds the index by which the
// other cat is found. Trading a cat with itself is refused.
void UI_Units::ChangeUnit() {
    Button* pressed = Button::current();
    GameObject* row = pressed ? pressed->gameObject().parent() : nullptr;
    ButtonHelper* id = row ? row->GetComponent<ButtonHelper>() : nullptr;
    std::shared_ptr<Unit> other = id ? CatRows::CatByIndex(id->id) : nullptr;
    if (!other || !myUnit || other == myUnit) return;
    StopCoroutine(coChange);
    coChange = StartCoroutine(ChangeCoroutine(this, other), "UI_Units.ChangeCoroutine");
}

Routine UI_Units::ChangeCoroutine(Ref<UI_Units> self, std::shared_ptr<Unit> other) {
    // The coroutine holds shared pointers to both units, so they stay alive over the wait even if
    // the screen picks another cat or closes.
    std::shared_ptr<Unit> chosen = self->myUnit;
    Swap(*chosen, *other);
    co_await WaitFrame{};
    // This runs before the check of self, so the equipment and skills of both units are brought up
    // to date even when the screen has gone.
    for (Unit* unit : {chosen.get(), other.get()}) {
        CatBodies::LoadEquipAll(*unit);
        DataManager::Instance().CalculateUnitSkill(*unit);
    }
    if (!self) co_return;
    // The chosen cat's record now rides on the other unit, at its place.
    self->SetUnit(other);
    // The cat screen and the facility screen may still show the state before the swap, so each is
    // refreshed if it is there.
    if (GameObject* screen = UI_Control::Instance().GetUIObj(eGUISetID::UnitInfo))
        if (auto* info = screen->GetComponent<UI_UnitInfo>()) info->SetUnit(self->myUnit);
    if (GameObject* screen = UI_Control::Instance().GetScriptObj(eGUISetID::Facility))
        if (auto* facility = screen->GetComponent<UI_Facility>()) facility->RefreshData();
}

void UI_Units::UIOn_SkillInfo() {
    Button* pressed = Button::current();
    UI_Control::Instance().UIOn_SkillInfo(CatRows::CatOf(pressed ? &pressed->gameObject() : nullptr));
}

} // namespace mb
