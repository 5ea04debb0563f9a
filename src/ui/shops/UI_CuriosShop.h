#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "foundation/sheets/Entity_Shop.h"

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace mb {

class Label;
class ScrollView;
class UI_Tabs;

// The curios shop: goods sold between two dates, one tab per kind (wardrobe, looks, props,
// furniture, odds and ends), each drawn with its own banner. A bought good shows its bought block,
// or the wait until it sells again; a cat stands above the chosen tab.
class UI_CuriosShop : public Component {
public:
    static constexpr int SHOPTYPESTART = 100;
    static constexpr int SHOPTYPECOUNT = 5;
    // The width of one tab by the number of tabs shown.
    static constexpr std::array<int, 8> TabSize{0, 836, 418, 278, 209, 167, 139, 119};

    Ref<GameObject> item_instantBase, bt_item;
    Ref<UI_Tabs> tabs;
    Ref<ScrollView> scrollView;
    MB_FIELDS(UI_CuriosShop, MB_FIELD(item_instantBase), MB_FIELD(bt_item), MB_FIELD(tabs),
              MB_FIELD(scrollView))

    std::map<int, std::vector<const Entity_Shop::Param*>> shopList;
    std::vector<int> tabKeys;
    bool tabKeysBuilt = false;
    std::array<Ref<GameObject>, SHOPTYPECOUNT> set_goods;
    bool init_SampleBody = false;
    bool initTabText = false;
    std::vector<std::function<void()>> instance_TimeAction;
    int dy = 320;
    std::map<int, Ref<GameObject>> dic_instantTrans;
    int slotIndex = 0;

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
    void OnClickClose();

    void InitShopList();
    static std::string GetTabText(int index);
    int GetTabIndex(int index) const;
    void SetSizeTabs(int viewCount);
    // Bought up, or holding goods the player owns already.
    bool IsUnavailable(const Entity_Shop::Param& row);
    bool SortShopAsset(const Entity_Shop::Param* p1, const Entity_Shop::Param* p2);

protected:
    void Awake() override;

private:
    void SetTabsText();
    void ShowInstantEventGoods();
    void CheckDotMark();
    GameObject* MakeItem(const Entity_Shop::Param& row, GameObject& container);
    int TabCount() const { return std::max(1, int(tabKeys.size())); }
};

} // namespace mb
