#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_Guest.h"
#include "foundation/sheets/Entity_SeasonTime.h"

#include <array>

namespace mb {

class Label;
class Sprite;

// The running season's special guest, ringed by the six pieces of equipment that call it: once
// every piece has reached the guest's level, the claim button makes the guest the player's own.
// A countdown shows the time left until the season's last day ends.
class UI_CollectGuest : public Component {
public:
    Ref<GameObject> bt_item_og, set_active, set_complete, ring, bt_reward;
    Ref<Sprite> picture, completePicture, rewardFace;
    Ref<Label> lb_name, lb_remainTime, rewardCaption;
    // The note that stands in for the guest and its ring in a season that brings none, and the
    // countdown's plate, which goes with the guest.
    Ref<GameObject> msg_noGuest, pn_remain;
    MB_FIELDS(UI_CollectGuest, MB_FIELD(bt_item_og), MB_FIELD(set_active), MB_FIELD(set_complete),
              MB_FIELD(ring), MB_FIELD(bt_reward), MB_FIELD(picture), MB_FIELD(completePicture),
              MB_FIELD(rewardFace), MB_FIELD(lb_name), MB_FIELD(lb_remainTime), MB_FIELD(rewardCaption),
              MB_FIELD(msg_noGuest), MB_FIELD(pn_remain))

    static constexpr int MAXITEM = 6;

    int eventIndex = -1;
    const Entity_SeasonTime::Param* eventTimeAsset = nullptr;
    const Entity_Guest::Param* asset_guest = nullptr;
    int collectType = 0;
    std::array<int, MAXITEM> itemIndex{};

    void OnStartUI();
    void OnCloseUI();
    void ShowUI();
    void GetGuest();
    void UIOn_PopupItem();
    void OnClose();
    void ShowRewardButton();
    bool CheckComplete() const;
    // The level of the player's piece of that sheet row; 0 for one never received.
    static int EquipLevel(int assetIndex);

protected:
    void Awake() override;

private:
    static Routine TimeFlow(Ref<UI_CollectGuest> screen);
    void DrawGuest();
    void FinishClaim();
    bool HasItems() const { return hasItems_; }
    struct Item {
        Ref<GameObject> root;
        Ref<Sprite> icon, back;
        Ref<Label> label;
    };
    std::array<Item, MAXITEM> items_;
    bool hasItems_ = false;
    RoutineHandle coTimeFlow;
};

} // namespace mb
