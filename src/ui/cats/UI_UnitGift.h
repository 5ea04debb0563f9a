#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Pool.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace mb {

class Label;
class Sprite;
class Unit;

// A cat brings the player a gift: it holds a box, lets it drop, and three gifts come out. The
// player picks one and keeps what is inside; for play points the other two open as well. Gifts
// paid for are never lost: closing the screen before they have opened opens them at once.
class UI_UnitGift : public Component {
public:
    static constexpr int Gifts = 3;

    Ref<GameObject> set_adsPopup, set_select, set_buttons, set_hint, set_complete, giftBox, bt_catGift_og,
        icon_complete_og, cat_spot, theme;
    Ref<Label> lb_title, lb_adsPrice, lb_adsCaption;
    Ref<Sprite> spr_ads;
    MB_FIELDS(UI_UnitGift, MB_FIELD(set_adsPopup), MB_FIELD(set_select), MB_FIELD(set_buttons),
              MB_FIELD(set_hint), MB_FIELD(set_complete), MB_FIELD(giftBox), MB_FIELD(bt_catGift_og),
              MB_FIELD(icon_complete_og), MB_FIELD(cat_spot), MB_FIELD(theme), MB_FIELD(lb_title),
              MB_FIELD(lb_adsPrice), MB_FIELD(lb_adsCaption), MB_FIELD(spr_ads))

    std::shared_ptr<Unit> targetUnit;
    bool finish = false;
    std::array<bool, Gifts> getComplete{};

    void SetUnit(std::shared_ptr<Unit> unit) { targetUnit = std::move(unit); }
    void OnStartUI();
    void OnCloseUI();
    void GiftDrop();
    void OnButtonGetReward();
    void GetReward(int index);
    void SetAdsButton();
    void GetRewardAll();
    void RewardAds();
    void ClickNo();

protected:
    void Awake() override;

private:
    void ApplyTheme();
    GameObject* TakeIcon();
    static Routine MoveGiftBox(Ref<UI_UnitGift> self);
    static Routine GetRewardAllCoroutine(Ref<UI_UnitGift> self);

    std::vector<Ref<GameObject>> buttons;
    // The opened gifts' icons: copies of icon_complete_og under set_complete.
    std::optional<Pool> pool_complete;
    RoutineHandle coDrop, coAll;
    // Paid for and not all opened yet.
    bool paidPending = false;
};

} // namespace mb
