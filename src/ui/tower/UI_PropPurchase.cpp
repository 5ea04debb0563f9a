/*
 * Sells one piece of a tower prop through a popup that works from a single row pointer, _target.
 * The opener sets that pointer, OnStartUI draws the name, price and picture from it, and Buy
 * charges for it and adds the piece. The popup never owns the row, so the row must outlive it.
 */
#include "ui/tower/UI_PropPurchase.h"

#include "tower/UI_Tower.h"

#include "economy/Currencies.h"
#include "economy/RewardTitles.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/SoundManager.h"
#include "foundation/Localization.h"
#include "foundation/MotionHelpers.h"
#include "foundation/NumberTexts.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

using M = UI_PropPurchase;
const RegisterComponent<UI_PropPurchase> registration("UI_PropPurchase", {{"OnStartUI", &M::OnStartUI},
                                                                          {"OnCloseUI", &M::OnCloseUI},
                                                                          {"Buy", &M::Buy},
                                                                          {"Cancel", &M::Cancel}});

std::string PropName(const Entity_TowerProp::Param& prop) {
    return RewardTitles::Instance().GetRewardTitle(defRewardType::TOWER_PROP, prop.index, false).first;
}

} // namespace

void UI_Control::UIOn_CatTower_PropPurchase(const Entity_TowerProp::Param* asset) {
    Open(
        eGUISetID::CatTower_PropPurchase,
        [asset](GameObject& screen) {
            // OnStartUI reads the target, so it has to be set before that runs; otherwise the
            // texts stay empty and the picture hidden.
            if (auto* popup = screen.GetComponent<UI_PropPurchase>()) popup->SetTargetData(asset);
        },
        true);
}

void UI_PropPurchase::OnStartUI() {
    if (GameObject* body = _info.TryGet()) MotionHelpers::Instance().ScaleTweenUI(*body, nullptr);
    const Entity_TowerProp::Param* prop = _target;
    if (Label* name = _nameText.TryGet()) name->SetText(prop ? PropName(*prop) : std::string());
    if (Label* price = _priceText.TryGet())
        price->SetText(prop ? NumberTexts::Instance().GetStringNumber(prop->cost, prop->costType)
                            : std::string());
    Sprite* picture = _picture.TryGet();
    // The live model when the tower's preview can show it; the prop's icon otherwise.
    const bool live =
        prop && UI_Tower::ShowPreview(_pictureView.TryGet(), picture ? &picture->gameObject() : nullptr, prop,
                                      PreviewY, PreviewWidth, PreviewHeight);
    // With no prop the preview is never asked for, live is false, and the picture is switched off
    // here. With a live model the picture is left as ShowPreview set it.
    if (picture && !live) {
        picture->gameObject().SetActive(prop != nullptr);
        if (prop)
            RewardTitles::Instance().SetRewardIcon(defRewardType::TOWER_PROP, prop->index, picture, nullptr,
                                                   "", false);
    }
}

void UI_PropPurchase::OnCloseUI() {
    UI_Tower::HidePreview(_pictureView.TryGet());
}

// Payment comes first, so a refusal returns before any piece is added. The amount is passed
// negated: a cost of 300 goes in as -300.
void UI_PropPurchase::Buy() {
    const Entity_TowerProp::Param* prop = _target;
    if (!prop) return;
    // A refused payment has shown its shortage toast; the popup stays.
    if (!Currencies::Instance().ConsumeMoney(prop->costType, -prop->cost, true)) return;
    // The catalogue compares the owned count with maxStorage before it opens this popup; here one
    // piece is simply added.
    DataManager::Instance().AddPropData(prop->index, 1, true);
    const std::string name = PropName(*prop);
    UI_Control::Instance().CloseLastUI();
    // The message fills {0}, and the prop's name follows after a blank line in its own colour.
    CommonPopupManager::Instance().StartPopup(ePopupType::TOAST,
                                              Format(BoughtFormat, Localization::Get("msg_purchase"), name));
    SoundManager::Instance().Purchase(0);
}

void UI_PropPurchase::Cancel() {
    UI_Control::Instance().CloseLastUI();
}

} // namespace mb
