/*
 * Shows a chain of step packages on the boards of one panel and lets a step be bought once the
 * step before it has been. Awake collects the boards and wires their presses, CheckNodeAssets
 * binds the boards to steps, and ShowUI then draws their lock, bought and price state. The opener
 * may name any step, because the chain is walked back to its first one, which is kept in
 * _init_AssetIndex and must be known before ShowUI runs. Presses find their package through the
 * ids stored on boards and slots.
 */
#include "ui/shops/UI_NodeShop.h"

#include "economy/Packages.h"
#include "economy/Purchases.h"
#include "economy/RewardTitles.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/defShopIndex.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/shops/ShopGoods.h"
#include "ui/shops/UI_LTVShop.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_NodeShop> registration("UI_NodeShop",
                                                  {{"OnStartUI", &UI_NodeShop::OnStartUI},
                                                   {"OnCloseUI", &UI_NodeShop::OnCloseUI},
                                                   {"RefreshUI", &UI_NodeShop::RefreshUI},
                                                   {"BuyNow", &UI_NodeShop::BuyNow},
                                                   {"DetailPopup", &UI_NodeShop::DetailPopup},
                                                   {"OnClickClose", &UI_NodeShop::OnClickClose}});

using ShopGoods::SetText;
using ShopGoods::Show;

constexpr int CashCost = 5;

using ScreenParts::ComponentOf;

// Searches the limited-time packages alone. An index that is not among them gives null, and the
// callers then leave the board or the press alone.
const Entity_Shop::Param* PackageRow(int index) {
    for (const Entity_Shop::Param* row : AssetManager::Instance().LTV_Packages())
        if (row->index == index) return row;
    return nullptr;
}

// Reuses a helper that is already there, so binding a board again changes its id and adds no
// second helper.
void SetId(GameObject& object, int id) {
    ButtonHelper* helper = object.GetComponent<ButtonHelper>();
    if (!helper) helper = object.AddComponent<ButtonHelper>();
    helper->id = id;
}

// The content slots sit under the first child of the board's first child; null if either level is
// missing.
GameObject* Strip(GameObject& board) {
    GameObject* holder = board.TryGetChild(0);
    return holder ? holder->TryGetChild(0) : nullptr;
}

} // namespace

void UI_Control::UIOn_LTV_NodePopup(const Entity_Shop::Param* asset) {
    Open(
        eGUISetID::LTV_NodePopup,
        [=](GameObject& screen) {
            if (auto* board = screen.GetComponent<UI_NodeShop>()) board->SetAsset(asset);
        },
        true);
}

// Boards are kept in child order, and that order becomes the order of the steps.
void UI_NodeShop::Awake() {
    GameObject* panel = node_Panel.TryGet();
    if (!panel) return;
    for (const auto& owned : panel->Children()) {
        GameObject* board = owned.get();
        node_Boards.push_back(board);
        ListRows::OnClick(board, *this, &UI_NodeShop::BuyNow);
        if (GameObject* strip = Strip(*board))
            for (const auto& slot : strip->Children())
                ListRows::OnClick(slot.get(), *this, &UI_NodeShop::DetailPopup);
    }
}

void UI_NodeShop::OnStartUI() {
    // Binding comes first because ShowUI starts from the first step found here.
    CheckNodeAssets();
    ShowUI();
    StopCoroutine(timeFlowCoroutine);
    timeFlowCoroutine = StartCoroutine(UI_LTVShop::TimeFlow(lb_time), "UI_NodeShop.TimeFlow");
}

void UI_NodeShop::OnCloseUI() {
    StopCoroutine(timeFlowCoroutine);
    timeFlowCoroutine = {};
}

void UI_NodeShop::OnClickClose() {
    UI_Control::Instance().CloseUI(eGUISetID::LTV_NodePopup);
}

// The first step of a chain has no previous index (-1) and so is never locked.
bool UI_NodeShop::IsLocked(int index) {
    int previous = defShopIndex::PrevStepIndex(index);
    return previous != -1 && !Purchases::Instance().IsAlreadyPurchase(previous);
}

void UI_NodeShop::CheckNodeAssets() {
    if (!_asset) return;
    int first = _asset->index;
    // Walks back to the start: in a chain 7, 8, 9 an opening with 9 goes to 8, then to 7, where
    // the previous index is -1.
    for (int previous = defShopIndex::PrevStepIndex(first); previous != -1;
         previous = defShopIndex::PrevStepIndex(first))
        first = previous;
    // The same chain again keeps its bound boards; ShowUI still redraws their state.
    if (first == _init_AssetIndex) return;
    _init_AssetIndex = first;
    int step = first;
    for (const Ref<GameObject>& ref : node_Boards) {
        GameObject* board = ref.TryGet();
        if (!board) continue;
        // Once the chain ends, step stays -1 and the remaining boards are hidden: three steps on
        // five boards hide the last two.
        if (step != -1) Init_NodeBoard(*board, step);
        board->SetActive(step != -1);
        if (step != -1) step = defShopIndex::NextStepIndex(step);
    }
}

void UI_NodeShop::Init_NodeBoard(GameObject& board, int index) {
    const Entity_Shop::Param* row = PackageRow(index);
    if (!row) return;
    SetId(board, index);
    auto contents = Packages::Instance().UnpackPackage(*row);
    GameObject* strip = Strip(board);
    if (!strip) return;
    // Slot j shows content j. Three contents on five slots hide slots 3 and 4, while contents
    // beyond the last slot are not shown.
    for (int j = 0; j < strip->childCount(); ++j) {
        GameObject* slot = strip->TryGetChild(j);
        bool used = j < int(contents.size());
        slot->SetActive(used);
        if (!used) continue;
        RewardTitles::Instance().SetRewardIcon(
            contents[size_t(j)]->rewardType, contents[size_t(j)]->rewardValue,
            ComponentOf<Sprite>(slot->Find("icon")), ComponentOf<Label>(slot->Find("txt_count")), "", false);
        // DetailPopup reads this id back as a position in the same unpacked list.
        SetId(*slot, j);
    }
}

void UI_NodeShop::ShowUI() {
    int step = _init_AssetIndex;
    for (const Ref<GameObject>& ref : node_Boards) {
        // -1 means that no chain is bound yet or that its last step has been drawn.
        if (step == -1) break;
        if (GameObject* board = ref.TryGet()) Check_NodeBoard(*board, step);
        step = defShopIndex::NextStepIndex(step);
    }
}

void UI_NodeShop::Check_NodeBoard(GameObject& board, int index) {
    bool locked = IsLocked(index);
    const Entity_Shop::Param* row = PackageRow(index);
    if (!row) return;
    GameObject* area = board.Find("buy");
    Sprite* face = ComponentOf<Sprite>(board.Find("buy/bg"));
    Label* cash = ComponentOf<Label>(board.Find("buy/txt_cash"));
    Label* price = ComponentOf<Label>(board.Find("buy/txt_price"));
    Label* text = ComponentOf<Label>(board.Find("buy/txt"));
    bool bought = bool(Purchases::Instance().IsAlreadyPurchase(index));
    auto style = [&](const char* sprite, Color rim) {
        if (face) face->SetSprite(sprite);
        for (Label* label : {cash, price, text})
            if (label) label->outlineColor = rim;
    };
    // An open step that is already bought gets no style, since its buy area is hidden just below.
    if (locked)
        style("button_gray", ViewColors::DisableFontEffect);
    else if (!bought)
        row->cost < 1 ? style("button_blue", ViewColors::ActiveFontEffect)
                      : style("button_pink", ViewColors::RedFontEffect);
    Show(area, locked || !bought);
    Show(board.Find("bought"), !locked && bought);
    Show(board.Find("buy/lock"), locked);
    bool free = row->cost < 1;
    bool isCash = row->costType == CashCost;
    Show(cash ? &cash->gameObject() : nullptr, !free && isCash);
    Show(price ? &price->gameObject() : nullptr, !free && !isCash);
    Show(text ? &text->gameObject() : nullptr, free);
    if (free)
        SetText(text, Localization::Get("free"));
    else
        SetText(isCash ? cash : price, NumberTexts::Instance().GetMoneyCost(row->costType, row->cost));
}

void UI_NodeShop::BuyNow() {
    int step = ShopGoods::PressedId();
    // The press is wired to locked boards too, so the lock has to be tested here.
    if (IsLocked(step)) return;
    const Entity_Shop::Param* row = PackageRow(step);
    if (!row) return;
    Ref<UI_NodeShop> self = this;
    Purchases::Instance().Purchase(*row, {}, [self] {
        if (UI_NodeShop* board = self.TryGet()) board->SetCheckAndClose();
    });
}

void UI_NodeShop::DetailPopup() {
    int position = ShopGoods::PressedId();
    // The package index sits on the board, three levels above the pressed slot: strip, holder,
    // board.
    const Entity_Shop::Param* row = PackageRow(ShopGoods::PressedAncestorId(3));
    if (!row) return;
    auto contents = Packages::Instance().UnpackPackage(*row);
    // The list is unpacked afresh, so the slot's id is checked against it before it serves as an
    // index.
    if (position < 0 || position >= int(contents.size())) return;
    const Entity_Package::Param& content = *contents[size_t(position)];
    RewardTitles& titles = RewardTitles::Instance();
    auto icon = titles.GetRewardIcon(content.rewardType, content.rewardValue, false);
    auto [title, info] = titles.GetRewardTitle(content.rewardType, content.rewardValue, false);
    UI_Control::Instance().UIOn_MiniPopUP(
        icon.atlas, icon.sprite, GameExtensions::GetTitle(content.rewardType, content.rewardValue, title),
        info, icon.amount, content.rewardType, false);
}

} // namespace mb
