#pragma once
#include "collections/Equipment.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>

namespace mb {

class Label;
class ProgressBar;
class Sprite;
class Work;

// The treasure box: equipment cards for the cats. The first box is free while the player owns no
// piece at all; then a box costs play points and one of the day's charges kept on the box's work
// record, with a cooldown between two; a gem box has neither. The cards fly out one by one, each
// filling its piece's experience gauge, and then lie together in a row.
class UI_Gacha : public Component {
public:
    // The button row: the gem box with its price, the free or play-point box with its parts.
    Ref<GameObject> set_buttons;
    Ref<Sprite> spr_gem;
    Ref<Label> lb_gemPrice;
    Ref<GameObject> bt_ads;
    Ref<Sprite> spr_ads;
    Ref<Label> lb_free, lb_num, lb_adsPrice;
    // One card: icon, gauge (with its label), name, level and the level-up mark.
    Ref<GameObject> set_item;
    Ref<Sprite> spr_itemIcon;
    Ref<ProgressBar> gauge_item;
    Ref<Label> lb_itemExp, lb_itemName, lb_itemLevel;
    Ref<GameObject> obj_levelUp;
    Ref<GameObject> set_cardCount;
    Ref<Label> lb_cardCount;
    Ref<GameObject> set_ability;
    Ref<Label> lb_abilityText, lb_abilityLevel;
    // The summary row; its first child is the card copied for more.
    Ref<GameObject> set_itemAll;
    Ref<GameObject> obj_box;
    MB_FIELDS(UI_Gacha, MB_FIELD(set_buttons), MB_FIELD(spr_gem), MB_FIELD(lb_gemPrice), MB_FIELD(bt_ads),
              MB_FIELD(spr_ads), MB_FIELD(lb_free), MB_FIELD(lb_num), MB_FIELD(lb_adsPrice),
              MB_FIELD(set_item), MB_FIELD(spr_itemIcon), MB_FIELD(gauge_item), MB_FIELD(lb_itemExp),
              MB_FIELD(lb_itemName), MB_FIELD(lb_itemLevel), MB_FIELD(obj_levelUp), MB_FIELD(set_cardCount),
              MB_FIELD(lb_cardCount), MB_FIELD(set_ability), MB_FIELD(lb_abilityText),
              MB_FIELD(lb_abilityLevel), MB_FIELD(set_itemAll), MB_FIELD(obj_box))

    bool readyAdsOn = false;
    int remainSecond = 0;
    DateTime nextTime;

    void OnStartUI();
    void OnCloseUI();
    void ShowAdsButton();
    void ShowGemButton();
    void CalculateNextTime();
    void OpenBox_Ads();
    void RewardAds();
    void OpenBox_Gem();
    void OnCloseButton();

    // While a reveal runs the screens take no presses.
    bool IsRevealing() const { return revealing; }

private:
    std::shared_ptr<Work> TreasureWork();
    static bool OwnsAnyEquip();
    void StartReveal(Equipment::Draws draws);
    void EndReveal();
    void PlayBox(const char* clip);
    static Routine TimeFlow(Ref<UI_Gacha> self);
    static Routine ShowNewItem(Ref<UI_Gacha> self, Equipment::Draws draws);
    static Routine MoveItem(Ref<UI_Gacha> self, EquipData before, std::shared_ptr<EquipData> after);
    static Routine ShowItemAll(Ref<UI_Gacha> self, Equipment::Draws draws);
    void ShowGauge(float shownExp, int maxExp);
    void ShowMessage(bool on);

    std::weak_ptr<Work> myWork;
    RoutineHandle coTimeFlow, coReveal;
    bool revealing = false;
};

} // namespace mb
