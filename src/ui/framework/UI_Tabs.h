#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handler.h"
#include "engine/core/Ref.h"

#include <optional>
#include <vector>

namespace mb {

class Widget;

// A tab bar made of its object's children: each child is a tab with a button and, optionally, a
// caption "txt", an "icon" and a background "bg". The chosen tab gets the raised face and a
// rimmed caption; the screen's handler hears every click and may choose another tab meanwhile.
// Each caption keeps clear of its tab's red dot and lock (`CaptionClearOfMarks`).
class UI_Tabs : public Component {
public:
    std::vector<Handler> onClick;
    int tabIndex = 0;
    // The window's title sign and close button, when the bar lies close under them: the screen cat
    // standing over a tab keeps clear of both.
    Ref<Widget> title, close;
    MB_FIELDS(UI_Tabs, ::mb::MakeField("onClick", &Self::onClick), MB_FIELD(tabIndex), MB_FIELD(title),
              MB_FIELD(close))

    // The screen cat's size in the bar's units: 268 high at the screen bodies' scale, ears up, and
    // about 200 across its cheeks.
    static constexpr float CatHalfWidth = 100, CatHeight = 280;
    // The room left between the cat and the title sign or close button.
    static constexpr float TitleGap = 12;
    // How far the cat's feet stand above the tab's face: its paws reach a little below the point
    // it stands on, and a sliver of air keeps them off the tab's line.
    static constexpr float FeetGap = 12;

    // The click handler of every tab.
    void SetIndex();
    void SetIndex_NoExecute(int index);
    void SetTab(int selectIndex);
    // Just over the middle of a tab's top edge, in the world: where a screen's cat stands over that
    // tab, clear of its face and caption. When a cat there would cover the title sign, it stands at
    // that height just beside the sign instead, on the tab's side; when it would then come close to
    // the close button, it stands beside the button toward the middle, or past the sign when there is
    // no room between them.
    Vec3 TopOf(int index) const;

    static constexpr const char* OnSprite = "tab_on";
    static constexpr const char* OffSprite = "tab_off";

protected:
    void Awake() override;
    void OnEnable() override { SetTab(tabIndex); }

private:
    // The top of the bar's track or of the tab's own face, whichever stands higher, in the bar's units.
    float TopEdge(const GameObject* tab) const;
    // A widget's extent in the bar's units.
    struct Box {
        float left, right, bottom, top;
        float Middle() const { return (left + right) / 2; }
    };
    static float Left(const Box& box) { return box.left - TitleGap - CatHalfWidth; }
    static float Right(const Box& box) { return box.right + TitleGap + CatHalfWidth; }
    // Where along the bar a cat with its feet at `feet` (the bar's units) stands clear of the title
    // and the close button.
    float ClearSpot(Vec3 feet) const;
    std::optional<Box> BoxOf(const Widget* widget) const;
    // Whether a cat standing at x with its feet at that height comes within the gap of the box.
    static bool Covers(const Box& box, float x, float feetY);
};

} // namespace mb
