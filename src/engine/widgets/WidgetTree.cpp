#include "engine/widgets/WidgetTree.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/ModelSlot.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Touchable.h"
#include "engine/widgets/UiCamera.h"
#include "engine/widgets/UiModels.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <cmath>

namespace mb {
namespace {

// What the walk carries down from a node's ancestors.
struct Inherited {
    Panel* panel = nullptr;
    Vec4 clip = NoClip;
    float alpha = 1;
    // The depth of the nearest widget above: a model stands where a widget of that depth would.
    int depth = 0;
    // Under a panel or a widget: a model here belongs to the interface.
    bool inInterface = false;
    float outline = UiModels::DefaultOutline;
    // Inside a model among the widgets: its nodes share the model's place in the drawing order.
    bool inModel = false;
};

struct Walk {
    std::vector<WidgetTree::Item> items;
    bool touchables = false;
    int order = 0;

    void Visit(GameObject& object, Inherited from) {
        if (!object.activeInHierarchy()) return;
        if (auto* own = object.GetComponent<Panel>(); own && own->enabled()) {
            from.panel = own;
            from.clip = own->FinalClip();
            from.alpha *= own->alpha;
            from.inInterface = true;
        }
        Widget* widget = object.GetComponent<Widget>();
        if (widget && !widget->enabled()) widget = nullptr;
        if (widget) from.alpha *= widget->color.a;
        // What every item of this node shares: where it stands in the drawing order.
        WidgetTree::Item here{.panel = from.panel,
                              .clip = from.clip,
                              .alpha = from.alpha,
                              .panelDepth = from.panel ? from.panel->depth : 0,
                              .depth = widget ? widget->depth : from.depth,
                              .order = order};
        const UiCamera& camera = UiCamera::Main();
        const bool inView = UiCamera::InView(object.position().z);
        const bool modelRoot = !widget && from.inInterface && !from.inModel && UiModels::IsModelRoot(object);
        if (touchables) {
            bool layerOn = inView && camera.Hears(object.layer());
            Touchable* touchable = object.GetComponent<Touchable>();
            if (touchable && !touchable->enabled()) touchable = nullptr;
            if (layerOn && (touchable || (widget && widget->raycast))) {
                here.widget = widget;
                here.touchable = touchable;
                items.push_back(here);
            }
        } else if (widget && from.alpha > 0) {
            here.widget = widget;
            if (inView && camera.Draws(object.layer())) items.push_back(here);
        } else if (modelRoot) {
            // The model is drawn whole, so its own nodes are not walked.
            here.model = &object;
            here.outline = from.outline;
            if (from.alpha > 0 && inView && camera.Draws(object.layer())) items.push_back(here);
            ++order;
            return;
        }
        // The presses walk a model's nodes too, but count the model once, as the drawing does, so
        // that both walks give everything after it the same order.
        if (modelRoot)
            from.inModel = true;
        else if (!from.inModel)
            ++order;
        if (widget) {
            from.depth = widget->depth;
            from.inInterface = true;
            if (auto* slot = dynamic_cast<ModelSlot*>(widget)) from.outline = slot->outline;
        }
        for (const auto& child : object.Children())
            Visit(*child, from);
        if (modelRoot) ++order;
    }
};

std::vector<WidgetTree::Item> Gather(bool touchables) {
    Walk walk;
    walk.touchables = touchables;
    for (GameObject* root : AllSceneRoots())
        walk.Visit(*root, Inherited{});
    // Tree order is unique, so a plain sort keeps it among equals.
    std::sort(walk.items.begin(), walk.items.end(),
              [](const WidgetTree::Item& a, const WidgetTree::Item& b) { return a.Before(b); });
    return std::move(walk.items);
}

bool InClip(Vec4 clip, Vec2 p) {
    return p.x >= clip.x && p.x <= clip.z && p.y >= clip.y && p.y <= clip.w;
}

bool ItemHit(const WidgetTree::Item& item, Vec2 point) {
    if (!InClip(item.clip, point)) return false;
    Vec2 corners[4];
    if (item.touchable && item.touchable->HitCorners(corners)) return PointInQuad(corners, point);
    if (item.widget) {
        item.widget->WorldCorners(corners);
        return PointInQuad(corners, point);
    }
    return false;
}

} // namespace

bool WidgetTree::Item::Before(const Item& other) const {
    if (panelDepth != other.panelDepth) return panelDepth < other.panelDepth;
    if (depth != other.depth) return depth < other.depth;
    return order < other.order;
}

bool PointInQuad(const Vec2 c[4], Vec2 p) {
    // The quad is convex; the point is inside when it is on one side of every edge. A quad of no
    // area (a widget scaled to nothing) holds no point: every edge meets the point then.
    bool positive = false, negative = false;
    for (int i = 0; i < 4; ++i) {
        Vec2 a = c[i], b = c[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        positive |= cross > 0;
        negative |= cross < 0;
    }
    return positive != negative;
}

std::vector<WidgetTree::Item> WidgetTree::Collect() {
    return Gather(false);
}

std::vector<WidgetTree::Item> WidgetTree::HitItems() {
    return Gather(true);
}

GameObject* WidgetTree::TopmostAt(Vec2 point) {
    std::vector<Item> items = HitItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (ItemHit(*it, point))
            return it->touchable ? &it->touchable->gameObject() : &it->widget->gameObject();
    return nullptr;
}

Touchable* WidgetTree::HitTest(Vec2 point) {
    GameObject* top = TopmostAt(point);
    if (!top) return nullptr;
    for (GameObject* at = top; at; at = at->parent())
        if (auto* t = at->GetComponent<Touchable>(); t && t->enabled()) return t;
    return nullptr;
}

bool WidgetTree::CenterOf(const GameObject& object, Vec2& out) {
    Vec2 corners[4];
    auto* touchable = object.GetComponent<Touchable>();
    if (touchable && touchable->HitCorners(corners)) {
        out = (corners[0] + corners[2]) * 0.5f;
        return true;
    }
    if (auto* widget = object.GetComponent<Widget>()) {
        widget->WorldCorners(corners);
        out = (corners[0] + corners[2]) * 0.5f;
        return true;
    }
    return false;
}

bool WidgetTree::IsShown(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    bool isWidget = object.GetComponent<Widget>() || object.GetComponent<Touchable>();
    if (!isWidget) return true;
    Vec2 centre;
    if (!CenterOf(object, centre)) return false;
    Vec2 half = Canvas::Size() * 0.5f;
    if (std::abs(centre.x) > half.x || std::abs(centre.y) > half.y) return false;
    // Its own place in the drawing order, its clip and alpha.
    const Item* own = nullptr;
    std::vector<Item> drawn = Gather(false), hits = Gather(true);
    // Models among the widgets are items without a widget.
    for (const Item& item : drawn)
        if (item.widget && &item.widget->gameObject() == &object) own = &item;
    if (!own)
        for (const Item& item : hits)
            if ((item.touchable ? &item.touchable->gameObject() : &item.widget->gameObject()) == &object)
                own = &item;
    if (!own || own->alpha <= 0.001f || !InClip(own->clip, centre)) return false;
    // A widget scaled to nothing is not seen (a dish still flying to its icon, say).
    if (!ItemHit(*own, centre)) return false;
    for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
        if (!ItemHit(*it, centre)) continue;
        GameObject& top = it->touchable ? it->touchable->gameObject() : it->widget->gameObject();
        // Itself, something of its own, or what holds it (a label on its button) does not hide it.
        if (&top == &object || top.IsChildOf(object) || object.IsChildOf(top)) return true;
        return !own->Before(*it);
    }
    return true;
}

} // namespace mb
