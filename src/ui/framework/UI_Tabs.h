#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handler.h"

#include <vector>

namespace mb {

// A tab bar made of its object's children: each child is a tab with a button and, optionally, a
// caption "txt", an "icon" and a background "bg". The chosen tab gets the raised face and a
// rimmed caption; the screen's handler hears every click and may choose another tab meanwhile.
class UI_Tabs : public Component {
public:
    std::vector<Handler> onClick;
    int tabIndex = 0;
    MB_FIELDS(UI_Tabs, ::mb::MakeField("onClick", &Self::onClick), MB_FIELD(tabIndex))

    // The click handler of every tab.
    void SetIndex();
    void SetIndex_NoExecute(int index);
    void SetTab(int selectIndex);
    // The middle of a tab's top edge, in the world: where a screen's cat stands over that tab,
    // clear of its caption.
    Vec3 TopOf(int index) const;

    static constexpr const char* OnSprite = "tab_on";
    static constexpr const char* OffSprite = "tab_off";

protected:
    void Awake() override;
    void OnEnable() override { SetTab(tabIndex); }
};

} // namespace mb
