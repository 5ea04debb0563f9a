#pragma once
#include "ui/events/UI_EventCommon.h"

#include <string>
#include <vector>

namespace mb {

// The holiday fair of Christmas and the New Year: reward stalls laid out on the screen, each taken
// once for its price (furniture bundles, a lamp, a festival place), and the shop's goods of the
// season. A stall taken, or a good bought, leaves the fair.
class UI_EventXmax : public UI_EventCommon {
public:
    Ref<GameObject> myTransform;
    MB_FIELDS_OF(UI_EventXmax, UI_EventCommon)

    void OnStartUI() override;
    void ShowUI() override;
    void OnCloseUI() override;
    void GetEventReward();
    void Purchase();
    void GotoBgm();
    void UIOn_CollectGuest();

protected:
    void Awake() override;

private:
    void DressStall(GameObject& stall, const Entity_SeasonEvent::Param& row);
    void BuyPackage(const Entity_SeasonEvent::Param& row);
    void BuyPlace(const Entity_SeasonEvent::Param& row);
    void Bought(const std::string& title, const std::string& message);
    bool Taken(int id) const;

    // Every stall and shop button, found once.
    std::vector<Ref<GameObject>> stalls, btCostTrans;
};

} // namespace mb
