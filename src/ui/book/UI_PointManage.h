#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace mb {

class Label;
class Sprite;

// The sloth's hut: the play-point level that sizes the daily gift the sloth mails, the gift of the
// current level, the time left until the next one, and, while a higher level exists, its purchase.
// Buying a level mails at once what the new level adds to today's gift.
class UI_PointManage : public Component {
public:
    Ref<Label> lb_title, lb_subTitle, lb_info2, lb_curValue, lb_resetTime, lb_upgrade, lb_price;
    Ref<Sprite> bg, icon_reward;
    // The sloth's tickets, hung a gap below the window's foot.
    Ref<GameObject> set_upgrade, set_tickets;
    MB_FIELDS(UI_PointManage, MB_FIELD(lb_title), MB_FIELD(lb_subTitle), MB_FIELD(lb_info2),
              MB_FIELD(lb_curValue), MB_FIELD(lb_resetTime), MB_FIELD(lb_upgrade), MB_FIELD(lb_price),
              MB_FIELD(bg), MB_FIELD(icon_reward), MB_FIELD(set_upgrade), MB_FIELD(set_tickets))

    // The window with and without the upgrade panel; without it the screen sinks by half the
    // difference (and the gap below), so the shorter window stays centred.
    static constexpr float Width = 620, FullHeight = 660, ShortHeight = 325;
    static constexpr float ShortDrop = -167.5f;
    static constexpr float TicketsGap = 30;

    // How far the window's own shrinking sinks the hut: ShortDrop once no higher level is left.
    static float Drop();

    void OnStartUI() { ShowUI(); }
    void RefreshUI() { ShowUI(); }
    void ShowUI();
    void Upgrade();
    void OnClose();

protected:
    void Awake() override;

private:
    static Routine TimeFlow(Ref<UI_PointManage> screen);
    void BuyLevel(int from);
    RoutineHandle coTimeFlow;
};

} // namespace mb
