/*
 * Runs a festive market whose stalls are already laid out in the screen: some sell the season's
 * rewards, others sell goods from the shop. Awake walks the object tree once and sorts the buttons
 * into the two groups; ShowUI then dresses the stalls and hides whatever has been bought. A press
 * is resolved through the id on its ButtonHelper, which means a season row for a stall and a shop
 * row for a good. Bundles ask for confirmation first, places and lamps are bought directly, and
 * both end in a toast and a redraw.
 */
#include "ui/events/UI_EventXmax.h"

#include "collections/SeasonPurchases.h"
#include "economy/Purchases.h"
#include "economy/RewardTitles.h"
#include "economy/Rewards.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"
#include "ui/events/SeasonScreens.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_EventXmax> registration(
    "UI_EventXmax",
    UI_EventCommon::Handlers<UI_EventXmax>({{"GetEventReward", &UI_EventXmax::GetEventReward},
                                            {"Purchase", &UI_EventXmax::Purchase},
                                            {"GotoBgm", &UI_EventXmax::GotoBgm},
                                            {"UIOn_CollectGuest", &UI_EventXmax::UIOn_CollectGuest}}));

// The message goes on the first line and the condition, in brackets and coloured by the label's
// markup tags, on the second.
constexpr const char* NeedToast = "{0}\n[c][0077cc]({1})[-][/c]";
// CatsForMusic is the real threshold in GotoBgm. CatsForLamps only fills in the toast: the lamp
// stall is gated by the lamp list being empty, not by a count of cats.
constexpr int CatsForMusic = 5, CatsForLamps = 6;

void ShowMoneyBar(bool on) {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowFullMoneyUI(on);
}

void Need(const char* key, int cats) {
    CommonPopupManager::Instance().StartPopup(
        ePopupType::TOAST,
        Format(NeedToast, Localization::Get(key), Localization::Format("condition_unitCount", cats)));
}

int PressedId() {
    Button* pressed = Button::current();
    return ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
}

// Goes through the whole tree, including the children of objects already matched. UI_Cost is
// tested first, so an object that also has a button and a ButtonHelper counts as a shop good and
// not as a stall.
void Collect(GameObject& node, std::vector<Ref<GameObject>>& stalls, std::vector<Ref<GameObject>>& shop) {
    for (int i = 0; i < node.childCount(); ++i) {
        GameObject* child = node.GetChild(i);
        if (child->GetComponent<UI_Cost>())
            shop.push_back(child);
        else if (child->GetComponent<ButtonHelper>() && child->GetComponent<Button>())
            stalls.push_back(child);
        Collect(*child, stalls, shop);
    }
}

} // namespace

void UI_Control::UIOn_SeasonEvent_Xmas() {
    Open(eGUISetID::SeasonEvent_Xmas);
}

void UI_Control::UIOn_SeasonEvent_NewYear() {
    Open(eGUISetID::SeasonEvent_NewYear);
}

void UI_EventXmax::Awake() {
    myTransform = &gameObject();
    // Collected once, so the stalls and goods must already be in the tree when the screen wakes.
    Collect(gameObject(), stalls, btCostTrans);
}

void UI_EventXmax::OnStartUI() {
    ShowMoneyBar(true);
    Initialize();
    if (!IsActiveSeason()) {
        // The season check comes before the stalls are drawn; the money bar switched on above is
        // switched off by OnCloseUI.
        UI_Control::Instance().CloseAllUI();
        return;
    }
    StartRemainCountdown();
    ShowUI();
}

void UI_EventXmax::OnCloseUI() {
    ShowMoneyBar(false);
    UI_EventCommon::OnCloseUI();
}

// Tests the stall's id, which is the reward row's own index, against the season's completed list.
// ShowUI uses it to hide a stall and GetEventReward to refuse a second purchase.
bool UI_EventXmax::Taken(int id) const {
    const auto& done = Season()._rewardComplete_normal;
    return std::find(done.begin(), done.end(), id) != done.end();
}

void UI_EventXmax::ShowUI() {
    for (const Ref<GameObject>& stall : stalls)
        if (GameObject* shown = stall.TryGet()) {
            // Stalls are matched by id, so their order in the tree does not matter.
            const int id = ButtonHelper::IdOf(shown);
            auto row = std::find_if(seasonEventAsset.begin(), seasonEventAsset.end(),
                                    [id](const Entity_SeasonEvent::Param* r) { return r->index == id; });
            // A stall the season has no reward for stays empty.
            const bool offered = row != seasonEventAsset.end();
            shown->SetActive(offered && !Taken(id));
            if (offered) DressStall(*shown, **row);
        }
    const Purchases& shop = Purchases::Instance();
    // These ids belong to the shop and are checked against the purchases made, not against the
    // season's completed list.
    for (const Ref<GameObject>& good : btCostTrans)
        if (GameObject* shown = good.TryGet())
            shown->SetActive(!shop.IsAlreadyPurchase(ButtonHelper::IdOf(shown)));
}

// A stall shows its reward (a bundle by its first piece), its name (a bundle's own) and its price.
void UI_EventXmax::DressStall(GameObject& stall, const Entity_SeasonEvent::Param& row) {
    // Local copies, because a bundle is drawn as something other than what its row says.
    int type = row.rewardType, value = row.rewardValue;
    std::string title = SeasonScreens::RewardTitle(type, value);
    // A bundle made of pieces 31 and 32 shows the icon of furniture 31, or of furniture 0 if it
    // lists none. If the package is not found, the row's own type, value and title stay in use.
    if (type == defRewardType::PACKAGE || type == defRewardType::PACKAGE2)
        if (const auto* package = AssetManager::Instance().asset_package.list.Find(value)) {
            const std::vector<int> pieces = Rewards::SplitInts(package->subIndex);
            type = defRewardType::FURNITURE;
            value = pieces.empty() ? 0 : pieces.front();
            // The bundle's own name replaces the general title only if a text exists for it.
            if (Localization::Exists(package->name)) title = Localization::Get(package->name);
        }
    RewardTitles::Instance().SetRewardIcon(type, value, ScreenParts::PartOf<Sprite>(stall, "picture"),
                                           nullptr, "", false);
    if (auto* name = ScreenParts::PartOf<Label>(stall, "name")) name->SetText(title);
    // A cost of 0 or less is shown as the word for free instead of an amount.
    if (auto* price = ScreenParts::PartOf<Label>(stall, "price/txt"))
        price->SetText(row.costValue > 0 ? NumberTexts::Instance().GetMoneyCost(row.costType, row.costValue)
                                         : Localization::Get("free"));
}

void UI_EventXmax::GetEventReward() {
    if (!curEventData) return;
    const int id = PressedId();
    auto row = std::find_if(seasonEventAsset.begin(), seasonEventAsset.end(),
                            [id](const Entity_SeasonEvent::Param* r) { return r->index == id; });
    // Must come before the switch, which dereferences the row. A stall already taken is refused
    // here even if a press still gets through.
    if (Taken(id) || row == seasonEventAsset.end()) return;
    switch ((*row)->rewardType) {
    case defRewardType::PACKAGE:
    case defRewardType::PACKAGE2:
        BuyPackage(**row);
        return;
    case defRewardType::LAMP:
        // Lamps need at least one lamp already in the player's list; otherwise the toast explains
        // the condition and nothing is bought.
        if (DataManager::Instance().mGameData.ltLampList.empty()) {
            Need("msg_needTheme", CatsForLamps);
            return;
        }
        BuyPlace(**row);
        return;
    case defRewardType::EVENTPLACE:
        BuyPlace(**row);
        return;
    default:
        return;
    }
}

// A bundle's furniture comes as it is listed, after the player confirms the price.
void UI_EventXmax::BuyPackage(const Entity_SeasonEvent::Param& row) {
    const Entity_Package::Param* package = AssetManager::Instance().asset_package.list.Find(row.rewardValue);
    if (!package) return;
    const std::string price = NumberTexts::Instance().GetMoneyCost(row.costType, row.costValue);
    // The confirmation is answered later, when the screen may be gone, so the callback holds a
    // reference it can test. The row is kept as a plain pointer, which works only because it
    // points to the season's data and not to a local copy.
    Ref<UI_EventXmax> self = this;
    const Entity_SeasonEvent::Param* asset = &row;
    UI_Control::Instance().UIOn_PurchaseConfirm(package->rewardType, price,
                                                Rewards::SplitInts(package->subIndex),
                                                [self, asset] {
                                                    // The purchase does not depend on the screen still
                                                    // being there; only the toast and the redraw do.
                                                    if (!SeasonPurchases::BuyStall(*asset)) return;
                                                    if (UI_EventXmax* live = self.TryGet())
                                                        live->Bought("", Localization::Get("msg_purchase"));
                                                },
                                                {});
}

// Buys at once, with no confirmation; a failed purchase leaves the screen as it is.
void UI_EventXmax::BuyPlace(const Entity_SeasonEvent::Param& row) {
    if (!SeasonPurchases::BuyStall(row)) return;
    Bought(SeasonScreens::RewardTitle(row.rewardType, row.rewardValue), Localization::Get("msg_getReward"));
}

// Shared ending of both kinds of purchase. The redraw is what removes the stall just bought; a
// bundle passes an empty title, so its toast has only the message.
void UI_EventXmax::Bought(const std::string& title, const std::string& message) {
    SeasonScreens::Toast(message, title);
    ShowUI();
}

void UI_EventXmax::Purchase() {
    // An id without a shop row does nothing.
    if (const Entity_Shop::Param* row = AssetManager::Instance().asset_shop.list.Find(PressedId()))
        Purchases::Instance().Purchase(*row, {}, {});
}

void UI_EventXmax::GotoBgm() {
    // Exactly 5 cats are enough; with 4 the toast names the requirement instead.
    if (int(DataManager::Instance().mGameData.ltUnitData.size()) >= CatsForMusic)
        UI_Control::Instance().UIOn_SelectBgm();
    else
        Need("msg_needBGM", CatsForMusic);
}

void UI_EventXmax::UIOn_CollectGuest() {
    UI_Control::Instance().UIOn_CollectGuest();
}

} // namespace mb
