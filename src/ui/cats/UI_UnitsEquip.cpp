/*
 * Lists the cats that have a record, sorted by a saved key and direction, either with their
 * equipment slots or with a button to pick one for the observatory. ShowUI rebuilds units and max,
 * StartScroll restarts the list a frame later, and SetItemData fills each row in the form that
 * uiType asks for. Sort is shared with the lodge screen, so a change to its keys or their order
 * shows in both.
 */
#include "ui/cats/UI_UnitsEquip.h"

#include "economy/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "foundation/Localization.h"
#include "state/LocalSave.h"
#include "ui/cats/CatRows.h"
#include "ui/cats/CatSkillIcons.h"
#include "ui/cats/EquipIcons.h"
#include "ui/cats/UI_Observatory.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_UnitsEquip> registration("UI_UnitsEquip",
                                                    {{"OnStartUI", &UI_UnitsEquip::OnStartUI},
                                                     {"OnCloseUI", &UI_UnitsEquip::OnCloseUI},
                                                     {"OnCloseButton", &UI_UnitsEquip::OnCloseButton},
                                                     {"OnTab", &UI_UnitsEquip::OnTab},
                                                     {"SetSortDir", &UI_UnitsEquip::SetSortDir}});

// A row's parts, by child: portrait button, name, slots, skills, hearts, select button.
enum RowPart { Portrait = 0, Name = 1, EquipGroup = 2, SkillGroup = 3, HeartGroup = 4, SelectButton = 5 };
// Wider than the lodge screen's span of 130, though both lay out their icons with the same helper.
constexpr float SlotSpan = 144;
constexpr float MarkStep = 140, MarkStart = -210;
constexpr int TitleY = 650;
// The uiType value that swaps the equipment slots for the select button; 0 shows the slots.
constexpr int ObservatoryPick = 1;

// Takes the value of the first entry in the cat's skills and looks at no others. A cat without a
// record or skills counts as 0, so it comes after cats with a positive grade when Sort goes by
// grade.
int MainGrade(const Unit& cat) {
    return cat._data && !cat._data->_skill.Empty() ? cat._data->_skill.begin()->second : 0;
}

TextureWidget* PortraitOf(GameObject& row) {
    GameObject* button = row.TryGetChild(Portrait);
    GameObject* picture = button ? button->TryGetChild(0) : nullptr;
    return picture ? picture->GetComponent<TextureWidget>() : nullptr;
}

std::shared_ptr<Unit> PressedCat() {
    Button* pressed = Button::current();
    return CatRows::CatOf(pressed ? &pressed->gameObject() : nullptr);
}

} // namespace

// The type is stored on the screen itself and stays there until the next opening sets it, so rows
// filled later by scrolling still follow it.
void UI_Control::UIOn_UnitsEquip(int _type) {
    Open(eGUISetID::UnitsEquip, [_type](GameObject& screen) {
        if (auto* list = screen.GetComponent<UI_UnitsEquip>()) list->uiType = _type;
    });
}

// Each key has its own natural order: type and index rise, grade and heart fall. A dir below zero
// turns the finished order round, so hearts 3, 5, 1 become 5, 3, 1, and with dir -1 they become 1,
// 3, 5. The cats must be non-null and have _data, since the comparisons read it unchecked.
void UI_UnitsEquip::Sort(std::vector<std::shared_ptr<Unit>>& cats, int key, int dir) {
    auto by = [&cats](auto less) { std::sort(cats.begin(), cats.end(), less); };
    switch (key) {
    case Type:
        by([](const auto& a, const auto& b) { return a->_data->_type < b->_data->_type; });
        break;
    case Grade:
        by([](const auto& a, const auto& b) { return MainGrade(*a) > MainGrade(*b); });
        break;
    case Heart:
        by([](const auto& a, const auto& b) { return a->_data->_heart > b->_data->_heart; });
        break;
    case ID:
        by([](const auto& a, const auto& b) { return a->_data->_index < b->_data->_index; });
        break;
    // An unknown key leaves the cats in the order they came, though a negative dir still reverses
    // them.
    default:
        break;
    }
    if (dir < 0) std::reverse(cats.begin(), cats.end());
}

// Creates the rows, their four slot icons and the button links once. SetItemData later only
// changes what these show, so it never has to add a handler again.
void UI_UnitsEquip::Awake() {
    portraits = std::make_shared<CatRows>();
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (model && list) {
        for (GameObject* row : ListRows::CopyModel(*model, *list, RowCopies, CatRows::RowName)) {
            row->AddComponent<ButtonHelper>();
            ListRows::OnClick(row->TryGetChild(Portrait), *this, &UI_UnitsEquip::UIOn_MiniRoom);
            ListRows::OnClick(row->TryGetChild(SelectButton), *this, &UI_UnitsEquip::SelectUnit);
            // The icons are made only if the icon model is set; otherwise the group keeps the
            // children it has.
            if (GameObject* slots = row->TryGetChild(EquipGroup); slots && icon_equip_og)
                for (int slot = 0; slot < Slots; ++slot) {
                    GameObject* icon = GameObject::Instantiate(*icon_equip_og, slots);
                    icon->SetName("slot" + std::to_string(slot));
                    icon->SetActive(true);
                    icon->SetLocalPosition(GuiHelpers::SetIconArrayPosX(Slots, slot, SlotSpan));
                    // The slot number rides on the icon's helper, while the cat is found through
                    // the row, so one handler serves every icon.
                    icon->AddComponent<ButtonHelper>()->id = slot;
                    ListRows::OnClick(icon, *this, &UI_UnitsEquip::UIOn_Equip);
                }
        }
        if (GameObject* og = icon_equip_og.TryGet()) og->SetActive(false);
        list->InitScroll();
        ListRows::FillWith(*list, *this, &UI_UnitsEquip::SetItemData);
    }
    slotIndex = LocalSave::GetInt(SortTypeKey, ID);
    sortDir = LocalSave::GetInt(SortDirKey, 1);
}

void UI_UnitsEquip::ShowUI(bool) {
    if (GameObject* mark = tabMark.TryGet()) {
        Vec3 at = mark->localPosition();
        mark->SetLocalPosition({float(slotIndex) * MarkStep + MarkStart, at.y, at.z});
    }
    units = CatRows::Cats();
    // Cats without a record go before the sort, because Sort and SetItemData read _data directly.
    std::erase_if(units, [](const auto& unit) { return !unit || !unit->_data; });
    Sort(units, slotIndex, sortDir);
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowTitleOn("CATS", Localization::Get("title_cats"), TitleY, false);
    max = int(units.size());
    // Sorting again leaves the count as it was and keeps the scroll place; a cat more or less
    // makes the list start over.
    const bool keepPlace = max == lastMax;
    lastMax = max;
    StopCoroutine(coList);
    coList = StartCoroutine(StartScroll(this, keepPlace), "UI_UnitsEquip.StartScroll");
}

// A static routine with a Ref, so it can notice after the wait that the screen is gone. ShowUI
// stops the previous run first, so quick presses on the sort tabs don't leave several restarts
// waiting.
Routine UI_UnitsEquip::StartScroll(Ref<UI_UnitsEquip> self, bool keepPlace) {
    self->portraits->Clear();
    self->StopCoroutine(self->coPortraits);
    self->coPortraits = self->StartCoroutine(CatRows::Run(self->portraits), "UI_UnitsEquip.Portraits");
    co_await WaitFrame{};
    if (!self) co_return;
    if (UIWrapContent* list = self->wrapContent.TryGet()) {
        list->SetMaxIndex(self->max);
        list->StartScroll(keepPlace, 0, false);
    }
}

void UI_UnitsEquip::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowTitleOff();
    // Both routines are stopped, so neither the portrait loader nor a waiting restart goes on
    // working for a closed list.
    StopCoroutine(coPortraits);
    StopCoroutine(coList);
}

void UI_UnitsEquip::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::UnitsEquip);
}

void UI_UnitsEquip::SetItemData(GameObject& row, int, int realIndex) {
    if (realIndex < 0 || realIndex >= max || realIndex >= int(units.size())) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    const Unit& cat = *units[size_t(realIndex)];
    CatRows::SetName(row, Name, cat);
    CatRows::SetRowId(row, cat);
    GameObject* slots = row.TryGetChild(EquipGroup);
    GameObject* select = row.TryGetChild(SelectButton);
    // Slots and select button exclude each other, and both are set each time because a row may
    // last have been filled in the other form. A uiType other than 0 or 1 leaves them as they are.
    if (uiType == ObservatoryPick) {
        if (slots) slots->SetActive(false);
        if (select) select->SetActive(true);
    } else if (uiType == 0) {
        if (slots) {
            slots->SetActive(true);
            // Bounded by the children as well, because a group may hold fewer than Slots icons
            // when Awake had no model to copy.
            for (int slot = 0; slot < Slots && slot < slots->childCount(); ++slot)
                if (GameObject* picture = slots->GetChild(slot)->Find("icon"))
                    EquipIcons::SetUnitEquipIcon(picture->GetComponent<Sprite>(), *cat._data, slot);
        }
        if (select) select->SetActive(false);
    }
    Ref<UI_UnitsEquip> self = this;
    if (GameObject* skills = row.TryGetChild(SkillGroup))
        CatSkillIcons::Show(*skills, icon_skill_og.TryGet(), cat, [self] {
            if (UI_UnitsEquip* screen = self.TryGet()) screen->UIOn_SkillInfo();
        });
    CatRows::ShowHeart(row.TryGetChild(HeartGroup), cat);
    portraits->Queue(cat._data->_index, PortraitOf(row));
}

void UI_UnitsEquip::OnTab() {
    Button* pressed = Button::current();
    const int key = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    if (key < 0) return;
    // The key is saved under SortTypeKey, where Awake reads it, so the next screen object starts
    // with the same sorting.
    slotIndex = key;
    LocalSave::SetInt(SortTypeKey, slotIndex);
    ShowUI(false);
}

void UI_UnitsEquip::SetSortDir() {
    // The direction switches between 1 and -1, and Sort only looks at whether it is below zero.
    sortDir = -sortDir;
    LocalSave::SetInt(SortDirKey, sortDir);
    if (Sprite* arrow = icon_array.TryGet()) {
        Vec3 scale = arrow->gameObject().localScale();
        arrow->gameObject().SetLocalScale(
            {scale.x, sortDir < 0 ? -std::abs(scale.y) : std::abs(scale.y), scale.z});
    }
    ShowUI(false);
}

void UI_UnitsEquip::UIOn_MiniRoom() {
    if (std::shared_ptr<Unit> cat = PressedCat()) UI_Control::Instance().UIOn_UnitInfo(cat);
}

// Opens the equipment list for the pressed cat, with the icon's id as the slot to fill.
void UI_UnitsEquip::UIOn_Equip() {
    Button* pressed = Button::current();
    std::shared_ptr<Unit> cat = PressedCat();
    if (!cat) return;
    UI_Control::Instance().UIOn_EquipInven(cat, ButtonHelper::IdOf(&pressed->gameObject()));
}

void UI_UnitsEquip::UIOn_SkillInfo() {
    UI_Control::Instance().UIOn_SkillInfo(PressedCat());
}

// The cat is written to the observatory before this list closes, so it is in place when the
// observatory is seen again. With no cat or no observatory screen, the list stays open and nothing
// changes.
void UI_UnitsEquip::SelectUnit() {
    std::shared_ptr<Unit> cat = PressedCat();
    GameObject* screen = cat ? UI_Control::Instance().GetScriptObj(eGUISetID::Observatory) : nullptr;
    // The observatory's pick: the list was opened from it, and hands it the cat.
    auto* observatory = screen ? screen->GetComponent<UI_Observatory>() : nullptr;
    if (!observatory) return;
    observatory->myUnit = cat;
    UI_Control::Instance().CloseUI(eGUISetID::UnitsEquip);
}

} // namespace mb
