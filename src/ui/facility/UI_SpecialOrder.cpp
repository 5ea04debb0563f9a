/*
 * Shows the running special order once at each opening and changes nothing in it. OnStartUI reads
 * the order's numbers from SpecialOrder and looks its dish up in the food sheet, then either fills
 * the widgets or leaves only the note visible. Nothing is kept between openings, so a sale made
 * while the screen is open doesn't appear until OnStartUI runs again.
 */
#include "ui/facility/UI_SpecialOrder.h"

#include "economy/SpecialOrder.h"
#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewStrings.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_SpecialOrder> registration("UI_SpecialOrder",
                                                      {{"OnStartUI", &UI_SpecialOrder::OnStartUI},
                                                       {"OnCloseButton", &UI_SpecialOrder::OnCloseButton}});

// Positions in the vector from GetSpecialOrders: the dish's index in the food sheet, the amount
// wanted and the amount sold.
constexpr size_t Food = 0, Target = 1, Progress = 2;
constexpr int GoldUnit = 1;
// The dish stands out in bold, in angle brackets.
constexpr const char* DishName = "[b]<{0}>[/b]";

} // namespace

void UI_Control::UIOn_SpecialOrder() {
    Open(eGUISetID::SpecialOrder);
}

void UI_SpecialOrder::OnStartUI() {
    const std::vector<int>& order = SpecialOrder::Instance().GetSpecialOrders();
    // Progress is the last position, so a size above it means that all three entries exist. A
    // shorter vector counts as no order.
    const Entity_Food::Param* food =
        order.size() > Progress ? AssetManager::Instance().asset_food.list.Find(order[Food]) : nullptr;
    // Until the board has drawn an order (or when its dish is unknown) there is nothing to show but
    // the note on where orders come from.
    const bool pinned = food && order[Target] > 0;
    ScreenParts::Show(pn_order, pinned);
    ScreenParts::Show(msg_noOrder, !pinned);
    if (!pinned) return;
    if (Sprite* sprite = spr_food.TryGet()) sprite->SetSprite(food->resName);
    if (Sprite* dish = spr_dish.TryGet()) dish->SetSprite(mb::Format("dish{0}", food->type));
    // The target is above zero here, as pinned requires it. The casts keep the fraction: 3 of 12
    // gives 0.25. 15 of 12 gives 1.25, which the gauge clamps to 1 while the label still shows 15.
    float filled = float(order[Progress]) / float(order[Target]);
    if (ProgressBar* gauge = bar.TryGet()) gauge->SetValue(std::clamp(filled, 0.0f, 1.0f));
    if (Label* count = lb_count.TryGet())
        count->SetText(mb::Format(ViewStrings::SlashFormat, order[Progress], order[Target]));
    if (Label* reward = lb_reward.TryGet())
        reward->SetText(NumberTexts::Instance().GetStringNumber(
            SpecialOrder::Instance().CalculateSpecialOrderReward(), GoldUnit));
    if (Label* msg = lb_msg.TryGet()) {
        std::string name = Localization::Get("name_" + food->resName);
        msg->SetText(Localization::Format("msg_specialOrder1", mb::Format(DishName, name), order[Target]));
    }
}

void UI_SpecialOrder::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::SpecialOrder);
}

} // namespace mb
