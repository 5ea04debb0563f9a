/*
 * Draws a season's reward rows as a board of gift boxes and hands the row marked FinalReward to a
 * separate button. OnStartUI loads the season, counts the final rows, starts the countdown and
 * draws; each redraw compares the rows with the completed ids in the season record. Drawing also
 * sets ableGetReward and giftAtlas, which the click handlers read later, so a draw has to come
 * before a click. A claim runs from ShowRewardInfo through the purchase window to GetEventReward,
 * which grants the packages and redraws.
 */
#include "ui/events/UI_EventChildren.h"

#include "collections/SeasonPurchases.h"
#include "economy/RewardTitles.h"
#include "economy/Rewards.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"
#include "ui/events/SeasonScreens.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_EventChildren> registration(
    "UI_EventChildren",
    UI_EventCommon::Handlers<UI_EventChildren>({{"ShowRewardInfo", &UI_EventChildren::ShowRewardInfo},
                                                {"UIOn_MiniPopUP", &UI_EventChildren::UIOn_MiniPopUP},
                                                {"UIOn_Guide", &UI_EventChildren::UIOn_Guide}}));

// Child positions inside a gift box, used as indexes by ShowPart and PartOf, so the order here
// must match the order of the box's children.
enum SlotPart { NormalGift, LimitedGift, RewardIcon, Ribbon };
constexpr float FurnitureIcon = 60, LampIcon = 80;

bool Has(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A null slot or a missing child is passed over, so callers need not test for either.
void ShowPart(GameObject* slot, int part, bool on) {
    if (GameObject* child = slot ? slot->TryGetChild(part) : nullptr) child->SetActive(on);
}

} // namespace

void UI_Control::UIOn_SeasonEvent_Children() {
    Open(eGUISetID::SeasonEvent_Children);
}

void UI_EventChildren::OnStartUI() {
    // Initialize has to run first because it fills seasonEventAsset, and the count must be ready
    // before ShowUI, since CreatePopup subtracts it to get the number of gifts.
    Initialize();
    getTypeCount = int(std::count_if(seasonEventAsset.begin(), seasonEventAsset.end(),
                                     [](const auto* row) { return row->actionType == FinalReward; }));
    StartRemainCountdown();
    ShowUI();
}

// Searches by the row's own index and gives null when no row carries the id; the click handlers
// rely on that to ignore a press that matches nothing.
const Entity_SeasonEvent::Param* UI_EventChildren::RowOf(int id) const {
    auto found = std::find_if(seasonEventAsset.begin(), seasonEventAsset.end(),
                              [id](const auto* row) { return row->index == id; });
    return found == seasonEventAsset.end() ? nullptr : *found;
}

// Returns the slot at child position i, cloning the model when there is none yet. Slots are found
// again by position, so they must be created in ascending order without gaps, which means gift
// rows stand ahead of the final row. The click handler and layout are set at creation alone, so a
// redraw does not hook a slot twice.
GameObject* UI_EventChildren::SlotAt(int i, int gifts) {
    GameObject* root = itemRootTransform.TryGet();
    GameObject* model = item.TryGet();
    if (!root) return nullptr;
    if (GameObject* slot = root->TryGetChild(i)) return slot;
    if (!model) return nullptr;
    GameObject* slot = GameObject::Instantiate(*model, root);
    slot->SetActive(true);
    slot->AddComponent<ButtonHelper>()->id = i;
    slot->SetLocalPosition(GuiHelpers::SetIconArrayPosXY(gifts, ITEM_MAX_WIDTH, i, itemSpanX, itemSpanY));
    ListRows::OnClick(slot, *this, &UI_EventChildren::UIOn_MiniPopUP);
    return slot;
}

void UI_EventChildren::CreatePopup() {
    const int count = int(seasonEventAsset.size());
    // The floor at 0 covers the starting value of -1: ten rows would otherwise count as eleven
    // gifts. With eleven rows and one final row, gifts is 10.
    const int gifts = count - std::max(0, getTypeCount);
    const auto& done = Season()._rewardComplete_normal;
    for (int i = 0; i < count; ++i) {
        const Entity_SeasonEvent::Param& row = *seasonEventAsset[size_t(i)];
        if (row.actionType == FinalReward) {
            ShowFinal(i, gifts);
            continue;
        }
        GameObject* slot = SlotAt(i, gifts);
        if (GameObject* box = slot ? slot->TryGetChild(0) : nullptr) ShowGift(*box, row, Has(done, i));
    }
}

// Puts the prize button in one of three states: taken (button hidden, check shown), claimable, or
// still locked. ableGetReward is set on each of these paths and later decides whether
// GetEventReward pays out.
void UI_EventChildren::ShowFinal(int id, int gifts) {
    GameObject* button = rewardButton.TryGet();
    if (!button) return;
    // The helper is reused when present, so repeated redraws do not pile up components on the
    // button.
    if (auto* helper = button->GetComponent<ButtonHelper>())
        helper->id = id;
    else
        button->AddComponent<ButtonHelper>()->id = id;
    const auto& done = Season()._rewardComplete_normal;
    if (Has(done, id)) {
        button->SetActive(false);
        ScreenParts::Show(rewardCheck, true);
        ableGetReward = false;
        return;
    }
    button->SetActive(true);
    ScreenParts::Show(rewardCheck, false);
    // Compares sizes, not ids, so it counts on the record holding each opened gift once. The final
    // id cannot be among them here, as that case has returned above. With 10 gifts, 9 entries keep
    // the prize locked and 10 open it.
    ableGetReward = int(done.size()) == gifts;
    if (auto* label = ScreenParts::PartOf<Label>(button, 0))
        label->outlineColor = ableGetReward ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
    ShowPart(button, 1, !ableGetReward);
    ShowPart(button, 2, ableGetReward);
}

void UI_EventChildren::ShowGift(GameObject& box, const Entity_SeasonEvent::Param& row, bool received) {
    const bool limited = GameExtensions::CheckLimited(row.rewardType, row.rewardValue);
    // Done before the early return for closed boxes, and for opened ones too, so the atlas is
    // known whatever state the board is in. Each box overwrites it, and UIOn_MiniPopUP uses the
    // last one.
    if (auto* gift = ScreenParts::PartOf<Sprite>(&box, limited ? LimitedGift : NormalGift))
        giftAtlas = gift->atlas;
    // One of icon, normal gift and limited gift is visible at a time; the ribbon goes with the two
    // closed looks.
    ShowPart(&box, RewardIcon, received);
    ShowPart(&box, NormalGift, !received && !limited);
    ShowPart(&box, LimitedGift, !received && limited);
    ShowPart(&box, Ribbon, !received);
    if (!received) return;
    auto* icon = ScreenParts::PartOf<Sprite>(&box, RewardIcon);
    RewardTitles::Instance().SetRewardIcon(row.rewardType, row.rewardValue, icon, nullptr, "", false);
    if (!icon) return;
    if (row.rewardType == defRewardType::FURNITURE) icon->SetSize(FurnitureIcon, FurnitureIcon);
    if (row.rewardType == defRewardType::LAMP) icon->SetSize(LampIcon, LampIcon);
}

void UI_EventChildren::UIOn_MiniPopUP() {
    Button* pressed = Button::current();
    const Entity_SeasonEvent::Param* row =
        RowOf(ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr));
    if (!row) return;
    const bool limited = GameExtensions::CheckLimited(row->rewardType, row->rewardValue);
    if (Has(Season()._rewardComplete_normal, row->index)) {
        SeasonScreens::ShowRewardInfo(row->rewardType, row->rewardValue);
        return;
    }
    UI_Control::Instance().UIOn_MiniPopUP(giftAtlas, limited ? SPRITE_ICON_LIMITED : SPRITE_ICON_NORMAL,
                                          "???", "", "", row->rewardType, limited);
}

void UI_EventChildren::ShowRewardInfo() {
    Button* pressed = Button::current();
    const int id = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    const Entity_SeasonEvent::Param* row = RowOf(id);
    // subIndex holds the package ids of the prize. The window is titled after the first package
    // alone, though all of them are passed on.
    if (!row || SeasonPurchases::NoPackages(row->subIndex)) return;
    const std::vector<int> packages = Rewards::SplitInts(row->subIndex);
    if (packages.empty()) return;
    const Entity_Package::Param* first = AssetManager::Instance().asset_package.list.Find(packages.front());
    const std::string title = first ? SeasonScreens::RewardTitle(first->rewardType, first->rewardValue) : "";
    // The callback runs when the player confirms, by which time this screen may be gone, so it
    // holds a Ref and tests it instead of using a bare pointer.
    Ref<UI_EventChildren> self = this;
    UI_Control::Instance().UIOn_PurchaseConfirm(packages, title, ableGetReward,
                                                [self, id] {
                                                    if (UI_EventChildren* live = self.TryGet())
                                                        live->GetEventReward(id);
                                                },
                                                {});
}

void UI_EventChildren::GetEventReward(int assetIndex) {
    // The season is checked again here because it can end while the confirm window is open.
    if (!IsActiveSeason()) return;
    if (!ableGetReward) {
        CommonPopupManager::Instance().StartPopup(ePopupType::TOAST, Localization::Get("info_eventLottery"));
        return;
    }
    const Entity_SeasonEvent::Param* row = RowOf(assetIndex);
    std::vector<const Entity_Package::Param*> granted;
    if (!row || !SeasonPurchases::ClaimPackages(*row, granted)) return;
    std::string titles;
    for (const Entity_Package::Param* package : granted) {
        const std::string title = SeasonScreens::RewardTitle(package->rewardType, package->rewardValue);
        if (title.empty()) continue;
        // Puts the separator before every title but the first, and packages without a title are
        // skipped above, so "A", "" and "B" give "A, B".
        titles += titles.empty() ? title : ", " + title;
    }
    SeasonScreens::RewardToast("msg_getReward", titles);
    ShowUI();
}

void UI_EventChildren::UIOn_Guide() {
    GameExtensions::SetSeasonEventGuideView(true);
    UI_Control::Instance().UIOn_SeasonEventGuide_Children();
}

} // namespace mb
