/*
 * Shows one piece of equipment in a popup and carries out what the player does with it. Both ways
 * of opening it find the saved record and its sheet row, then meet in Bind, which draws everything
 * through ShowUI and ShowButtons. The button handlers check equipData and asset_equip again before
 * they act, since either may be null when the lookup failed. A raised level or a purchase redraws
 * the popup in place, while equipping or undressing closes it. The presence of targetUnit
 * separates the wardrobe from the collection: it governs the equip, undress and purchase controls.
 */
#include "ui/cats/UI_PopItem.h"

#include "cats/CatBodies.h"
#include "cats/Portraits.h"
#include "economy/Unit.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "flow/SceneFlow.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "foundation/defMoneyType.h"
#include "foundation/defRewardType.h"
#include "stage/WorkRegistry.h"
#include "state/DataManager.h"
#include "ui/cats/EquipIcons.h"
#include "ui/cats/ScreenBits.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/framework/ViewStrings.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_PopItem> registration("UI_PopItem",
                                                 {{"OnCloseUI", &UI_PopItem::OnCloseUI},
                                                  {"Upgrade", &UI_PopItem::Upgrade},
                                                  {"Equip", &UI_PopItem::Equip},
                                                  {"Purchase", &UI_PopItem::Purchase},
                                                  {"AllUnEquip", &UI_PopItem::AllUnEquip},
                                                  {"OnCloseButton", &UI_PopItem::OnCloseButton}});

constexpr int TreasureWorkIndex = 3;
// Only this event type shows set_event, while Upgrade and Equip treat every nonzero eventType as
// event gear.
constexpr int EventItem = 1;
// The icon moves aside for the make or upgrade button.
constexpr float IconAside = -120;
// Experience at which an unmade piece stops being offered for purchase, and at which Equip asks
// for it to be made instead of offering the box.
constexpr int FirstMakeExp = 10;
// {0} takes the question and {1} the item's title, which the bracketed tags put in colour on its
// own line.
constexpr const char* PurchaseFormat = "{0}\n[c][5599cc]{1}[-][/c]";

// Picture and caption rim are set independently, so a missing widget leaves the other one still
// updated.
void Face(const Ref<Sprite>& sprite, const Ref<Label>& caption, const char* face, Color rim) {
    if (Sprite* s = sprite.TryGet()) s->SetSprite(face);
    if (Label* l = caption.TryGet()) l->outlineColor = rim;
}

bool HasTreasureBox() {
    return WorkRegistry::Instance().GetWork(TreasureWorkIndex) != nullptr;
}

void Toast(const std::string& key) {
    CommonPopupManager::Instance().StartPopup(ePopupType::TOAST, Localization::Get(key));
}

} // namespace

void UI_Control::UIOn_PopupItem(std::shared_ptr<Unit> _unit, int _type, int _index, Action _action) {
    // Captured by value, so the callback holds its own share of the unit whenever Open runs it.
    Open(eGUISetID::Popup_Item, [_unit, _type, _index, _action](GameObject& screen) {
        if (auto* popup = screen.GetComponent<UI_PopItem>()) popup->SetIndex(_unit, _type, _index, _action);
    });
}

void UI_Control::UIOn_PopupItem(int _assetIndex, Action _action) {
    Open(eGUISetID::Popup_Item, [_assetIndex, _action](GameObject& screen) {
        if (auto* popup = screen.GetComponent<UI_PopItem>()) popup->SetIndex(_assetIndex, _action);
    });
}

// A null row is still stored, because a null asset_equip is what makes ShowUI and the handlers
// return early. The ability row has to be found before ShowUI, which reads the top level from it.
void UI_PopItem::Bind(const Entity_Equip::Param* row, std::function<void()> action) {
    asset_equip = row;
    if (!row) return;
    asset_ability = AssetManager::Instance().asset_ability.list.Find(row->ability);
    closeAction = std::move(action);
    Show(set_event, row->eventType == EventItem);
    ShowUI();
}

// _index is a position in the list of that equipment type, not an asset index. A position outside
// the list gives a null record and so a null row.
void UI_PopItem::SetIndex(std::shared_ptr<Unit> _unit, int _type, int _index, std::function<void()> _action) {
    targetUnit = std::move(_unit);
    isKitty = targetUnit && targetUnit->IsKitty();
    equipType = _type;
    auto& list = DataManager::Instance().dicEquipType[_type];
    equipData = _index >= 0 && _index < int(list.size()) ? list[size_t(_index)] : nullptr;
    // Bind returns before storing the new action when the row is null, so the previous item's
    // action is dropped here or it would run at the next close.
    closeAction = nullptr;
    Bind(equipData ? AssetManager::Instance().asset_equip.list.Find(equipData->_assetIndex) : nullptr,
         std::move(_action));
}

// Opens without a cat: _assetIndex is the sheet index, and the type comes from the row.
void UI_PopItem::SetIndex(int _assetIndex, std::function<void()> _action) {
    targetUnit = nullptr;
    isKitty = false;
    closeAction = nullptr;
    const Entity_Equip::Param* row = AssetManager::Instance().asset_equip.list.Find(_assetIndex);
    if (!row) {
        asset_equip = nullptr;
        return;
    }
    equipType = row->type;
    // Must be set before Bind, which draws from equipData straight away.
    equipData = DataManager::Instance().GetEquipData(*row);
    Bind(row, std::move(_action));
}

// Redraws from the current record, so it can be called again after any change to level or
// experience.
void UI_PopItem::ShowUI() {
    if (!equipData || !asset_equip) return;
    const int level = equipData->_level;
    const int top = TopLevel();
    DataManager& dm = DataManager::Instance();
    Sprite* icon = spr_icon.TryGet();
    EquipIcons::Dress(icon, asset_equip);
    if (icon) icon->GrayScale(level < 1);
    SetText(lb_title, Localization::Get("title_" + asset_equip->resName));
    SetText(lb_level, level < top ? ViewStrings::LevelText(level) : "MAX");
    if (Label* ability = lb_ability.TryGet()) {
        ability->SetText(dm.GetAbilityTxt(asset_equip->ability, level, "\n"));
        ability->SetColor(level < 1 ? ViewColors::DisableFont : ViewColors::ActiveFont);
    }
    // The bar is capped: with a need of 10, experience 4 fills 0.4 and experience 15 fills 1.0
    // rather than 1.5. The test for 0 also keeps the division from running with a zero divisor.
    const int need = dm.GetEquipMaxExp(level, top);
    // At the top level nothing more is needed: the bar is full.
    if (ProgressBar* bar = gauge_exp.TryGet())
        bar->SetValue(need == 0 ? 1.0f : std::min(1.0f, float(equipData->_exp) / float(need)));
    SetText(lb_exp, Format(ViewStrings::SlashFormat, equipData->_exp, need));
    ShowButtons(level, need);
    // An unmade piece with 9 experience can be bought; at 10 the offer disappears, also when
    // Purchase itself has just redrawn the popup.
    Show(set_purchase, !targetUnit && level <= 0 && equipData->_exp < FirstMakeExp);
    // Tutorial guides need the stage HUD, so in other scenes the pointer stays null and both are
    // skipped.
    if (UI_Stage* hud = SceneFlow::IsStageScene() ? UI_Stage::Instance() : nullptr) {
        if (hud->CheckTutorial(TUTORIAL::Make))
            hud->ShowGuideOn(bt_upgrade.TryGet(), 0, false);
        else if (hud->CheckTutorial(TUTORIAL::Equip))
            hud->ShowGuideOnAfterPopups(bt_equip.TryGet());
    }
}

// Relies on ShowUI having checked equipData and asset_equip. It returns early for an unmade piece,
// for no cat and for a piece worn by another cat, so whatever all cases share is set before the
// first return.
void UI_PopItem::ShowButtons(int level, int need) {
    const bool enough = equipData->_exp >= need;
    if (Sprite* fill = spr_gaugeFill.TryGet())
        fill->SetColor(enough ? ViewColors::ActiveGauge : ViewColors::DisableGauge);
    Face(spr_upgrade, lb_upgrade, enough ? ViewStrings::Btn_Blue : ViewStrings::Btn_Gray,
         enough ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect);
    // In the tower scene the button appears only when there is enough experience; elsewhere it
    // stays visible and merely turns gray.
    const bool upgradeShown = !SceneFlow::IsTowerScene() || enough;
    Show(bt_upgrade, upgradeShown);
    if (GameObject* icon = spr_icon ? &spr_icon->gameObject() : nullptr) {
        // Only x is replaced, with a fixed value of -120 or 0, so repeated redraws do not make the
        // icon drift.
        Vec3 at = icon->localPosition();
        icon->SetLocalPosition({upgradeShown ? IconAside : 0, at.y, at.z});
    }
    // Taking everything off is for a cat being dressed.
    Show(bt_unEquipAll, targetUnit != nullptr);
    // Hidden up front, since only one branch below shows it and an earlier draw may have left it
    // on.
    Show(set_wearer, false);
    if (level < 1) {
        SetText(lb_upgrade, Localization::Get("make"));
        Show(bt_equip, false);
        return;
    }
    SetText(lb_upgrade, Localization::Get("upgrade"));
    if (!targetUnit || !targetUnit->_data) {
        Show(bt_equip, false);
        return;
    }
    DataManager& dm = DataManager::Instance();
    // The wearer is looked up among the units first and then among the kittens.
    std::shared_ptr<UnitData> wearer = dm.GetEquipUnit(*asset_equip);
    if (!wearer) wearer = dm.GetEquipKitty(*asset_equip);
    // When the wearer is this very cat, the code goes on to the equip button, which then offers to
    // take the piece off.
    if (wearer && wearer->_index != targetUnit->_data->_index) {
        Show(bt_equip, false);
        Show(set_wearer, true);
        SetText(lb_wearer, wearer->_name.empty() ? Localization::Get("noName") : wearer->_name);
        Portraits::Instance().GetPortrait(wearer->_index, tex_wearer.TryGet());
        return;
    }
    Show(bt_equip, true);
    const auto& slots = targetUnit->_data->_equipSlot;
    // Slots are indexed by equipment type and hold the index of the worn piece. A type beyond the
    // slots counts as not worn: with 2 slots, type 2 fails the size test before anything is read.
    const bool worn = size_t(equipType) < slots.size() && slots[size_t(equipType)] == asset_equip->index;
    SetText(lb_equip, Localization::Get(worn ? "unEquip" : "equip"));
    Face(spr_equip, lb_equip, worn ? ViewStrings::Btn_Red : ViewStrings::Btn_Blue,
         worn ? ViewColors::RedFontEffect : ViewColors::ActiveFontEffect);
}

void UI_PopItem::OfferTreasureBox(const std::string& key) {
    CommonPopupManager::Instance().StartPopup(ePopupType::YESNO, Localization::Get(key),
                                              [] { UI_Control::Instance().UIOn_Gacha(); });
}

// Tries to raise the level first and looks for the reason only when that is refused.
void UI_PopItem::Upgrade() {
    if (!equipData || !asset_equip) return;
    DataManager& dm = DataManager::Instance();
    const int top = TopLevel();
    if (dm.AddEquipLevel(*equipData, top)) {
        ShowUI();
        const EquipIcons::Picture picture = EquipIcons::Of(asset_equip);
        CommonPopupManager::Request reveal;
        reveal.type = ePopupType::SHOWITEM;
        // Read after the raise, so level 1 means the piece has just been made and a higher level
        // means an upgrade.
        reveal.infoTxt =
            Localization::Get(equipData->_level == 1 ? "success_get_item" : "success_upgrade_item");
        reveal.atlas = picture.atlas;
        reveal.etc1 = picture.sprite;
        reveal.txt1 = Localization::Get("title_" + asset_equip->resName);
        reveal.txt2 = dm.GetAbilityTxt(asset_equip->ability, equipData->_level, "\n");
        CommonPopupManager::Instance().StartPopup(std::move(reveal));
        return;
    }
    // The order matters: a piece at the top level or from an event gets its own message and never
    // reaches the treasure box offer.
    if (equipData->_level >= top) {
        Toast("msg_maxLv");
        return;
    }
    if (asset_equip->eventType != 0) {
        Toast("msg_eventEquip");
        return;
    }
    if (!HasTreasureBox()) return;
    OfferTreasureBox(equipData->_level > 0 ? "msg_dontUpgrade" : "msg_dontHave");
}

// Below level 1 nothing can be worn, so the player is pointed to the next step: with 9 experience
// the treasure box, with 10 making the piece.
void UI_PopItem::Equip() {
    if (!equipData || !asset_equip) return;
    if (equipData->_level < 1) {
        if (asset_equip->eventType != 0 || !HasTreasureBox()) return;
        if (equipData->_exp < FirstMakeExp) {
            OfferTreasureBox("msg_dontHave");
            return;
        }
        CommonPopupManager::Instance().StartPopup(ePopupType::CONFIRM, Localization::Get("msg_firstMake"));
        return;
    }
    if (!targetUnit) return;
    // The same call serves both captions that ShowButtons gives the button, equip and unEquip.
    CatBodies::ChangeEquip(*targetUnit, asset_equip, true);
    UI_Control::Instance().CloseUI(eGUISetID::Popup_Item);
}

void UI_PopItem::AllUnEquip() {
    // From the guest collection there is no cat to undress.
    if (!targetUnit) return;
    // The question may outlast this popup, so the answer goes through a Ref that is checked again
    // instead of a captured this.
    Ref<UI_PopItem> self = this;
    CommonPopupManager::Instance().StartPopup(ePopupType::YESNO, Localization::Get("msg_equipunEquipAll"),
                                              [self] {
                                                  if (UI_PopItem* popup = self.TryGet())
                                                      popup->SendUnEquipAll();
                                              });
}

// Runs after a Yes and checks the cat anew, as the popup may have been given another item
// meanwhile.
void UI_PopItem::SendUnEquipAll() {
    if (!targetUnit || !targetUnit->_data) return;
    CatBodies::UnEquipAndRefreshBody(*targetUnit, true);
    // The body's world owner keeps the cats' slots; a kitten's are in the kitten list.
    if (isKitty) DataManager::Instance().SaveKittyData();
    UI_Control::Instance().CloseUI(eGUISetID::Popup_Item);
}

void UI_PopItem::Purchase() {
    if (targetUnit || !equipData || !asset_equip) return;
    // Copied so that the purchase concerns the item asked about, even if the popup is gone or
    // shows another one by then.
    const int index = equipData->_assetIndex;
    const std::string title =
        DataManager::Instance().GetRewardTitle(defRewardType::EQUIP, index, false).first;
    Ref<UI_PopItem> self = this;
    CommonPopupManager::Instance().StartPopup(
        ePopupType::YESNO, Format(PurchaseFormat, Localization::Get("msg_confirmBuy"), title), [self, index] {
            DataManager& dm = DataManager::Instance();
            // The price is passed as a negative amount, -250. The piece is granted only after the
            // payment succeeds.
            if (!dm.ConsumeMoney(defMoneyType::GEM, -PiecePrice, true)) return;
            dm.GetReward(defRewardType::EQUIP, index, false, "", false, false);
            if (UI_PopItem* popup = self.TryGet()) popup->ShowUI();
        });
}

void UI_PopItem::OnCloseUI() {
    if (!closeAction) return;
    // Moved out and cleared before the call, so a second close does not run it again, and an
    // action that opens this popup anew keeps the action it sets.
    std::function<void()> action = std::move(closeAction);
    closeAction = nullptr;
    action();
}

void UI_PopItem::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::Popup_Item);
}

} // namespace mb
