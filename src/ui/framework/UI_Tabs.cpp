/*
 * Turns the children of the bar into tabs and keeps their looks in step with tabIndex. Awake
 * numbers the tabs by position and wires their buttons to SetIndex, which runs the screen's
 * handlers and then repaints through SetTab. The other half works out where the cat stands: TopOf
 * takes its height from TopEdge and its place along the bar from ClearSpot, working in the bar's
 * own units until the last step.
 */
#include "ui/framework/UI_Tabs.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CaptionClearOfMarks.h"
#include "ui/framework/ViewColors.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace mb {
namespace {

const RegisterComponent<UI_Tabs> registration("UI_Tabs", {{"SetIndex", &UI_Tabs::SetIndex}});

// The chosen tab's caption is cream with the kit's rim; the others are cocoa-sand and flat.
constexpr float ChosenRim = 0.12f;
constexpr Color ChosenText{1.f, 0.98f, 0.94f, 1};
constexpr Color OtherText{0.663f, 0.514f, 0.4f, 1};

} // namespace

void UI_Tabs::Awake() {
    // The button callbacks hold this Ref rather than a bare pointer, so a click that comes after
    // the bar is gone does nothing.
    Ref<UI_Tabs> self = this;
    const auto& tabs = gameObject().Children();
    for (size_t i = 0; i < tabs.size(); ++i) {
        GameObject& tab = *tabs[i];
        auto* helper = tab.GetComponent<ButtonHelper>();
        if (!helper) helper = tab.AddComponent<ButtonHelper>();
        // SetIndex reads this id back to learn which tab was clicked, so it must equal the child's
        // position.
        helper->id = int(i);
        if (!tab.GetComponent<CaptionClearOfMarks>()) tab.AddComponent<CaptionClearOfMarks>();
        if (auto* button = tab.GetComponent<Button>())
            button->onClick.Add([self] {
                if (UI_Tabs* bar = self.TryGet()) bar->SetIndex();
            });
    }
}

void UI_Tabs::SetIndex() {
    Button* clicked = Button::current();
    int id = ButtonHelper::IdOf(clicked ? &clicked->gameObject() : nullptr);
    if (id < 0) return;
    // Set before the handlers run, so that they already see the new choice.
    tabIndex = id;
    // Loops over a copy, so a handler may change onClick without upsetting the loop.
    std::vector<Handler> handlers = onClick;
    for (const Handler& handler : handlers)
        handler.Invoke();
    // Paints tabIndex and not id, since a handler may have moved the choice. If tab 2 is clicked
    // and a handler calls SetIndex_NoExecute(0), the bar ends on tab 0.
    SetTab(tabIndex);
}

void UI_Tabs::SetIndex_NoExecute(int index) {
    tabIndex = index;
    SetTab(index);
}

// Changes looks only and leaves tabIndex alone. An index that matches no child paints every tab as
// not chosen, and a tab without one of the named parts skips that part.
void UI_Tabs::SetTab(int selectIndex) {
    const auto& tabs = gameObject().Children();
    for (size_t i = 0; i < tabs.size(); ++i) {
        bool chosen = int(i) == selectIndex;
        GameObject& tab = *tabs[i];
        if (GameObject* txt = tab.Find("txt"))
            if (auto* label = txt->GetComponent<Label>()) {
                label->outline = chosen ? ChosenRim : 0;
                label->color = chosen ? ChosenText : OtherText;
            }
        if (GameObject* bg = tab.Find("bg"))
            if (auto* face = bg->GetComponent<Sprite>()) face->SetSprite(chosen ? OnSprite : OffSprite);
        if (GameObject* icon = tab.Find("icon"))
            if (auto* sprite = icon->GetComponent<Sprite>()) sprite->SetColor(ViewColors::White);
    }
}

Vec3 UI_Tabs::TopOf(int index) const {
    const GameObject* tab = gameObject().TryGetChild(index);
    // Without such a tab the point falls back to the middle of the bar, over the track.
    Vec3 feet{tab ? tab->localPosition().x : 0, TopEdge(tab) + FeetGap, 0};
    feet.x = ClearSpot(feet);
    return gameObject().TransformPoint(feet);
}

float UI_Tabs::TopEdge(const GameObject* tab) const {
    const Sprite* track = gameObject().GetComponent<Sprite>();
    float top = track ? track->LocalRect().y + track->height : 0;
    if (!tab) return top;
    for (const Widget* face : tab->GetComponentsInChildren<Widget>()) {
        const Rect bounds = face->WorldBounds();
        top = std::max(top, gameObject().InverseTransformPoint({0, bounds.y + bounds.height, 0}).y);
    }
    return top;
}

// Take a sign from -150 to 150 and a close button from 300 to 360, both at the cat's height. From
// x = 40 the cat goes right of the sign, to 150 + 12 + 100 = 262; that is too near the button, so
// it tries 300 - 112 = 188, which meets the sign again, and it ends at -262.
float UI_Tabs::ClearSpot(Vec3 feet) const {
    const std::optional<Box> sign = BoxOf(title.TryGet()), corner = BoxOf(close.TryGet());
    float x = feet.x;
    if (sign && Covers(*sign, x, feet.y)) x = x < sign->Middle() ? Left(*sign) : Right(*sign);
    if (!corner || !Covers(*corner, x, feet.y)) return x;
    // Away from the close button, toward the window's middle; past the sign when there is no room
    // between the two.
    const bool cornerRight = corner->Middle() > 0;
    x = cornerRight ? Left(*corner) : Right(*corner);
    if (sign && Covers(*sign, x, feet.y)) x = cornerRight ? Left(*sign) : Right(*sign);
    return x;
}

std::optional<UI_Tabs::Box> UI_Tabs::BoxOf(const Widget* widget) const {
    if (!widget || !widget->gameObject().activeInHierarchy()) return std::nullopt;
    Vec2 corners[4];
    widget->WorldCorners(corners);
    const float far = std::numeric_limits<float>::max();
    // Starts inside out, so the first corner sets all four sides.
    Box box{far, -far, far, -far};
    for (const Vec2& corner : corners) {
        const Vec3 at = gameObject().InverseTransformPoint({corner.x, corner.y, 0});
        box.left = std::min(box.left, at.x);
        box.right = std::max(box.right, at.x);
        box.bottom = std::min(box.bottom, at.y);
        box.top = std::max(box.top, at.y);
    }
    return box;
}

bool UI_Tabs::Covers(const Box& box, float x, float feetY) {
    // The comparisons are strict, so a cat placed by Left or Right, exactly one gap away, no
    // longer counts as covering that box. The gap applies sideways only.
    const bool across = x + CatHalfWidth + TitleGap > box.left && x - CatHalfWidth - TitleGap < box.right;
    return across && feetY + CatHeight > box.bottom && feetY < box.top;
}

} // namespace mb
