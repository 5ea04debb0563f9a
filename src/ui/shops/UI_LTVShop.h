#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_Shop.h"

namespace mb {

class Label;
class Sprite;

// The offer window of one limited-time package: its banner, name and line, its price and how
// often it was bought.
class UI_LTVShop : public Component {
public:
    Ref<Sprite> bg_Image;
    Ref<Label> lb_title, lb_info, lb_time, lb_LimitText;
    Ref<GameObject> bt_Trans;
    MB_FIELDS(UI_LTVShop, MB_FIELD(bg_Image), MB_FIELD(lb_title), MB_FIELD(lb_info), MB_FIELD(lb_time),
              MB_FIELD(lb_LimitText), MB_FIELD(bt_Trans))

    Ref<Label> cash_price, icon_price, bt_Text;
    Ref<GameObject> context;
    RoutineHandle timeFlowCoroutine;
    const Entity_Shop::Param* _asset = nullptr;

    void SetAsset(const Entity_Shop::Param* asset) { _asset = asset; }
    void OnStartUI();
    void OnCloseUI();
    void ShowUI();
    void BuyNow();
    void RefreshUI() {}
    void SetCheckAndClose() {}
    void OnClickClose();
    // The time routine of both package windows: the offers carry no end, so the label stays empty.
    static Routine TimeFlow(Ref<Label> lb_time);

protected:
    void Awake() override;
};

} // namespace mb
