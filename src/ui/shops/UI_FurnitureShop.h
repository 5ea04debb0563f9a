#pragma once
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_Shop.h"

#include <memory>
#include <vector>

namespace mb {

class Label;
class Work;

// The furniture store of its work place: three pieces a day, each sold once; a restock brings
// three new ones for gems or play points while the day's charges last. The shopkeeper's line
// changes with what the player does; the catalog, the sale screen and the guide open from here.
class UI_FurnitureShop : public Component {
public:
    static constexpr int WorkIndex = 111;
    static constexpr int RestockRow = 38;

    Ref<GameObject> itemPrefab, itemRoot, refreshButton;
    Ref<Label> dialogueLabel, remainTimeLabel;
    Ref<GameObject> refreshPopup;
    MB_FIELDS(UI_FurnitureShop, MB_FIELD(itemPrefab), MB_FIELD(itemRoot), MB_FIELD(refreshButton),
              MB_FIELD(dialogueLabel), MB_FIELD(remainTimeLabel), MB_FIELD(refreshPopup))

    std::vector<const Entity_Shop::Param*> shopList;
    std::shared_ptr<Work> myWork;
    RoutineHandle timeFlowCoroutine, coTimeFlow;
    Ref<GameObject> bt_ads;
    Ref<Label> lb_num;
    bool isClick = false;
    bool firstVisit = true;
    bool readyAdsOn = false;
    int remainSecond = 0;
    DateTime nextTime{};

    void OnStartUI();
    void OnCloseUI();
    void ShowUI(bool _buy);
    void RefreshUI() { ShowUI(true); }
    void BuyNow();
    void OnClickRefresh();
    void OnClickCoin();
    void OnClickAds();
    void OnClickBlack();
    void UIOn_Catalog();
    void UIOn_Sell();
    void UIOn_Guide();
    void OnClickCurrentValueInit();
    void OnClickClose();

    void ShowFurniture();
    void SetDialogue(int _state);
    void RefreshPopupSetting();
    void ShowAdsButton();
    void CalculateNextTime();

protected:
    void Awake() override;

private:
    static Routine TimeFlowRefresh(Ref<UI_FurnitureShop> shop);
    static Routine TimeFlow(Ref<UI_FurnitureShop> shop);
    // A paid restock: one charge less, a new day's three pieces.
    void Restock(int moneyType, int amount);
    int Charges() const;
};

} // namespace mb
