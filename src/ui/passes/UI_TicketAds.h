#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace mb {

class Label;
class Sprite;

// The sloth's skip tickets, shown in the sloth's hut beneath its daily gift: how many it holds of
// how many (or that they never run out), the time until they fill again, the ticket level its
// experience has reached, and the next of its three shop upgrades with what each would bring.
class UI_TicketAds : public Component {
public:
    // Above this the tickets never run out.
    static constexpr int UnlimitedAbove = 900;

    Ref<GameObject> set_upgrade;
    Ref<Label> lb_upgrade, lb_curValue, lb_info2, lb_resetTime;
    // The tickets' own panel.
    Ref<Sprite> bg;
    MB_FIELDS(UI_TicketAds, MB_FIELD(set_upgrade), MB_FIELD(lb_upgrade), MB_FIELD(lb_curValue),
              MB_FIELD(lb_info2), MB_FIELD(lb_resetTime), MB_FIELD(bg))

    // The experience upgrade and the shop upgrade, the first two children of the upgrade panel.
    Ref<GameObject> set_upgrade_normal, set_upgrade_special;

    void OnStartUI() { ShowUI(); }
    void RefreshUI() { ShowUI(); }
    void ShowUI();
    void Upgrade();
    // The stamp shop, where the sloth's play points buy goods.
    void OpenStampShop();
    // A count below one stands out in orange.
    static std::string CountText(int count);
    // The shop upgrades bought, 0 to 3: the level the caption names next is one more.
    static int UpgradesBought();

    // With the last shop upgrade bought the upgrade panel goes, the tickets' panel shrinks to its
    // upper part, and the whole hut sinks by this much.
    static constexpr float AllBoughtDrop = -300;
    static constexpr float PanelHeight = 640, ShortPanelHeight = 310;
    static float Drop();
    // The hut's two parts each sink it when they shrink: it stands at the sum of the window's own
    // drop and the tickets' one, whichever part was shown last.
    static void PlaceHut(GameObject& root);

protected:
    void Awake() override;

private:
    static Routine TimeFlow(Ref<UI_TicketAds> screen);
    void FillUpgrades(const std::string& count, int capacity);
    RoutineHandle coTimeFlow;
};

} // namespace mb
