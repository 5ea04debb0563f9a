/*
 * Sells goods for play points in a tabbed grid. RefreshUI sets the order: GetShopData fills
 * curList for the open tab, JudgeMaxCount turns its size into a number of lines, and only then
 * does the list start to scroll. SetItemData draws a line as several slots, and each slot carries
 * its good's index, by which RowOf finds the good again after a press. BuyNow checks and asks, and
 * Buy pays, grants and redraws.
 */
#include "ui/passes/UI_ShopAds.h"

#include "collections/DailyCounters.h"
#include "collections/OwnedItems.h"
#include "economy/Currencies.h"
#include "economy/RewardTitles.h"
#include "economy/Rewards.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "flow/SoundManager.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/defMoneyType.h"
#include "foundation/defRewardType.h"
#include "state/LocalSave.h"
#include "state/PlayerState.h"
#include "state/SaveKey.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/framework/ViewColors.h"
#include "ui/hud/UI_Stage.h"
#include "ui/shops/ShopGoods.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_ShopAds> registration("UI_ShopAds",
                                                 {{"OnStartUI", &UI_ShopAds::OnStartUI},
                                                  {"OnTab", &UI_ShopAds::OnTab},
                                                  {"BuyNow", &UI_ShopAds::BuyNow},
                                                  {"UIOn_MiniPopup", &UI_ShopAds::UIOn_MiniPopup},
                                                  {"OnClickClose", &UI_ShopAds::OnClickClose}});

using ShopGoods::SetText;
using ShopGoods::Show;
using Row = UI_ShopAds::Row;

constexpr float SlotSpan = 220;
constexpr int UiLayer = 5;
constexpr const char* ConfirmFormat = "{0}\n\n[c][5599cc]{1}[-][/c]\n{2}";
constexpr const char* FurnitureDoneFormat = "{0}\n\n[c][5599cc]{1} ({2})[-][/c]";
constexpr const char* DoneFormat = "{0}\n\n[c][5599cc]{1}[-][/c]";

// Icon sizes by what the good is: pictures of whole things are large, a piece of furniture a
// little less, the small skins less again; money and tickets sit small above their amount.
constexpr float LargeIcon = 110, FurnitureIcon = 100, SkinIcon = 90, SmallIcon = 54;
// A slot shows goods of every size in turn, so each size puts its icon back in its place.
constexpr Vec3 IconAt{0, 50, 0}, SmallIconAt{0, 20, 0};

// Chooses the picture size by reward type; a type not named here gets the small size.
float IconSizeOf(int rewardType) {
    switch (rewardType) {
    case defRewardType::EQUIP:
    case defRewardType::LAMP:
    case defRewardType::EVENTPLACE:
    case defRewardType::THEME:
    case defRewardType::PUDDING:
    case defRewardType::MACARON:
    case defRewardType::SKIN_WORK:
    case defRewardType::TOWER_PROP:
        return LargeIcon;
    case defRewardType::FURNITURE:
        return FurnitureIcon;
    case defRewardType::SKIN_TIMER:
    case defRewardType::SKIN_BALLOON:
        return SkinIcon;
    default:
        // The jams are tested as a range, both ends included, so a type numbered between JAM_2 and
        // JAM_5 is drawn large too.
        return rewardType >= defRewardType::JAM_2 && rewardType <= defRewardType::JAM_5 ? LargeIcon
                                                                                        : SmallIcon;
    }
}

int PlayPoints() {
    return PlayerState::Instance().mGameData.playPoint;
}

// With false as the last argument ConsumeMoney serves as a question here, while Buy passes true to
// take the points. A price of 30 is handed over as -30.
bool Covers(int price) {
    return Currencies::Instance().ConsumeMoney(defMoneyType::PLAY_POINT, -price, false);
}

// Gives null both when the named child is missing and when it lacks the component, so a slot
// without some part can still be drawn.
template <class T>
T* PartOf(GameObject& slot, std::string_view name) {
    GameObject* part = slot.Find(name);
    return part ? part->GetComponent<T>() : nullptr;
}

} // namespace

void UI_Control::UIOn_ShopAds() {
    Open(eGUISetID::ShopAds);
}

bool UI_ShopAds::IsOwned(const Row& row) {
    return OwnedItems::Instance().IsOwnItem(row.rewardType, row.rewardValue, -1);
}

// Builds slotCount lines of colume slots once; scrolling then refills them. Without the model or
// the list the grid stays empty.
void UI_ShopAds::Awake() {
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    model->SetActive(false);
    for (int r = 0; r < slotCount; ++r) {
        GameObject* row = GameObject::Create("row", &list->gameObject());
        row->SetLayer(UiLayer);
        for (int k = 0; k < colume; ++k) {
            GameObject* slot = GameObject::Instantiate(*model, row);
            // The model was switched off just before, so each copy has to be switched on by
            // itself.
            slot->SetActive(true);
            slot->SetLocalPosition(GuiHelpers::SetIconArrayPosX(colume, k, SlotSpan));
            if (!slot->GetComponent<ButtonHelper>()) slot->AddComponent<ButtonHelper>();
            // The buy button and the slot around it have separate handlers: the button buys, the
            // rest of the slot opens the description.
            ListRows::OnClick(slot->Find("bt_buy"), *this, &UI_ShopAds::BuyNow);
            ListRows::OnClick(slot, *this, &UI_ShopAds::UIOn_MiniPopup);
        }
    }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_ShopAds::SetItemData);
    shopAdsKind = ShopAdsKind::Event;
}

void UI_ShopAds::OnStartUI() {
    SetText(guideText.TryGet(),
            Localization::Format("info_guideStamp", DailyCounters::Instance().MaxStamp_PerDay()));
    RefreshUI(false);
    if (UI_Stage* hud = UI_Stage::Instance())
        if (hud->ActiveTutorialIndex() == TUTORIAL::AdsCoin_Shop)
            LocalSave::SetBool(SaveKey::Guide_ViewAdsCoinShop, true);
}

void UI_ShopAds::OnClickClose() {
    UI_Control::Instance().CloseUI(eGUISetID::ShopAds);
}

// The list's length must be set before scrolling starts, and the goods must be chosen before the
// length is known, so these three steps cannot change places.
void UI_ShopAds::RefreshUI(bool _continue) {
    GetShopData();
    JudgeMaxCount();
    if (UIWrapContent* list = wrapContent.TryGet()) list->StartScroll(_continue, 0, false);
}

void UI_ShopAds::OnTab() {
    UI_Tabs* bar = tabs.TryGet();
    // Pressing the tab already open changes nothing and keeps the scroll position. The cast needs
    // the tabs to stand in the order of the ShopAdsKind values.
    if (!bar || ShopAdsKind(bar->tabIndex) == shopAdsKind) return;
    shopAdsKind = ShopAdsKind(bar->tabIndex);
    RefreshUI(false);
}

// Each tab's goods by their slot, ties by index, sorted on first use.
void UI_ShopAds::GetShopData() {
    auto found = dicList.find(shopAdsKind);
    if (found == dicList.end()) {
        std::vector<const Row*> rows;
        for (const Row* row : AssetManager::Instance().asset_ShopAds.list)
            if (row->category == shopAdsKind) rows.push_back(row);
        // Goods with slot 2 index 7, slot 1 index 9 and slot 2 index 4 end up in the order 9, 4,
        // 7.
        std::stable_sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) {
            return a->slotIndex != b->slotIndex ? a->slotIndex < b->slotIndex : a->index < b->index;
        });
        // The sorted list is kept for each tab and holds pointers into the sheet, so it relies on
        // the sheet's rows staying where they are.
        found = dicList.emplace(shopAdsKind, std::move(rows)).first;
    }
    curList = found->second;
    maxItemCount = int(curList.size());
}

void UI_ShopAds::JudgeMaxCount() {
    if (UIWrapContent* list = wrapContent.TryGet()) list->SetMaxIndex(LineCount());
}

void UI_ShopAds::SetItemData(GameObject& row, int, int realIndex) {
    if (realIndex < 0 || realIndex >= LineCount()) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    for (int k = 0; k < colume; ++k)
        if (GameObject* slot = row.TryGetChild(k)) SetSlotData(*slot, realIndex * colume + k);
}

void UI_ShopAds::SetSlotData(GameObject& slot, int i) {
    // The last line may be only partly filled, and its spare slots are hidden.
    if (i >= maxItemCount) {
        slot.SetActive(false);
        return;
    }
    slot.SetActive(true);
    const Row& row = *curList[size_t(i)];
    // The id is the good's sheet index, not its position, so a press can be matched without
    // knowing how the tab is sorted.
    if (auto* id = slot.GetComponent<ButtonHelper>()) id->id = row.index;
    RewardTitles& titles = RewardTitles::Instance();
    const RewardTitles::Icon icon = titles.GetRewardIcon(row.rewardType, row.rewardValue, false);
    if (Sprite* picture = PartOf<Sprite>(slot, "icon")) {
        picture->SetAtlas(icon.atlas);
        picture->SetSprite(icon.sprite);
        const float size = IconSizeOf(row.rewardType);
        picture->SetSize(size, size);
        // An exact comparison of floats works here because IconSizeOf returns the constant itself.
        picture->gameObject().SetLocalPosition(size == SmallIcon ? SmallIconAt : IconAt);
    }
    SetText(PartOf<Label>(slot, "txt_amount"), icon.amount);
    SetText(PartOf<Label>(slot, "txt_name"),
            titles.GetRewardTitle(row.rewardType, row.rewardValue, false).first);
    Show(slot.Find("tag"), false);
    Show(slot.Find("marker"), false);
    GameObject* button = slot.Find("bt_buy");
    const bool owned = IsOwned(row);
    // The text is written for goods not owned as well, to clear what a reused slot showed before.
    SetText(PartOf<Label>(slot, "txt_status"), owned ? Localization::Get("buy_complete") : "");
    Show(button, !owned);
    // An owned good has no button on show, so its price and colours need no drawing.
    if (owned || !button) return;
    // This only sets the look of the button; BuyNow compares the points again when it is pressed.
    const bool affordable = Covers(row.requireValue);
    if (Sprite* face = PartOf<Sprite>(*button, "face"))
        face->SetSprite(affordable ? "button_blue" : "button_gray");
    if (Label* cost = PartOf<Label>(*button, "txt")) {
        cost->SetText(NumberTexts::Instance().GetMoneyCost(defMoneyType::PLAY_POINT, row.requireValue));
        cost->outlineColor = affordable ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
    }
}

// Searches the open tab alone, so an index from another tab gives null.
const Row* UI_ShopAds::RowOf(int index) const {
    for (const Row* row : curList)
        if (row->index == index) return row;
    return nullptr;
}

void UI_ShopAds::BuyNow() {
    // The pressed object is the buy button, and the id sits on the slot one parent above it.
    const Row* row = RowOf(ShopGoods::PressedAncestorId(1));
    if (!row || IsOwned(*row)) return;
    auto [title, description] =
        RewardTitles::Instance().GetRewardTitle(row->rewardType, row->rewardValue, false);
    // A shortage is told before the question, so the player is not asked to confirm a purchase
    // that cannot be paid.
    if (PlayPoints() < row->requireValue) {
        GameExtensions::GetShortGoodsPopup(defMoneyType::PLAY_POINT, false, "");
        return;
    }
    Ref<UI_ShopAds> self = this;
    // The answer keeps the index and a Ref, not the row pointer or the bare screen. If the screen
    // is gone by then, or the open tab no longer holds the good, nothing is bought.
    const int index = row->index;
    CommonPopupManager::Instance().StartPopup(
        ePopupType::YESNO, Format(ConfirmFormat, Localization::Get("msg_confirmBuy"), title, description),
        [self, index] {
            UI_ShopAds* shop = self.TryGet();
            if (const Row* chosen = shop ? shop->RowOf(index) : nullptr) shop->Buy(*chosen);
        });
}

void UI_ShopAds::Buy(const Row& row) {
    // The payment is the gate: if it fails, the good is not granted and no toast appears.
    if (!Currencies::Instance().ConsumeMoney(defMoneyType::PLAY_POINT, -row.requireValue, true)) return;
    Rewards::Instance().GetReward(row.rewardType, row.rewardValue, false, "", false, false);
    auto [title, description] =
        RewardTitles::Instance().GetRewardTitle(row.rewardType, row.rewardValue, false);
    const std::string done = Localization::Get("msg_purchase");
    CommonPopupManager::Instance().StartPopup(ePopupType::TOAST,
                                              row.rewardType == defRewardType::FURNITURE
                                                  ? Format(FurnitureDoneFormat, done, title, description)
                                                  : Format(DoneFormat, done, title));
    SoundManager::Instance().Purchase(0);
    // Redraws the slots after the points have gone down, so the bought good can show as owned and
    // the others get button colours that fit the new balance.
    RefreshUI(true);
}

void UI_ShopAds::UIOn_MiniPopup() {
    const Row* row = RowOf(ShopGoods::PressedId());
    if (!row) return;
    RewardTitles& titles = RewardTitles::Instance();
    const RewardTitles::Icon icon = titles.GetRewardIcon(row->rewardType, row->rewardValue, false);
    auto [title, description] = titles.GetRewardTitle(row->rewardType, row->rewardValue, false);
    const std::string shown = GameExtensions::GetTitle(row->rewardType, row->rewardValue, title);
    // GetTitle may give an empty text, in which case the plain reward title stands in for it.
    UI_Control::Instance().UIOn_MiniPopUP(icon.atlas, icon.sprite, shown.empty() ? title : shown, description,
                                          icon.amount, row->rewardType, false);
}

} // namespace mb
