#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_Furniture.h"

#include <array>
#include <vector>

namespace mb {

class Label;
class UIWrapContent;

// The furniture catalog: every piece of the sheet in five kind tabs. A regular piece is ordered
// for coins, three at most at a time; at the next day the mail brings every order. Festival
// pieces are shown but not sold, and a mark tells which pieces the player has already.
class UI_FurnitureShopCatalog : public Component {
public:
    static constexpr int TabCount = 5, MaxOrders = 3;

    Ref<UIWrapContent> wrapContent;
    Ref<GameObject> item, orderTrans;
    Ref<Label> infoLabel;
    MB_FIELDS(UI_FurnitureShopCatalog, MB_FIELD(wrapContent), MB_FIELD(item), MB_FIELD(orderTrans),
              MB_FIELD(infoLabel))

    std::array<std::vector<const Entity_Furniture::Param*>, TabCount> asset_furniture;
    int slotCount = 8, column = 3;
    bool isBuy = false;
    RoutineHandle coTimeFlow;
    int slotIndex = 0;

    void OnStartUI();
    void OnCloseUI();
    void ShowUI();
    void RefreshUI() { ShowUI(); }
    void OnTabSub();
    void SetItemData(GameObject& go, int wrapIndex, int realIndex);
    void BuyNow();
    void CheckCatalogPurchase(int count);
    void JudgeMaxCount();
    void OnClickClose();
    // The stock slot (and tab) of a furniture type; -1 for none.
    static int TabOf(int furnitureType);
    // Whether the player has the piece in stock or in use in any cat's or kitten's room.
    static bool IsOwned(const Entity_Furniture::Param& piece, int tab);

protected:
    void Awake() override;

private:
    static Routine TimeFlowRefresh(Ref<UI_FurnitureShopCatalog> screen);
    const std::vector<const Entity_Furniture::Param*>& Shown() const {
        return asset_furniture[size_t(slotIndex)];
    }
    void Order(const Entity_Furniture::Param& piece);
};

} // namespace mb
