#pragma once
#include "ui/events/UI_EventCommon.h"

#include <vector>

namespace mb {

class Label;
class UIWrapContent;

// A season's exchange shop: the season's goods, three to a row, each taken for a price in the
// season's currency up to its own number of times. What the player already owns (a lamp, a place,
// a theme, a skin) is sold out. Mission, board and chapter seasons all trade here.
class UI_EventCherryBlossomMake : public UI_EventCommon {
public:
    static constexpr int slotCount = 4;
    static constexpr int colume = 3;
    static constexpr float CellSpan = 220;
    static constexpr const char* Exchange = "exchange";

    Ref<UIWrapContent> wrapContent;
    Ref<Label> cherryblossomCount;
    Ref<GameObject> icon_guide;
    MB_FIELDS_OF(UI_EventCherryBlossomMake, UI_EventCommon, MB_FIELD(wrapContent),
                 MB_FIELD(cherryblossomCount), MB_FIELD(icon_guide))

    std::vector<const Entity_SeasonEvent::Param*> seasonEventAssetList;
    int eventIndex = -1;
    int maxItemCount = -1;

    void OnStartUI() override;
    void ShowUI() override;
    void RefreshUI() override;
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);
    void GetReward();
    void UIOn_MiniPopup();
    void UIOn_PlayBGM();
    void UIOn_Guide();

    // How many times an offer was taken, and whether it can be taken again.
    int Taken(const Entity_SeasonEvent::Param& offer) const;
    static bool Owned(const Entity_SeasonEvent::Param& offer);

protected:
    void Awake() override;

private:
    // False when the season has ended: every screen is closed then and nothing else happens.
    bool GetEventData();
    void SizeList();
    void FillCell(GameObject& cell, const Entity_SeasonEvent::Param& offer);
    const Entity_SeasonEvent::Param* OfferOf(int index) const;
};

} // namespace mb
