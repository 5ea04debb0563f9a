/*
 * Shows the pieces of one equipment slot for a cat or kitten as a scrolling grid, three to a row.
 * Awake builds a few rows and remembers the parts of their cells, SetUnit stores the cat and slot,
 * and ShowUI works out the worn piece, places the sample cat and starts the scroll. The list then
 * calls SetItemData, which hands each cell to FillCell. The slot index, the scroll flag and the
 * guided piece are shared by these steps, so they must be set before the scroll starts. Tapping a
 * cell opens the item popup, whose callback runs ShowUI again and refreshes the rows.
 */
#include "ui/cats/UI_EquipInven.h"

#include "cats/SampleBodies.h"
#include "economy/Unit.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "flow/SceneFlow.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "state/DataManager.h"
#include "ui/cats/CatTabs.h"
#include "ui/cats/EquipIcons.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/framework/ViewColors.h"
#include "ui/framework/ViewStrings.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_EquipInven> registration("UI_EquipInven",
                                                    {{"OnStartUI", &UI_EquipInven::OnStartUI},
                                                     {"OnCloseUI", &UI_EquipInven::OnCloseUI},
                                                     {"OnTab", &UI_EquipInven::OnTab},
                                                     {"OnCloseButton", &UI_EquipInven::OnCloseButton}});

constexpr float CellSpan = 264;
// The cat stands over the chosen tab this far in front of the window.
constexpr float CatDepth = 100;
constexpr int FriendsSlot = 3;
constexpr float NotOwnedAlpha = 0.5f;
constexpr const char* ChosenFrame = "box_select";
constexpr const char* PlainFrame = "box_round0_l";
constexpr const char* PlainCatIcon = "icon_cat";
// The tabs of the wardrobe: each as wide as it is far from the next, 4 narrower for its press area.
constexpr CatTabs WardrobeTabs(int width) {
    return CatTabs{width, width, -4, 24};
}

// Gives null both when the path is missing and when the object there lacks the component, so a
// template may leave parts out and FillCell skips them.
template <class T>
T* Part(GameObject& root, const char* path) {
    GameObject* at = root.Find(path);
    return at ? at->GetComponent<T>() : nullptr;
}

// Returns the stored list itself and not a copy, so changes made in the popup show on the next
// fill. Cells refer to pieces by position in this list.
std::vector<std::shared_ptr<EquipData>>& SlotList(int slot) {
    return DataManager::Instance().dicEquipType[slot];
}

const Entity_Equip::Param* EquipRow(int index) {
    return AssetManager::Instance().asset_equip.list.Find(index);
}

// Gives the asset index of the piece worn in the slot, or 0 when there is no cat, no data or no
// such slot. The size check matters because the slot number comes from the tabs and not from the
// cat's own data.
int WornIn(const Unit* unit, int slot) {
    if (!unit || !unit->_data || slot < 0 || size_t(slot) >= unit->_data->_equipSlot.size()) return 0;
    return unit->_data->_equipSlot[size_t(slot)];
}

} // namespace

void UI_Control::UIOn_EquipInven(std::shared_ptr<Unit> _unit, int _slotIndex) {
    Open(
        eGUISetID::EquipInven,
        [_unit, _slotIndex](GameObject& screen) {
            if (auto* inven = screen.GetComponent<UI_EquipInven>()) inven->SetUnit(_unit, _slotIndex);
        },
        true);
}

void UI_EquipInven::Awake() {
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    // The model is only a pattern and stays hidden. Each row made from it is switched on once its
    // cells are ready.
    model->SetActive(false);
    Ref<UI_EquipInven> self = this;
    for (int r = 0; r < RowCopies; ++r) {
        GameObject* row = GameObject::Instantiate(*model, &list->gameObject());
        row->SetName("row");
        // The template is one row: its first cell is copied for the other two.
        GameObject* first = row->GetChild(0);
        // The copies are taken while the first cell is still bare. Copying it after the loop below
        // had added the helper and the click handler could carry those along and leave a cell with
        // two.
        for (int k = 1; k < Columns; ++k)
            GameObject::Instantiate(*first, row)->SetName("item" + std::to_string(k));
        first->SetName("item0");
        std::vector<Cell> cells;
        for (int k = 0; k < Columns; ++k) {
            GameObject& cell = *row->GetChild(k);
            cell.SetLocalPosition(GuiHelpers::SetIconArrayPosX(Columns, k, CellSpan));
            cell.AddComponent<ButtonHelper>();
            // The handler holds a Ref and looks the screen up on each click, so it does nothing
            // once the screen is gone.
            if (Button* button = cell.GetComponent<Button>())
                button->onClick.Add([self] {
                    if (UI_EquipInven* screen = self.TryGet()) screen->UIOn_PopupDetail();
                });
            // The parts are looked up once and kept, so filling a cell during scrolling needs no
            // search by path.
            Cell parts;
            parts.root = &cell;
            parts.frame = cell.GetComponent<Sprite>();
            parts.icon = Part<Sprite>(cell, "icon");
            parts.wearer = Part<Sprite>(cell, "wearer");
            parts.gauge = Part<ProgressBar>(cell, "gauge");
            parts.gaugeFill = Part<Sprite>(cell, "gauge/fg");
            parts.exp = Part<Label>(cell, "gauge/txt");
            parts.name = Part<Label>(cell, "name");
            parts.level = Part<Label>(cell, "level");
            parts.ready = cell.Find("ready");
            cells.push_back(parts);
        }
        row->SetActive(true);
        rows.push_back(std::move(cells));
    }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_EquipInven::SetItemData);
}

void UI_EquipInven::SetUnit(std::shared_ptr<Unit> _unit, int _slotIndex) {
    // Another cat or another slot means a different list, so the old scroll position is dropped.
    // The same cat and slot keep it.
    if (_unit != targetUnit) continueScroll = false;
    targetUnit = std::move(_unit);
    // Must come before TabCount, which reads isKitty to choose between three and four tabs.
    isKitty = targetUnit && targetUnit->IsKitty();
    const int slots = TabCount();
    // A kitten has no fourth tab, so a request for slot 3 becomes slot 2 here.
    _slotIndex = std::clamp(_slotIndex, 0, slots - 1);
    if (_slotIndex != slotIndex) {
        slotIndex = _slotIndex;
        continueScroll = false;
    }
    if (UI_Tabs* bar = tabs.TryGet()) {
        bar->SetIndex_NoExecute(slotIndex);
        // The tab width depends on the number shown: 270 each for a kitten's three, 204 each for a
        // cat's four.
        WardrobeTabs(TabSize[slots]).Lay(bar->gameObject(), CatTabs::First(slots));
    }
}

void UI_EquipInven::OnStartUI() {
    // A fresh opening starts at the row of the worn piece, even if the list was scrolled elsewhere
    // before.
    continueScroll = false;
    ShowUI();
}

void UI_EquipInven::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::EquipInven);
}

void UI_EquipInven::ShowUI() {
    // On the stage the making or wearing lesson marks its piece when it is among those listed.
    tutorialAssetIndex = -1;
    // In the tower scene the stage screen is not asked for, so the index stays -1 and no cell is
    // marked. Otherwise the old mark is removed first, and FillCell puts it back if it fills the
    // guided piece's cell.
    if (UI_Stage* hud = SceneFlow::IsTowerScene() ? nullptr : UI_Stage::Instance()) {
        hud->ShowGuideOff();
        if (std::shared_ptr<EquipData> piece = hud->GuidedPiece())
            if (const Entity_Equip::Param* row = EquipRow(piece->_assetIndex))
                tutorialAssetIndex = row->index;
    }
    const auto& list = SlotList(slotIndex);
    const int worn = WornIn(targetUnit.get(), slotIndex);
    auto at =
        std::find_if(list.begin(), list.end(), [worn](const auto& e) { return e->_assetIndex == worn; });
    // When nothing in the list is worn the position falls back to 0, so the list opens at the top.
    curEquipIndex = at == list.end() ? 0 : int(at - list.begin());
    // The cat stands on the chosen tab, idle.
    if (SampleBodies::Exists())
        if (UI_Tabs* bar = tabs.TryGet()) {
            GameObject& holder = bar->gameObject();
            // The tab's position is converted into the bar's own space because the cat is placed
            // relative to the bar. The depth is set afterwards, since the conversion would
            // overwrite it.
            Vec3 at = holder.InverseTransformPoint(bar->TopOf(slotIndex));
            at.z = CatDepth;
            SampleBodies& bodies = SampleBodies::Instance();
            bodies.SetSampleBodyMotion("idle0", 0, false);
            bodies.StandOn(holder, at, true);
        }
    // The row count belongs to the chosen slot, so it is refreshed before the scroll starts.
    JudgeMaxCount();
    if (UIWrapContent* wrap = wrapContent.TryGet())
        wrap->StartScroll(continueScroll, curEquipIndex / Columns, false);
    // From now on ShowUI keeps the scroll position, as when the popup reports a change. OnTab,
    // OnStartUI and a new cat or slot clear the flag again.
    continueScroll = true;
}

void UI_EquipInven::OnCloseUI() {
    if (SampleBodies::Exists()) SampleBodies::Instance().Park();
}

void UI_EquipInven::JudgeMaxCount() {
    const int count = int(SlotList(slotIndex).size());
    // Rounds up so that a part-filled last row counts: 7 pieces give (7 + 2) / 3 = 3 rows, and
    // none give 0.
    if (UIWrapContent* wrap = wrapContent.TryGet()) wrap->SetMaxIndex((count + Columns - 1) / Columns);
    if (GameObject* none = lb_noItem.TryGet()) none->SetActive(count == 0);
}

void UI_EquipInven::SetItemData(GameObject& row, int, int realIndex) {
    const int count = int(SlotList(slotIndex).size());
    const int rowCount = (count + Columns - 1) / Columns;
    // The saved cells are found through the parent of their first cell, so the match does not
    // depend on the order in which the list hands out its rows.
    auto parts = std::find_if(rows.begin(), rows.end(), [&](const auto& cells) {
        return !cells.empty() && cells[0].root && cells[0].root->parent() == &row;
    });
    if (parts == rows.end() || realIndex < 0 || realIndex >= rowCount) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    for (int k = 0; k < Columns; ++k)
        FillCell((*parts)[size_t(k)], realIndex * Columns + k);
}

// Writes one cell from scratch. Cells are reused for other pieces, so every state set here needs
// its opposite too, or the look of the last piece would remain.
void UI_EquipInven::FillCell(Cell& cell, int position) {
    GameObject* root = cell.root.TryGet();
    if (!root) return;
    const auto& list = SlotList(slotIndex);
    // The last row may have fewer pieces than columns: with 7 pieces, positions 7 and 8 are
    // hidden.
    if (position >= int(list.size())) {
        root->SetActive(false);
        return;
    }
    root->SetActive(true);
    // The id is the position in the slot's list, which UIOn_PopupDetail reads back and checks
    // against the list's size.
    if (ButtonHelper* id = root->GetComponent<ButtonHelper>()) id->id = position;
    const EquipData& record = *list[size_t(position)];
    const Entity_Equip::Param* row = EquipRow(record._assetIndex);
    DataManager& dm = DataManager::Instance();
    // A piece without a sheet row gets a top level of 0, so it counts as being at the top and is
    // never shown as ready.
    const int top = row ? dm.EquipTopLevel(*row) : 0;
    const int need = dm.GetEquipMaxExp(record._level, top);
    const bool atTop = record._level >= top;
    Sprite* icon = cell.icon.TryGet();
    EquipIcons::Dress(icon, row);
    if (Label* name = cell.name.TryGet())
        name->SetText(row ? Localization::Get("title_" + row->resName) : "");
    if (Label* level = cell.level.TryGet())
        level->SetText(atTop ? "MAX" : ViewStrings::LevelText(record._level));
    if (Label* exp = cell.exp.TryGet()) exp->SetText(Format(ViewStrings::SlashFormat, record._exp, need));
    // Level 0 means the piece is listed but not yet made. It is drawn grey and faded and cannot
    // have the chosen frame.
    const bool owned = record._level >= 1;
    if (Sprite* frame = cell.frame.TryGet()) {
        const bool chosen = owned && row && row->index == WornIn(targetUnit.get(), slotIndex);
        frame->SetSprite(chosen ? ChosenFrame : PlainFrame);
        frame->SetColor(owned ? ViewColors::White : ViewColors::DisableBg);
    }
    if (Label* name = cell.name.TryGet())
        name->SetColor(owned ? ViewColors::ActiveFont : ViewColors::DisableFont);
    if (icon) {
        icon->GrayScale(!owned);
        icon->SetAlpha(owned ? 1 : NotOwnedAlpha);
    }
    bool wearerShown = false;
    if (owned && row)
        if (Sprite* wearer = cell.wearer.TryGet()) {
            // A cat wearing the piece is looked for first, and a kitten only when no cat has it.
            std::shared_ptr<UnitData> who = dm.GetEquipUnit(*row);
            if (!who) who = dm.GetEquipKitty(*row);
            if (who && who->_type != -1) {
                // A breed without a face of its own shows the plain cat.
                const std::string& face = ViewStrings::CatIconSpriteName(who->_type);
                wearer->SetSprite(wearer->HasSprite(face) ? face : PlainCatIcon);
                wearerShown = true;
            }
        }
    // Set on every fill, so a wearer's face left from another piece disappears.
    if (cell.wearer) cell.wearer->gameObject().SetActive(wearerShown);
    if (row && row->index == tutorialAssetIndex)
        if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowGuideOn(root, 0, false);
    const bool ready = !atTop && record._exp >= need;
    // The gauge is empty at the top level, and the zero check keeps the division valid. Otherwise
    // 30 of 40 gives 0.75, and 50 of 40 is capped at 1.
    if (ProgressBar* gauge = cell.gauge.TryGet())
        gauge->SetValue(atTop || need == 0 ? 0 : std::min(1.0f, float(record._exp) / float(need)));
    if (Sprite* fill = cell.gaugeFill.TryGet())
        fill->SetColor(ready ? ViewColors::ActiveGauge : ViewColors::DisableGauge);
    if (GameObject* mark = cell.ready.TryGet()) mark->SetActive(ready);
}

void UI_EquipInven::OnTab() {
    UI_Tabs* bar = tabs.TryGet();
    if (!bar) return;
    // OnTab takes the slot straight from the bar, then ShowUI rebuilds everything that depends on
    // it.
    slotIndex = bar->tabIndex;
    continueScroll = false;
    ShowUI();
}

void UI_EquipInven::UIOn_PopupDetail() {
    // Without a cat there is nobody to dress, and a kitten has no use of the friends slot, so the
    // tap is ignored.
    if (!targetUnit || (isKitty && slotIndex == FriendsSlot)) return;
    Button* pressed = Button::current();
    const int position = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    // The list may have changed since the cell was filled, so the position is checked again before
    // it is passed on.
    if (position < 0 || position >= int(SlotList(slotIndex).size())) return;
    Ref<UI_EquipInven> self = this;
    UI_Control::Instance().UIOn_PopupItem(targetUnit, slotIndex, position, [self] {
        UI_EquipInven* screen = self.TryGet();
        if (!screen) return;
        screen->ShowUI();
        // ShowUI has updated the worn piece and the counts, and this refills the rows so that
        // levels and frames match them.
        if (UIWrapContent* wrap = screen->wrapContent.TryGet()) wrap->UpdateItemAll();
    });
}

} // namespace mb
