#pragma once
#include "ui/events/UI_EventCommon.h"
#include "ui/framework/eGUISetID.h"

#include <vector>

namespace mb {

class Label;
class Sprite;
class UIWrapContent;

// The free season's shop: each of the season's rewards bought once with the currency the season's
// cooking pays, in a list of a few reused entries. A reward taken shows its check mark; one the
// currency cannot yet pay has a grey button.
class UI_EventSeasonFree : public UI_EventCommon {
public:
    static constexpr int slotCount = 8;

    Ref<UIWrapContent> wrapContent;
    Ref<Label> lb_point;
    MB_FIELDS_OF(UI_EventSeasonFree, UI_EventCommon, MB_FIELD(wrapContent), MB_FIELD(lb_point))

    int eventCount = 0;

    void OnStartUI() override;
    void ShowUI() override;
    void OnCloseUI() override;
    void SetItemData(GameObject& go, int wrapIndex, int realIndex);
    void GetReward();
    void UIOn_MiniPopUP();
    // Marks the guide seen and opens it over the screen.
    void UIOn_Guide();

    // One list entry's parts.
    struct Entry {
        Ref<GameObject> root, iconGroup, taken, buy, limited, shortcut;
        Ref<Sprite> icon, buyFace;
        Ref<Label> count, price, title;
    };

protected:
    void Awake() override;
    // What the buy button reads, and the icon's size and height by reward kind.
    virtual std::string PriceText(const Entity_SeasonEvent::Param& row) const;
    virtual float IconSize(int rewardType) const;
    // What a screen adds to an entry once it is filled.
    virtual void FillExtra(Entry& entry, const Entity_SeasonEvent::Param& row) {}
    // Draws the currency held.
    virtual void ShowPoints();
    // The screen's own id; a season no longer running closes it as it opens, where the screen
    // says so.
    virtual eGUISetID ScreenId() const;
    virtual bool ClosesWhenInactive() const { return true; }
    virtual void OpenGuide();
    const Entity_SeasonEvent::Param* RowOf(int id) const;
    Entry* EntryOf(const GameObject& go);
    void StartCountdown();

    std::vector<Entry> entries;

private:
    static Routine TimeFlow(Ref<UI_EventSeasonFree> screen);
};

} // namespace mb
