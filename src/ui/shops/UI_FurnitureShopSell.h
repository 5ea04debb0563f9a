#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "state/records/FurnitureData.h"

#include <memory>
#include <vector>

namespace mb {

class Button;
class UIWrapContent;

// The furniture sale: the player's stock of one kind, from which units are picked into a
// selection and back; the sell button takes the selected units out of the stock for good. Until
// then the stock keeps every unit, whatever the player picks or leaves.
class UI_FurnitureShopSell : public Component {
public:
    Ref<UIWrapContent> wrapContent, selectWrapContent;
    Ref<GameObject> itemPrefab;
    // The sell button, lit only while something is picked, and the word on picking that stands in
    // the empty selection.
    Ref<Button> bt_sell;
    Ref<GameObject> pickHint;
    MB_FIELDS(UI_FurnitureShopSell, MB_FIELD(wrapContent), MB_FIELD(selectWrapContent), MB_FIELD(itemPrefab),
              MB_FIELD(bt_sell), MB_FIELD(pickHint))

    // The selection: pieces and how many of each are picked, apart from the stock's records.
    std::vector<FurnitureData> selectList;
    int heightMax = 5, column = 5;
    int slotIndex = 0;

    void OnStartUI();
    void OnCloseUI() {}
    void ShowUI();
    void RefreshUI() { ShowUI(); }
    void OnTabSub();
    void SetFurnitureData(GameObject& go, int wrapIndex, int realIndex);
    void SetSelectData(GameObject& go, int wrapIndex, int realIndex);
    void PutFurniture();
    void ReturnFurniture();
    void OnClickSell();
    void JudgeMaxCountFurniture();
    void JudgeMaxCountSelect();
    void OnClickClose();

    // The tab's stock that may be sold (no festival pieces), in the stock's order.
    std::vector<std::shared_ptr<FurnitureData>> SaleList() const;
    // The units of a piece picked so far.
    int Selected(int assetIndex) const;

protected:
    void Awake() override;

private:
    void MakeRows(UIWrapContent& list, int rows, void (UI_FurnitureShopSell::*press)());
    void FillCell(GameObject& cell, int position, int assetIndex, int count);
    void FillRow(GameObject& go, int realIndex, int size, bool stock);
    void ShowPicked();
    void RedrawPicked(int rowsBefore);

    // The sell caption's rim as the template draws it lit.
    Color litRim;
};

} // namespace mb
