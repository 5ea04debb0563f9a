#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace mb {

class Sprite;

// The reveal of a newly won or raised item on the SHOWITEM popup: the icon flashes bright under a
// shower of sparkles, then the texts come in one by one, and the first touch after "tap anywhere"
// closes it. Children by position: 0 the icon, 1 the info text, 2 the title, 3 the description,
// 4 the sparkles, 5 the glow behind the icon.
class UI_ShowItem : public Component {
public:
    MB_FIELDS(UI_ShowItem)

protected:
    void Awake() override;
    void OnEnable() override;
    // Closed some other way (the back key, a newer popup): the "tap anywhere" line goes with it.
    void OnDisable() override;

private:
    static Routine Reveal(Ref<UI_ShowItem> self);
    static void HideMessage();
    void ShowTexts(int first, int last, bool on);
    void ShowChild(int index, bool on);

    Ref<Sprite> spr_icon;
    RoutineHandle reveal;
    bool messageShown = false;
};

// The flash of a small gain on the SHOWITEM_MINI popup: the icon and its sparkles play with the
// coin sound, and the popup closes a second later. Child 0 is the icon, child 2 the sparkles.
class UI_ShowItemMini : public Component {
public:
    MB_FIELDS(UI_ShowItemMini)

protected:
    void OnEnable() override;

private:
    static Routine Reveal(Ref<UI_ShowItemMini> self);
    RoutineHandle reveal;
};

} // namespace mb
