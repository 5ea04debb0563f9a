/*
 * Fills the lodge list with the cats whose _workId is the lodge's, and takes in new cats after a
 * confirmation. OnStartUI finds the lodge work, ShowUI filters and sorts the cats and sets max,
 * StartScroll restarts the list a frame later, and SetItemData fills its rows. A press on a sort
 * key or on the direction saves the choice and runs ShowUI again. Row counts and the add slot both
 * go by max, so units and max must change together before the list restarts. A new cat goes from
 * Spawn_UnitFromUnitStorage through a popup to SpawnFree or SpawnPayed, which both end in
 * SpawnUnit.
 */
#include "ui/cats/UI_UnitStorage.h"

#include "economy/RewardTitles.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/defMoneyType.h"
#include "foundation/defRewardType.h"
#include "stage/WorkRegistry.h"
#include "state/DataManager.h"
#include "state/LocalSave.h"
#include "ui/cats/CatRows.h"
#include "ui/cats/CatSkillIcons.h"
#include "ui/cats/EquipIcons.h"
#include "ui/cats/UI_UnitsEquip.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

// These strings tie handler names to methods, so a renamed method must keep its string. The row
// buttons need no entry, because Awake wires them with member pointers.
const RegisterComponent<UI_UnitStorage> registration("UI_UnitStorage",
                                                     {{"OnStartUI", &UI_UnitStorage::OnStartUI},
                                                      {"OnCloseUI", &UI_UnitStorage::OnCloseUI},
                                                      {"OnCloseButton", &UI_UnitStorage::OnCloseButton},
                                                      {"OnTab", &UI_UnitStorage::OnTab},
                                                      {"SetSortDir", &UI_UnitStorage::SetSortDir}});

// A row is a cat part and a slot part; the cat part's pieces, by child: portrait button, name,
// slots, skills, hearts, select button; the slot part's: locked look, add look, add button.
enum RowHalf { CatPart = 0, SlotPart = 1 };
// The numbers are child positions in the row model, so reordering the model's children means
// changing them here too.
enum CatPiece { Portrait = 0, Name = 1, EquipGroup = 2, SkillGroup = 3, HeartGroup = 4, SelectButton = 5 };
enum SlotPiece { LockedLook = 0, AddLook = 1, AddButton = 2 };
constexpr float SlotSpan = 130;
// The sort mark stands at key * 140 - 210, which puts keys 0 to 3 at -210, -70, 70 and 210,
// centred on zero.
constexpr float MarkStep = 140, MarkStart = -210;
constexpr int TitleY = 650;
// SpawnUnit raises the lodge's level by one for each new cat, so at level 1 the cat is free, and
// from level 2 on the popup shows a price.
constexpr int FreeBelowLevel = 2;

// The picture is the first child of the portrait button. A missing piece gives null, which is
// handed on to the portrait queue as it is.
TextureWidget* PortraitOf(GameObject& part) {
    GameObject* button = part.TryGetChild(Portrait);
    GameObject* picture = button ? button->TryGetChild(0) : nullptr;
    return picture ? picture->GetComponent<TextureWidget>() : nullptr;
}

// Button::current() tells which button is being pressed, so this belongs in click handlers and
// their callbacks.
std::shared_ptr<Unit> PressedCat() {
    Button* pressed = Button::current();
    return CatRows::CatOf(pressed ? &pressed->gameObject() : nullptr);
}

const Entity_Work::Param* LodgeRow() {
    return DataManager::Instance().GetWorkAsset(defWorkIndex::UnitStorage);
}

} // namespace

void UI_Control::UIOn_UnitStorage() {
    Open(eGUISetID::UnitStorage);
}

// Two extra rows follow the cats, cut off at the capacity: 3 cats in a lodge for 10 give 5 rows, 9
// give 10 (the add slot but no locked one), and 10 give 10 with no slot at all. A capacity of zero
// or less gives no rows.
int UI_UnitStorage::RowCount(int stored, int capacity) {
    return std::max(0, std::min(stored + 2, capacity));
}

// The lodge work's own asset row comes first and the data table's row is the fallback, so the
// limit can be read while no lodge work is found. With neither row the capacity is 0 and the list
// stays empty.
int UI_UnitStorage::Capacity() const {
    const Entity_Work::Param* row =
        _unitStorageWork && _unitStorageWork->_asset ? _unitStorageWork->_asset : LodgeRow();
    return row ? row->maxValue : 0;
}

// Uses the same choice of row as Capacity. The price is kept positive here for the popup, and
// SpawnPayed turns the sign when it charges.
int UI_UnitStorage::GemPrice() const {
    const Entity_Work::Param* row =
        _unitStorageWork && _unitStorageWork->_asset ? _unitStorageWork->_asset : LodgeRow();
    return row ? row->costDigit : 0;
}

// Builds the reusable rows once and wires their buttons; what they show is left to SetItemData.
// The saved sort key and direction are read at the end, even when the model or the list is not
// set.
void UI_UnitStorage::Awake() {
    portraits = std::make_shared<CatRows>();
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (model && list) {
        for (GameObject* row : ListRows::CopyModel(*model, *list, RowCopies, "slot")) {
            GameObject* cat = row->TryGetChild(CatPart);
            GameObject* slot = row->TryGetChild(SlotPart);
            if (cat) {
                // The name and the helper go on the cat half and not on the whole row, because
                // SetItemData later gives that same half to SetRowId, while the slot half has a
                // helper of its own.
                cat->SetName(CatRows::RowName);
                cat->AddComponent<ButtonHelper>();
                ListRows::OnClick(cat->TryGetChild(Portrait), *this, &UI_UnitStorage::UIOn_MiniRoom);
                ListRows::OnClick(cat->TryGetChild(SelectButton), *this, &UI_UnitStorage::SelectUnit);
                if (GameObject* slots = cat->TryGetChild(EquipGroup); slots && icon_equip_og)
                    for (int at = 0; at < Slots; ++at) {
                        GameObject* icon = GameObject::Instantiate(*icon_equip_og, slots);
                        icon->SetName("slot" + std::to_string(at));
                        icon->SetActive(true);
                        icon->SetLocalPosition(GuiHelpers::SetIconArrayPosX(Slots, at, SlotSpan));
                        // The icon's id is its equipment slot, 0 to 3, and UIOn_Equip reads it
                        // back to know which slot was pressed.
                        icon->AddComponent<ButtonHelper>()->id = at;
                        ListRows::OnClick(icon, *this, &UI_UnitStorage::UIOn_Equip);
                    }
            }
            if (slot) {
                slot->AddComponent<ButtonHelper>();
                ListRows::OnClick(slot->TryGetChild(AddButton), *this,
                                  &UI_UnitStorage::Spawn_UnitFromUnitStorage);
            }
        }
        // The icon model is hidden only after the rows have made their copies, and each copy was
        // switched on by itself.
        if (GameObject* og = icon_equip_og.TryGet()) og->SetActive(false);
        list->InitScroll();
        ListRows::FillWith(*list, *this, &UI_UnitStorage::SetItemData);
    }
    slotIndex = LocalSave::GetInt(SortTypeKey, ID);
    sortDir = LocalSave::GetInt(SortDirKey, 1);
}

void UI_UnitStorage::OnStartUI() {
    _unitStorageWork = WorkRegistry::Instance().FindWork(defWorkIndex::UnitStorage);
    ShowUI(false);
}

// Rebuilds the whole list from the current cats, for opening as well as for each change of
// sorting.
void UI_UnitStorage::ShowUI(bool) {
    if (GameObject* mark = tabMark.TryGet()) {
        Vec3 at = mark->localPosition();
        mark->SetLocalPosition({float(slotIndex) * MarkStep + MarkStart, at.y, at.z});
    }
    units.clear();
    // Without a lodge record the id is -1, which then is the _workId a cat must have to be listed.
    const int lodge = _unitStorageWork && _unitStorageWork->_data ? _unitStorageWork->_data->_id : -1;
    for (const std::shared_ptr<Unit>& unit : CatRows::Cats())
        if (unit && unit->_data && unit->_data->_workId == lodge) units.push_back(unit);
    // Sort reads _data without a check, so the filter above has to drop cats without a record
    // first. The keys of eSortType must keep the numbers that Sort switches on.
    UI_UnitsEquip::Sort(units, slotIndex, sortDir);
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowTitleOn("KITTY TRIP",
                         RewardTitles::Instance()
                             .GetRewardTitle(defRewardType::BUILD, defWorkIndex::UnitStorage, false)
                             .first,
                         TitleY, false);
    max = int(units.size());
    // The list keeps its place only if the number of cats is unchanged, as after a new sorting.
    // lastMax starts at -1, so the first showing never counts as unchanged.
    const bool keepPlace = max == lastMax;
    lastMax = max;
    StopCoroutine(coList);
    coList = StartCoroutine(StartScroll(this, keepPlace), "UI_UnitStorage.StartScroll");
}

Routine UI_UnitStorage::StartScroll(Ref<UI_UnitStorage> self, bool keepPlace) {
    // Portraits still queued for the previous contents are dropped and the loader is restarted
    // before the rows ask for new ones.
    self->portraits->Clear();
    self->StopCoroutine(self->coPortraits);
    self->coPortraits = self->StartCoroutine(CatRows::Run(self->portraits), "UI_UnitStorage.Portraits");
    co_await WaitFrame{};
    // The screen may be gone after the frame's wait, so self is checked again before its fields
    // are used.
    if (!self) co_return;
    if (UIWrapContent* list = self->wrapContent.TryGet()) {
        list->SetMaxIndex(RowCount(self->max, self->Capacity()));
        list->StartScroll(keepPlace, 0, false);
    }
}

void UI_UnitStorage::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowTitleOff();
    StopCoroutine(coPortraits);
    StopCoroutine(coList);
}

void UI_UnitStorage::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::UnitStorage);
}

// Rows are reused for different indexes, so every showing sets both halves and never relies on
// what the row held before. With 3 cats and room for 10, indexes 0 to 2 are cats, 3 is the add
// slot, 4 is the locked slot, and 5 is hidden.
void UI_UnitStorage::SetItemData(GameObject& row, int, int realIndex) {
    if (realIndex < 0 || realIndex >= RowCount(max, Capacity())) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    GameObject* catPart = row.TryGetChild(CatPart);
    GameObject* slotPart = row.TryGetChild(SlotPart);
    const bool isCat = realIndex < max && realIndex < int(units.size());
    if (catPart) catPart->SetActive(isCat);
    if (slotPart) slotPart->SetActive(!isCat);
    if (isCat && catPart) {
        const Unit& cat = *units[size_t(realIndex)];
        CatRows::SetName(*catPart, Name, cat);
        CatRows::SetRowId(*catPart, cat);
        if (GameObject* slots = catPart->TryGetChild(EquipGroup))
            for (int at = 0; at < Slots && at < slots->childCount(); ++at)
                if (GameObject* picture = slots->GetChild(at)->Find("icon"))
                    EquipIcons::SetUnitEquipIcon(picture->GetComponent<Sprite>(), *cat._data, at);
        // The skill callback outlives this call, so it holds a Ref and looks the screen up again
        // when it runs.
        Ref<UI_UnitStorage> self = this;
        if (GameObject* skills = catPart->TryGetChild(SkillGroup))
            CatSkillIcons::Show(*skills, icon_skill_og.TryGet(), cat, [self] {
                if (UI_UnitStorage* screen = self.TryGet()) screen->UIOn_SkillInfo();
            });
        CatRows::ShowHeart(catPart->TryGetChild(HeartGroup), cat);
        portraits->Queue(cat._data->_index, PortraitOf(*catPart));
        return;
    }
    if (!slotPart) return;
    // The first row after the cats has index max and is the add slot; a row beyond it is locked,
    // with its button disabled. The helper keeps the index so that the press can be checked later.
    const bool next = realIndex == max;
    if (auto* id = slotPart->GetComponent<ButtonHelper>()) id->id = realIndex;
    if (GameObject* locked = slotPart->TryGetChild(LockedLook)) locked->SetActive(!next);
    if (GameObject* add = slotPart->TryGetChild(AddLook)) add->SetActive(next);
    if (GameObject* button = slotPart->TryGetChild(AddButton)) {
        if (auto* press = button->GetComponent<Button>()) press->isEnabled = next;
    }
}

void UI_UnitStorage::OnTab() {
    Button* pressed = Button::current();
    const int key = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    // A negative id is no sort key, so such a press changes nothing and saves nothing.
    if (key < 0) return;
    slotIndex = key;
    LocalSave::SetInt(SortTypeKey, slotIndex);
    ShowUI(false);
}

void UI_UnitStorage::SetSortDir() {
    sortDir = -sortDir;
    LocalSave::SetInt(SortDirKey, sortDir);
    if (Sprite* arrow = icon_array.TryGet()) {
        Vec3 scale = arrow->gameObject().localScale();
        // The sign comes from sortDir and the size from the absolute value, so repeated presses
        // turn the arrow over without changing its size.
        arrow->gameObject().SetLocalScale(
            {scale.x, sortDir < 0 ? -std::abs(scale.y) : std::abs(scale.y), scale.z});
    }
    ShowUI(false);
}

void UI_UnitStorage::UIOn_MiniRoom() {
    if (std::shared_ptr<Unit> cat = PressedCat()) UI_Control::Instance().UIOn_UnitInfo(cat);
}

void UI_UnitStorage::UIOn_Equip() {
    Button* pressed = Button::current();
    std::shared_ptr<Unit> cat = PressedCat();
    if (cat) UI_Control::Instance().UIOn_EquipInven(cat, ButtonHelper::IdOf(&pressed->gameObject()));
}

void UI_UnitStorage::UIOn_SkillInfo() {
    if (std::shared_ptr<Unit> cat = PressedCat()) UI_Control::Instance().UIOn_SkillInfo(cat);
}

void UI_UnitStorage::SelectUnit() {
    if (std::shared_ptr<Unit> cat = PressedCat()) UI_Control::Instance().UIOn_Units(cat);
}

void UI_UnitStorage::Spawn_UnitFromUnitStorage() {
    Button* pressed = Button::current();
    GameObject* slot = pressed ? pressed->gameObject().parent() : nullptr;
    auto* id = slot ? slot->GetComponent<ButtonHelper>() : nullptr;
    // Only the slot whose stored index still equals max may add a cat; a locked slot holds max + 1
    // and is refused here even if its press gets through.
    if (!id || id->id != max || !_unitStorageWork || !_unitStorageWork->_data) return;
    Ref<UI_UnitStorage> self = this;
    CommonPopupManager& popups = CommonPopupManager::Instance();
    if (_unitStorageWork->_data->_level < FreeBelowLevel) {
        popups.StartPopup(ePopupType::YESNO, Localization::Get("msg_summon"), [self] {
            if (UI_UnitStorage* screen = self.TryGet()) screen->SpawnFree();
        });
        return;
    }
    CommonPopupManager::Request ask;
    ask.type = ePopupType::YESNO_PRICE;
    ask.infoTxt = Localization::Get("msg_summon_01");
    ask.txt1 = NumberTexts::Instance().GetMoneyCost(defMoneyType::GEM, GemPrice());
    // The popup is answered later, so the callback finds the screen again through the Ref and does
    // nothing if it is gone.
    ask.yesCallback = [self] {
        if (UI_UnitStorage* screen = self.TryGet()) screen->SpawnPayed();
    };
    popups.StartPopup(std::move(ask));
}

void UI_UnitStorage::SpawnPayed() {
    // The price goes in negated, as a change to the balance: a price of 50 is passed as -50. If
    // the charge is refused, the level stays as it was and no cat is added.
    if (!DataManager::Instance().ConsumeMoney(defMoneyType::GEM, -GemPrice(), true)) return;
    SpawnUnit();
}

void UI_UnitStorage::SpawnFree() {
    SpawnUnit();
}

void UI_UnitStorage::SpawnUnit() {
    if (!_unitStorageWork || !_unitStorageWork->_data) return;
    // The level counts the cats taken in and decides whether the next one is free, so it is raised
    // and saved before the cat is added.
    ++_unitStorageWork->_data->_level;
    DataManager::Instance().SaveWorkData();
    WorkRegistry::Instance().AddUnitFromUnitStorage();
}

} // namespace mb
