/*
 * Sells travel goods for travel points, one kind per tab, in a wrapping list whose rows of slots
 * are made once in Awake and refilled as the list asks for lines. Changing the kind goes through
 * SetShopKind, which moves the sample cat and calls RefreshUI to pick the goods, size the view and
 * restart the list. SetItemData and SetSlotData then fill the slots and stamp each with its goods'
 * index. BuyNow and UIOn_MiniPopup find the goods again by that stamp, so the slot's id and the
 * current list must always belong together.
 */
#include "ui/shops/UI_ButterflyShop.h"

#include "cats/SampleBodies.h"
#include "economy/Currencies.h"
#include "economy/RewardTitles.h"
#include "economy/Rewards.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "flow/SoundManager.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/Process.h"
#include "foundation/TimedActions.h"
#include "foundation/defMoneyType.h"
#include "state/PlayerState.h"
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

const RegisterComponent<UI_ButterflyShop> registration("UI_ButterflyShop",
                                                       {{"OnStartUI", &UI_ButterflyShop::OnStartUI},
                                                        {"OnCloseUI", &UI_ButterflyShop::OnCloseUI},
                                                        {"OnTab", &UI_ButterflyShop::OnTab},
                                                        {"BuyNow", &UI_ButterflyShop::BuyNow},
                                                        {"UIOn_MiniPopup", &UI_ButterflyShop::UIOn_MiniPopup},
                                                        {"Open_Guide", &UI_ButterflyShop::Open_Guide},
                                                        {"OnClickClose", &UI_ButterflyShop::OnClickClose}});

using ShopGoods::SetText;
using ShopGoods::Show;
using Row = Entity_TravelItem::Param;

// The trip shop's own work place names the screen.
constexpr int TripShopWork = 401;
constexpr int BuildReward = 12;
constexpr int TitleY = 600;
constexpr float SlotSpan = 220, CatSpan = 228, CatY = 440, CatZ = 100, IconSize = 100;
// Parts of a goods slot, by position.
constexpr int PriceButton = 0, Tag = 1, Icon = 2, Amount = 3, Extra = 4, Name = 5, Spare = 8;
constexpr const char* ConfirmFormat = "{0}\n\n[c][5599cc]{1}[-][/c]\n{2}";
constexpr const char* DoneFormat = "{0}\n\n[c][5599cc]{1}[-][/c]";
constexpr float PriceTextDelay = 0.01f;

GameObject* Child(GameObject& parent, int index) {
    return parent.TryGetChild(index);
}

using ScreenParts::ComponentOf;

int Balance() {
    return PlayerState::Instance().mGameData.travelPoint;
}

// Only asks whether the points suffice: the price goes in as a negative change and the last
// argument is false. BuyNow makes the same call with true to take the points, so this must stay
// false, as it runs for every slot drawn.
bool Covers(int price) {
    return Currencies::Instance().ConsumeMoney(defMoneyType::TRAVEL_POINT, -price, false);
}

} // namespace

void UI_Control::UIOn_ButterflyShop(bool forceJump, Travel_ItemType itemType) {
    Open(eGUISetID::ButterflyShop, [=](GameObject& screen) {
        if (auto* shop = screen.GetComponent<UI_ButterflyShop>()) shop->Jump(forceJump, itemType);
    });
}

// The view's place and size are recorded before SetScrollSize alters them, since every later
// layout is worked out from these two values. Without a model or a list no slots are made and the
// rest of the setup is skipped.
void UI_ButterflyShop::Awake() {
    if (ScrollView* view = scrollView.TryGet()) {
        if (GameObject* holder = view->gameObject().parent()) m_ScrollDefaultPos = holder->localPosition();
        if (Panel* panel = view->gameObject().GetComponent<Panel>()) m_ScrollDefaultSize = panel->clipSize;
    }
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    model->SetActive(false);
    for (int r = 0; r < slotCount; ++r) {
        GameObject* row = GameObject::Create("row", &list->gameObject());
        row->SetName("row");
        row->SetLayer(5);
        for (int k = 0; k < column; ++k) {
            GameObject* slot = GameObject::Instantiate(*model, row);
            slot->SetActive(true);
            slot->SetLocalPosition(GuiHelpers::SetIconArrayPosX(column, k, SlotSpan));
            if (!slot->GetComponent<ButtonHelper>()) slot->AddComponent<ButtonHelper>();
            // The price button is a child of the slot, so BuyNow looks for the id one level up,
            // while a press on the slot itself finds it directly. Moving the button deeper in the
            // slot would break BuyNow's lookup.
            ListRows::OnClick(Child(*slot, PriceButton), *this, &UI_ButterflyShop::BuyNow);
            ListRows::OnClick(slot, *this, &UI_ButterflyShop::UIOn_MiniPopup);
        }
    }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_ButterflyShop::SetItemData);
    shopKind = Travel_ItemType::Snack;
}

// The balance text is set a moment later through a delayed action, which holds the screen by Ref
// in case it is gone by then. The cat and the list are set at once, for whichever kind was last
// chosen.
void UI_ButterflyShop::OnStartUI() {
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowTitleOn("TRAVEL SUPPLIES",
                         RewardTitles::Instance().GetRewardTitle(BuildReward, TripShopWork, false).first,
                         TitleY, false);
    Ref<UI_ButterflyShop> self = this;
    TimedActions::Instance().DoDelayAction(
        "SetPriceText",
        [self] {
            if (UI_ButterflyShop* shop = self.TryGet()) shop->SetPriceText();
        },
        Process::WaitSeconds(PriceTextDelay));
    SetSampleBody();
    RefreshUI(false);
}

void UI_ButterflyShop::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowTitleOff();
}

void UI_ButterflyShop::OnClickClose() {
    UI_Control::Instance().CloseUI(eGUISetID::ButterflyShop);
}

// Without forceJump the requested kind is ignored and the shop stays on the one it had.
void UI_ButterflyShop::Jump(bool forceJump, Travel_ItemType _shopKind) {
    if (forceJump) SetShopKind(_shopKind, true);
}

// The cat moves with the kind: number 0 puts it at x -228, number 1 at 0 and number 2 at 228.
// Nothing happens while there are no sample bodies.
void UI_ButterflyShop::SetSampleBody() {
    if (!SampleBodies::Exists()) return;
    float x = CatSpan * float(int(shopKind)) - CatSpan;
    SampleBodies::Instance().StandOn(gameObject(), {x, CatY, CatZ}, true);
}

// Choosing the current kind again does nothing, so the list keeps its place. The kind is stored
// before the tab bar is moved, so a call back into here with the same kind would end at once.
// tabChange is true for a jump, where the bar has yet to follow, and false from OnTab, where it
// already stands right.
void UI_ButterflyShop::SetShopKind(Travel_ItemType kind, bool tabChange) {
    if (kind == shopKind) return;
    shopKind = kind;
    if (tabChange)
        if (UI_Tabs* bar = tabs.TryGet()) bar->SetIndex_NoExecute(int(kind));
    SetSampleBody();
    RefreshUI(false);
}

void UI_ButterflyShop::OnTab() {
    if (UI_Tabs* bar = tabs.TryGet()) SetShopKind(Travel_ItemType(bar->tabIndex), false);
}

// The order matters: the kind's goods must be current before the line count goes to the list, and
// the view must have its size before the list judges whether it can be dragged. _continue is true
// after a purchase and false on opening or a change of kind.
void UI_ButterflyShop::RefreshUI(bool _continue) {
    GetShopData();
    SetScrollSize();
    JudgeMaxCount();
    if (UIWrapContent* list = wrapContent.TryGet()) list->StartScroll(_continue, 0, false);
}

// Updates the goods and the view without restarting the list, so slots already drawn keep their
// contents until RefreshUI.
void UI_ButterflyShop::ShowUI() {
    GetShopData();
    SetScrollSize();
}

// A kind's rows are gathered from the sheet the first time it is shown and kept, even when there
// are none; later visits reuse them. What is kept are pointers into the sheet, so the sheet's rows
// must outlive the screen's use of them.
void UI_ButterflyShop::GetShopData() {
    auto found = dicList.find(shopKind);
    if (found == dicList.end()) {
        std::vector<const Row*> rows;
        for (const Row* row : AssetManager::Instance().asset_TravelItem.list)
            if (row->K_Type() == shopKind) rows.push_back(row);
        // Sorted by index, with rows of equal index left in sheet order.
        if (rows.size() >= 2)
            std::stable_sort(rows.begin(), rows.end(),
                             [](const Row* a, const Row* b) { return a->index < b->index; });
        found = dicList.emplace(shopKind, rows).first;
    }
    curList = found->second;
    maxItemCount = int(curList.size());
}

// Snacks get a view shifted by posDiff and shorter by SizeDiff, with the bottom line shown. Both
// are applied to the values Awake recorded and not to the current ones, so switching back and
// forth does not add up.
void UI_ButterflyShop::SetScrollSize() {
    ScrollView* view = scrollView.TryGet();
    GameObject* holder = view ? view->gameObject().parent() : nullptr;
    Panel* panel = view ? view->gameObject().GetComponent<Panel>() : nullptr;
    bool snacks = shopKind == Travel_ItemType::Snack;
    if (holder) holder->SetLocalPosition(m_ScrollDefaultPos + Vec3{0, snacks ? posDiff : 0, 0});
    if (panel) {
        panel->clipSize = {m_ScrollDefaultSize.x, m_ScrollDefaultSize.y - (snacks ? SizeDiff : 0)};
        panel->clipOffset = {0, 0};
        // The clip and the list move together when dragged; both start over here.
        view->gameObject().SetLocalPosition({0, 0, 0});
    }
    Show(m_BottomLine.TryGet(), snacks);
}

void UI_ButterflyShop::JudgeMaxCount() {
    UIWrapContent* list = wrapContent.TryGet();
    if (!list) return;
    list->SetMaxIndex(LineCount());
    // A list that fits its view is not dragged.
    list->JudgeDragEnable(0);
}

// Rows are reused for different lines, so one hidden for being out of range has to be switched on
// again when it gets a real line.
void UI_ButterflyShop::SetItemData(GameObject& go, int, int realIndex) {
    if (realIndex < 0 || realIndex >= LineCount()) {
        go.SetActive(false);
        return;
    }
    go.SetActive(true);
    for (int k = 0; k < column; ++k)
        if (GameObject* slot = go.TryGetChild(k)) SetSlotData(*slot, realIndex * column + k);
}

// The last line may be only partly filled, so slots past the end are hidden one by one. The index
// must not be negative, which SetItemData's range check sees to.
void UI_ButterflyShop::SetSlotData(GameObject& trans, int index) {
    if (index >= maxItemCount) {
        trans.SetActive(false);
        return;
    }
    trans.SetActive(true);
    const Row& row = *curList[size_t(index)];
    int type = RewardTypeOf(row);
    // Renewed at every fill, because a reused slot would otherwise sell the goods it showed
    // before.
    if (ButtonHelper* id = trans.GetComponent<ButtonHelper>()) id->id = row.index;
    RewardTitles& titles = RewardTitles::Instance();
    auto icon = titles.GetRewardIcon(type, 0, false);
    if (Sprite* sprite = ComponentOf<Sprite>(Child(trans, Icon))) {
        sprite->SetAtlas(icon.atlas);
        sprite->SetSprite(icon.sprite);
        sprite->SetSize(IconSize, IconSize);
    }
    SetText(ComponentOf<Label>(Child(trans, Amount)), icon.amount);
    SetText(ComponentOf<Label>(Child(trans, Name)), titles.GetRewardTitle(type, 0, false).first);
    Show(Child(trans, Extra), false);
    Show(Child(trans, Tag), false);
    SetText(ComponentOf<Label>(Child(trans, Spare)), "");
    GameObject* button = Child(trans, PriceButton);
    Show(button, true);
    if (!button) return;
    // A price out of reach only changes the looks: the button stays pressable, and BuyNow then
    // answers with the short-of-goods popup.
    bool affordable = Covers(row.price);
    if (Sprite* face = ComponentOf<Sprite>(Child(*button, 1)))
        face->SetSprite(affordable ? "button_blue" : "button_gray");
    if (Label* price = ComponentOf<Label>(Child(*button, 0))) {
        price->outlineColor = affordable ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
        price->SetText(NumberTexts::Instance().GetMoneyCost(defMoneyType::TRAVEL_POINT, row.price));
    }
}

// Searches the current kind only, so an id of other goods, or of no slot at all, gives null and
// the callers do nothing.
const Entity_TravelItem::Param* UI_ButterflyShop::RowOf(int index) const {
    for (const Row* row : curList)
        if (row->index == index) return row;
    return nullptr;
}

// Checks the balance before asking, then does the buying in the answer to the popup. The handler
// takes copies of the type, price and title, so what is paid and given is what the player was
// asked about, even if the list has changed since.
void UI_ButterflyShop::BuyNow() {
    const Row* row = RowOf(ShopGoods::PressedAncestorId(1));
    if (!row) return;
    if (!Covers(row->price)) {
        GameExtensions::GetShortGoodsPopup(defMoneyType::TRAVEL_POINT, false, "");
        return;
    }
    int type = RewardTypeOf(*row), price = row->price;
    auto [title, description] = RewardTitles::Instance().GetRewardTitle(type, 0, false);
    Ref<UI_ButterflyShop> self = this;
    std::string named = title;
    CommonPopupManager::Instance().StartPopup(
        ePopupType::YESNO, mb::Format(ConfirmFormat, Localization::Get("msg_confirmBuy"), title, description),
        [self, type, price, named] {
            // The points may have changed while the popup was open, so payment is tried again here
            // and its failure ends the purchase. Paying comes before giving; the other order could
            // hand out goods unpaid.
            if (!Currencies::Instance().ConsumeMoney(defMoneyType::TRAVEL_POINT, -price, true)) return;
            Rewards::Instance().GetReward(type, 1, false, "", false, false);
            CommonPopupManager::Instance().StartPopup(
                ePopupType::TOAST, mb::Format(DoneFormat, Localization::Get("msg_purchase"), named));
            SoundManager::Instance().Purchase(0);
            // Only the redraw needs the screen; the reward, the toast and the sound come even if
            // it was closed meanwhile. The redraw also renews the button colours, as the smaller
            // balance may no longer cover other goods.
            if (UI_ButterflyShop* shop = self.TryGet()) {
                shop->SetPriceText();
                shop->RefreshUI(true);
            }
        });
}

// Nothing here watches the balance, so whatever spends points on this screen has to call this
// afterwards, as BuyNow does.
void UI_ButterflyShop::SetPriceText() {
    if (Sprite* bg = goodsBg.TryGet()) bg->SetEnabled(false);
    SetText(haveGoods.TryGet(),
            mb::Format("{0} {1}", NumberTexts::Instance().GetMoeyTypeString(defMoneyType::TRAVEL_POINT),
                       std::to_string(Balance())));
    if (Sprite* bg = goodsBg.TryGet()) bg->SetEnabled(true);
}

void UI_ButterflyShop::UIOn_MiniPopup() {
    const Row* row = RowOf(ShopGoods::PressedId());
    if (!row) return;
    int type = RewardTypeOf(*row);
    RewardTitles& titles = RewardTitles::Instance();
    auto icon = titles.GetRewardIcon(type, 0, false);
    auto [title, description] = titles.GetRewardTitle(type, 0, false);
    // Snacks carry an extra line in brackets under their description.
    if (shopKind == Travel_ItemType::Snack)
        description += "\n(" + Localization::Get("info_travelItemType0") + ")";
    std::string shown = GameExtensions::GetTitle(type, 0, title);
    // GetTitle may give an empty text; the plain reward title then stands in, so the popup does
    // not lose its heading.
    UI_Control::Instance().UIOn_MiniPopUP(icon.atlas, icon.sprite, shown.empty() ? title : shown, description,
                                          icon.amount, 0, false);
}

} // namespace mb
