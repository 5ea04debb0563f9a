#pragma once
#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "ui/events/UI_EventCommon.h"

#include <vector>

namespace mb {

class Label;
class Sprite;

// The lucky wheel: thirty prizes laid out in rows of five, and once a day a free spin. The light
// hops from prize to prize, slower and slower, for five seconds, and the prize it stops on is won
// at once; each prize is won once a season. When all thirty of the first wheel are won, a second
// wheel of thirty more takes its place. Input stays locked while the light hops.
class UI_EventDownload20M : public UI_EventCommon {
public:
    static constexpr int ITEM_MAX_WIDTH = 5;
    static constexpr int ITEM_MAX_COUNT = 30;
    static constexpr float TIME_MAX = 5;

    Ref<GameObject> itemRoot, rouletteEffect, giftCountTrans, freeBtn, adsBtn;
    Ref<Sprite> rouletteBg;
    float itemSpanX = 118, itemSpanY = 132;
    Color itemNormalColor = Color(0, 0, 0, 1);
    MB_FIELDS_OF(UI_EventDownload20M, UI_EventCommon, MB_FIELD(itemRoot), MB_FIELD(rouletteEffect),
                 MB_FIELD(giftCountTrans), MB_FIELD(freeBtn), MB_FIELD(adsBtn), MB_FIELD(rouletteBg),
                 MB_FIELD(itemSpanX), MB_FIELD(itemSpanY), MB_FIELD(itemNormalColor))

    struct ItemData {
        int _index = -1;
        Vec3 _pos{0};
        Ref<GameObject> _trans;
    };

    bool isSecond = false, isFreeClick = false, isAdsClick = false, readyAdsOn = false, isEnableToday = false;
    int prevIndex = -1, remainSecond = 0;
    float duration = 0;
    std::vector<ItemData> itemDatas;
    ItemData currentItem;
    DateTime lastTargetTime, nextTime;

    void OnStartUI() override;
    void ShowUI() override;
    void OnCloseUI() override;
    void OnClickRoulette_free();
    void OnClickRoulette_ads();
    void UIOn_MiniPopUP();
    void UIOn_Guide();

    // The rows of the wheel shown that are still to be won.
    std::vector<const Entity_SeasonEvent::Param*> Candidates() const;
    // Wins the prize of a cell of the wheel shown, as the light stopping on it does.
    void Win(int cell, bool free);

protected:
    void Awake() override;

private:
    bool IsWon(int index) const;
    int WonCount() const;
    void ShowCell(int cell);
    void ShowFreeButton();
    void ShowAdsButton();
    void CalculateNextTime();
    void ChangeItemAlpha(int cell, float alpha);
    void ChangeAllAlpha(float alpha);
    void StyleButton(GameObject* button, bool active, const char* activeFace);
    void StartSpin(bool free);
    void FinishSpin(int cell);
    static Routine Spin(Ref<UI_EventDownload20M> self);
    static Routine Pulse(Ref<UI_EventDownload20M> self);
    static Routine TimeFlow(Ref<UI_EventDownload20M> self);

    Color rouletteBgColor = Color(0, 0, 0, 1);
    RoutineHandle spinRoutine, pulseRoutine, coTimeFlow;
};

} // namespace mb
