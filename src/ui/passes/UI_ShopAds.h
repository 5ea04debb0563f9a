#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "foundation/sheets/Entity_ShopAds.h"

#include <map>
#include <vector>

namespace mb {

class Label;
class ScrollView;
class UIWrapContent;
class UI_Tabs;

// The stamp shop: its goods on three tabs, three to a line, each bought once with play points. A
// good already owned, or one that is only an amount of money, shows as bought. The guide line
// names the day's stamp limit.
class UI_ShopAds : public Component {
public:
    static constexpr int slotCount = 4, colume = 3;

    Ref<GameObject> item;
    Ref<UIWrapContent> wrapContent;
    Ref<UI_Tabs> tabs;
    Ref<ScrollView> scrollView;
    Ref<Label> guideText;
    MB_FIELDS(UI_ShopAds, MB_FIELD(item), MB_FIELD(wrapContent), MB_FIELD(tabs), MB_FIELD(scrollView),
              MB_FIELD(guideText))

    using Row = Entity_ShopAds::Param;
    std::map<ShopAdsKind, std::vector<const Row*>> dicList;
    std::vector<const Row*> curList;
    int maxItemCount = -1;
    ShopAdsKind shopAdsKind = ShopAdsKind::Event;

    void OnStartUI();
    void RefreshUI(bool _continue);
    void ShowUI() { GetShopData(); }
    void OnTab();
    void GetShopData();
    void JudgeMaxCount();
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);
    void SetSlotData(GameObject& slot, int index);
    void BuyNow();
    void UIOn_MiniPopup();
    void OnClickClose();
    int LineCount() const { return (maxItemCount + colume - 1) / colume; }
    // Owned goods, and rewards that are no item at all, cannot be bought again.
    static bool IsOwned(const Row& row);

protected:
    void Awake() override;

private:
    const Row* RowOf(int index) const;
    void Buy(const Row& row);
};

} // namespace mb
