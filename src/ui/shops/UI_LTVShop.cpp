/*
 * Fills the offer window for one shop row and passes its buy button on to the purchase flow. The
 * opener stores the row with SetAsset and OnStartUI draws from it; without a row nothing is drawn
 * or bought. The banner object doubles as a cache, because its name holds the row's index and a
 * different index replaces it. The time routine starts on opening and stops on closing, and the
 * step-package board runs the same routine on its own label.
 */
#include "ui/shops/UI_LTVShop.h"

#include "economy/Purchases.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/Process.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/UI_Control.h"
#include "ui/shops/ShopGoods.h"

namespace mb {
namespace {

const RegisterComponent<UI_LTVShop> registration("UI_LTVShop", {{"OnStartUI", &UI_LTVShop::OnStartUI},
                                                                {"OnCloseUI", &UI_LTVShop::OnCloseUI},
                                                                {"RefreshUI", &UI_LTVShop::RefreshUI},
                                                                {"BuyNow", &UI_LTVShop::BuyNow},
                                                                {"OnClickClose", &UI_LTVShop::OnClickClose}});

using ShopGoods::SetText;
using ShopGoods::Show;

constexpr int FallbackBanner = 121;
// The costType whose price goes to the cash label; other types use the icon label.
constexpr int CashCost = 5;

Label* LabelAt(GameObject* parent, int index) {
    GameObject* child = parent ? parent->TryGetChild(index) : nullptr;
    return child ? child->GetComponent<Label>() : nullptr;
}

} // namespace

// The window keeps this pointer without copying the row, so the row must outlive the window's use
// of it.
void UI_Control::UIOn_LTV_PackagePopup(const Entity_Shop::Param* asset) {
    Open(
        eGUISetID::LTV_PackagePopup,
        [=](GameObject& screen) {
            if (auto* window = screen.GetComponent<UI_LTVShop>()) window->SetAsset(asset);
        },
        true);
}

// The price labels are found by their place under the button, so reordering its children would mix
// up the prices.
void UI_LTVShop::Awake() {
    cash_price = LabelAt(bt_Trans.TryGet(), 0);
    icon_price = LabelAt(bt_Trans.TryGet(), 1);
    bt_Text = LabelAt(bt_Trans.TryGet(), 2);
}

void UI_LTVShop::OnStartUI() {
    ShowUI();
    // Stopping the old handle first keeps a repeated opening from leaving two routines on one
    // label.
    StopCoroutine(timeFlowCoroutine);
    timeFlowCoroutine = StartCoroutine(TimeFlow(lb_time), "UI_LTVShop.TimeFlow");
}

void UI_LTVShop::OnCloseUI() {
    StopCoroutine(timeFlowCoroutine);
    timeFlowCoroutine = {};
}

void UI_LTVShop::OnClickClose() {
    UI_Control::Instance().CloseUI(eGUISetID::LTV_PackagePopup);
}

void UI_LTVShop::ShowUI() {
    if (!_asset) return;
    const Entity_Shop::Param& row = *_asset;
    std::string name = std::to_string(row.index);
    bool rebuilt = false;
    // The cache test: for a row with index 305 a banner named 305 is kept and one with another
    // name is replaced. A banner that failed to load leaves context empty, so the next draw tries
    // again.
    if (!context || context->GetName() != name) {
        if (GameObject* old = context.TryGet()) GameObject::Destroy(old);
        std::string path = "UI/Shop/list_LTVPackage" + std::to_string(row.BannerIndex());
        if (!Templates::Exists(path)) path = "UI/Shop/list_LTVPackage" + std::to_string(FallbackBanner);
        GameObject* banner = GuiHelpers::Instance().ResourcesLoadGUI(gameObject(), path);
        context = banner;
        rebuilt = banner != nullptr;
        if (banner) {
            // The banner goes second, behind the window's frame and before the rest.
            GameObject* first = gameObject().TryGetChild(0);
            banner->SetSiblingIndex(0);
            if (first) first->SetSiblingIndex(0);
            if (const UIColor* colours = banner->GetComponent<UIColor>()) {
                if (Sprite* bg = bg_Image.TryGet()) bg->SetColor(colours->btBgColor);
                if (Label* title = lb_title.TryGet()) title->outlineColor = colours->txtEfColor;
                if (Label* info = lb_info.TryGet()) info->color = colours->txtEfColor;
                if (Label* time = lb_time.TryGet()) time->color = colours->txtColor;
            }
            banner->SetName(name);
        }
        Show(lb_LimitText ? &lb_LimitText->gameObject() : nullptr, row.limitCount > 1);
    }
    std::string goods = "goods" + std::to_string(row.BannerIndex());
    SetText(lb_title.TryGet(), Localization::Get(goods + "_title"));
    SetText(lb_info.TryGet(), Localization::Get(goods + "_info0"));
    GameExtensions::SetLabelNormal(lb_info.TryGet());
    // A cost below 1 counts as free. The three tests below show one label at a time: the word, the
    // cash price or the icon price.
    bool free = row.cost < 1;
    bool cash = row.costType == CashCost;
    Show(cash_price ? &cash_price->gameObject() : nullptr, !free && cash);
    Show(icon_price ? &icon_price->gameObject() : nullptr, !free && !cash);
    Show(bt_Text ? &bt_Text->gameObject() : nullptr, free);
    if (free)
        SetText(bt_Text.TryGet(), Localization::Get("free"));
    else
        SetText(cash ? cash_price.TryGet() : icon_price.TryGet(),
                NumberTexts::Instance().GetMoneyCost(row.costType, row.cost));
    if (row.limitCount > 1 || rebuilt)
        SetText(lb_LimitText.TryGet(), mb::Format("{0} {1} / {2}", Localization::Get("LimitGoods"),
                                                  ShopGoods::BoughtCount(row), row.limitCount));
}

void UI_LTVShop::BuyNow() {
    if (!_asset) return;
    // The purchase may finish after the window is gone, so the callback looks the window up
    // through a Ref instead of using this.
    Ref<UI_LTVShop> self = this;
    Purchases::Instance().Purchase(*_asset, {}, [self] {
        if (UI_LTVShop* window = self.TryGet()) window->SetCheckAndClose();
    });
}

// The Ref is taken by value, so the routine keeps its own copy across the waits. The label is
// looked up again on each pass, and the routine ends once it is gone.
Routine UI_LTVShop::TimeFlow(Ref<Label> lb_time) {
    if (Label* label = lb_time.TryGet()) label->gameObject().SetActive(true);
    DateTime end{};
    while (Label* label = lb_time.TryGet()) {
        // The end is the earliest time there is, so the time left is never positive.
        if (ShopGoods::SecondsUntil(end) <= 0) label->SetText("");
        co_await *Process::WaitSeconds(1);
    }
}

} // namespace mb
