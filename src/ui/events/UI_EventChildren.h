#pragma once
#include "ui/events/UI_EventCommon.h"

#include <string>

namespace mb {

// Playday: the gifts the cats bring during the season fill a board of gift boxes, and once every
// box is open the season's big prize (a few packages) can be taken here.
class UI_EventChildren : public UI_EventCommon {
public:
    static constexpr int ITEM_MAX_WIDTH = 5;
    static constexpr const char* SPRITE_ICON_NORMAL = "gift0";
    static constexpr const char* SPRITE_ICON_LIMITED = "gift3";

    Ref<GameObject> itemRootTransform, rewardButton, rewardCheck;
    float itemSpanX = 100, itemSpanY = 150;
    MB_FIELDS_OF(UI_EventChildren, UI_EventCommon, MB_FIELD(itemRootTransform), MB_FIELD(rewardButton),
                 MB_FIELD(rewardCheck), MB_FIELD(itemSpanX), MB_FIELD(itemSpanY))

    int getTypeCount = -1;
    bool ableGetReward = false;
    std::string giftAtlas;

    void OnStartUI() override;
    void ShowUI() override { CreatePopup(); }
    void CreatePopup();
    void ShowRewardInfo();
    void GetEventReward(int assetIndex);
    void UIOn_MiniPopUP();
    void UIOn_Guide();

    static constexpr const char* FinalReward = "get";

private:
    GameObject* SlotAt(int i, int gifts);
    void ShowFinal(int id, int gifts);
    void ShowGift(GameObject& slot, const Entity_SeasonEvent::Param& row, bool received);
    const Entity_SeasonEvent::Param* RowOf(int id) const;
};

} // namespace mb
