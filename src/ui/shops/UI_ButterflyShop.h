/*
 * Keeps travel item rows in one list per item kind, next to a current list, and declares the
 * handlers that switch kind, draw slots and buy. The rows are held as plain pointers, so this
 * component neither copies them nor keeps them alive. Only the line count and the reward type are
 * worked out here, both from plain integer sums.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/sheets/CatKinds.h"
#include "foundation/sheets/Entity_TravelItem.h"

#include <map>
#include <vector>

namespace mb {

class Label;
class ScrollView;
class Sprite;
class UIWrapContent;
class UI_Tabs;

// The travel supplies shop of the trip shop: snacks, gear and tickets for kittens' trips, three to
// a line, paid with travel points. Each purchase puts one of the item in the kittens' stock.
class UI_ButterflyShop : public Component {
public:
    static constexpr int slotCount = 4, column = 3;
    static constexpr float SizeDiff = 96.0f;
    // Half of SizeDiff, so 48 units; it follows SizeDiff if that changes.
    static constexpr float posDiff = SizeDiff / 2;

    Ref<GameObject> item;
    Ref<ScrollView> scrollView;
    Ref<GameObject> m_BottomLine;
    Ref<UI_Tabs> tabs;
    Ref<Label> haveGoods;
    Ref<Sprite> goodsBg;
    Ref<UIWrapContent> wrapContent;
    MB_FIELDS(UI_ButterflyShop, MB_FIELD(item), MB_FIELD(scrollView), MB_FIELD(m_BottomLine), MB_FIELD(tabs),
              MB_FIELD(haveGoods), MB_FIELD(goodsBg), MB_FIELD(wrapContent))

    std::map<Travel_ItemType, std::vector<const Entity_TravelItem::Param*>> dicList;
    std::vector<const Entity_TravelItem::Param*> curList;
    // Starts at -1 until a count is set, and LineCount reads that as no lines: (-1 + 2) / 3 is 0.
    int maxItemCount = -1;
    Travel_ItemType shopKind = Travel_ItemType::Snack;
    Vec3 m_ScrollDefaultPos{};
    Vec2 m_ScrollDefaultSize{};

    void OnStartUI();
    void OnCloseUI();
    void Jump(bool forceJump, Travel_ItemType _shopKind);
    void SetShopKind(Travel_ItemType kind, bool tabChange);
    void RefreshUI(bool _continue);
    void ShowUI();
    void OnTab();
    void BuyNow();
    void UIOn_MiniPopup();
    void Open_Guide() {}
    void OnClickClose();

    void SetSampleBody();
    void SetPriceText();
    void SetItemData(GameObject& go, int wrapIndex, int realIndex);
    void SetSlotData(GameObject& trans, int index);
    void GetShopData();
    void SetScrollSize();
    void JudgeMaxCount();
    // Rounds up so that a part-filled last line still counts: 7 items give (7 + 2) / 3 = 3 lines,
    // while 6 give 2.
    int LineCount() const { return (maxItemCount + column - 1) / column; }
    // A travel item's reward type.
    static int RewardTypeOf(const Entity_TravelItem::Param& row) { return row.index + TravelItemBegin; }

protected:
    void Awake() override;

private:
    // Added to a row's index by RewardTypeOf, so the row with index 4 has reward type 3005.
    static constexpr int TravelItemBegin = 3001;
    const Entity_TravelItem::Param* RowOf(int index) const;
};

} // namespace mb
