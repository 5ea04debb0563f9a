#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_Shop.h"

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace mb {

class Label;
class ScrollView;
class Sprite;
class UI_Tabs;

// The main shop: special goods, monthly packages and gems, time goods and coins, and, while any is
// on sale, the goods of a period, each on its own tab. A cat stands above the chosen tab; every row
// buys through the purchase rules and the tab is shown again after a purchase.
class UI_Shop : public Component {
public:
    static constexpr int SHOPTYPECOUNT = 4;
    static constexpr int PeriodTab = 3;
    // The articles whose purchase turns the first visit to the period tab.
    static constexpr std::array<int, 3> CheckShopKinds{3, 27, 28};

    Ref<GameObject> item_specialBase, item_packageBase, item_instantBase, item_gem, item_common, typeTitle,
        bt_item, bt_otherShop;
    Ref<UI_Tabs> tabs;
    Ref<ScrollView> scrollView;
    // The window's own plate over the HUD's title.
    Ref<Sprite> titlePlate;
    MB_FIELDS(UI_Shop, MB_FIELD(item_specialBase), MB_FIELD(item_packageBase), MB_FIELD(item_instantBase),
              MB_FIELD(item_gem), MB_FIELD(item_common), MB_FIELD(typeTitle), MB_FIELD(bt_item),
              MB_FIELD(bt_otherShop), MB_FIELD(tabs), MB_FIELD(scrollView), MB_FIELD(titlePlate))

    std::map<int, std::vector<const Entity_Shop::Param*>> shopList;
    std::array<Ref<GameObject>, SHOPTYPECOUNT> set_goods;
    std::vector<const Entity_Shop::Param*> lock_assets, assets_period;
    std::map<int, Ref<GameObject>> dic_specialTrans, dic_instantTrans;
    std::vector<std::function<void()>> timeAction, instance_TimeAction;
    RoutineHandle coJudgeGoodsDuration, coInstantTimeFlow;
    int slotIndex = 0;
    bool init_SampleBody = false;
    Vec2 originTabSize{}, limitedTabSize{};
    int titleHeight = -40;
    int dy = 320;
    int lastEventPassIndex = -1;

    void OnStartUI();
    void OnCloseUI();
    void RefreshUI() { ShowUI(true, 0, true); }
    void Jump(int _slotIndex, int _startIndex, bool initTab);
    void ShowUI(bool _isContinue, int _startIndex, bool changeSlot);
    void OnTab();
    void SetTab(int _index) { slotIndex = _index; }
    void BuyNow();
    void UIOnMiniPopup();
    void OtherShopButton();
    // The close button.
    void OnClickClose();
    void ShowMonthlyPass() {}
    void ShowEventPass() {}
    void ShowOfferWall() {}

    // Not sold out first, then the passes, then the sheet's slot order.
    static bool SortShopAsset(const Entity_Shop::Param* p1, const Entity_Shop::Param* p2);
    static bool CheckBuyGoods(const Entity_Shop::Param& asset);
    static int GetTicketType(int _type, int _index);
    void ShowTicketCount(GameObject& cell, int _ticketType, int _ticketCount);
    void CheckPeriodGoods();
    void CheckLockAsset();
    void RepositionTab(bool _isLimited);
    // The period goods on sale today: the shop, its other openers and the tests agree on them.
    static std::vector<const Entity_Shop::Param*> PeriodGoodsOnSale();

protected:
    void Awake() override;

private:
    void ShowSpecialGoods();
    void ShowGemGoods();
    void ShowItemGoods();
    void ShowInstantEventGoods();
    void CheckDotMark();
    void PlaceCat();
    void StopRoutines();
    void ScrollToRow(int _startIndex);
    GameObject* MakeSpecialRow(const Entity_Shop::Param& row, GameObject& container);
    GameObject* MakeInstantRow(const Entity_Shop::Param& row, GameObject& container);
    void FillContents(GameObject& row, const Entity_Shop::Param& asset);
    void AddPackageRow(const Entity_Shop::Param& row, GameObject& container, int k);
    void AddGemCell(const Entity_Shop::Param& row, GameObject& container, int k, float titleY);
    GameObject* AddTitle(GameObject& container, float y, const std::string& text);
    GameObject* AddContentIcon(GameObject& strip, int rewardType, int rewardValue, int id);
    // A press on a content card, for as long as the shop lives.
    std::function<void()> PressContent();
    void RefreshItemCells();
    static Routine TimeFlowInstant(Ref<UI_Shop> shop);
    static Routine JudgeGoodsDuration(Ref<UI_Shop> shop, Ref<Label> _lable, Ref<Label> _lable_ticket,
                                      const Entity_Shop::Param* _asset);
    static void SetGoodsDurationPriceText(Label* _lable, Label* _lable_ticket,
                                          const Entity_Shop::Param& _asset);
};

} // namespace mb
