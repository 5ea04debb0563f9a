// The driver's `uncovered TARGET` line: fails when anything drawn above the target reaches over
// it, as a notice over a button's caption would, whether or not it takes presses there. Its
// `inside TARGET FRAME INSET` line fails unless the target lies within the frame, at least INSET
// units in from each of its edges, as a label within a box's stitched border.
#include "PlayDriver.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTree.h"

#include <algorithm>

namespace mb {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// The part of a widget its panel lets show.
Rect Shown(const WidgetTree::Item& item) {
    const Rect r = item.widget->WorldBounds();
    const float x0 = std::max(r.x, item.clip.x), y0 = std::max(r.y, item.clip.y);
    const float x1 = std::min(r.xMax(), item.clip.z), y1 = std::min(r.yMax(), item.clip.w);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool IsWithin(const GameObject* object, const GameObject& root) {
    for (const GameObject* at = object; at; at = at->parent())
        if (at == &root) return true;
    return false;
}

bool Uncovered(PlayDriver& driver, const PlayLine& line, std::string& error) {
    if (line.args.size() != 1) {
        error = "uncovered takes one target";
        return false;
    }
    driver.UseScreenSize();
    GameObject* target = PlayTargets::Find(line.args[0]);
    Widget* widget = target ? target->GetComponent<Widget>() : nullptr;
    if (!widget) {
        error = line.args[0] + " is not visible: hidden, or under a widget that takes presses";
        return false;
    }
    const std::vector<WidgetTree::Item> items = WidgetTree::Collect();
    auto self = std::find_if(items.begin(), items.end(),
                             [widget](const WidgetTree::Item& item) { return item.widget == widget; });
    if (self == items.end()) {
        error = line.args[0] + " is not drawn";
        return false;
    }
    const Rect bounds = Shown(*self);
    // What the target holds is part of it; what holds it is drawn under it.
    for (auto above = self + 1; above != items.end(); ++above) {
        if (!above->widget || above->alpha <= 0) continue;
        GameObject& over = above->widget->gameObject();
        if (IsWithin(&over, *target) || IsWithin(target, over)) continue;
        if (!Overlap(bounds, Shown(*above))) continue;
        error = line.args[0] + " is covered by " + over.Path();
        return false;
    }
    return true;
}

bool Inside(PlayDriver& driver, const PlayLine& line, std::string& error) {
    float inset = 0;
    if (line.args.size() != 3 || !PlayDriver::ReadNumber(line.args[2], inset)) {
        error = "inside takes a target, a frame and an inset";
        return false;
    }
    driver.UseScreenSize();
    Widget* widgets[2] = {};
    for (int i = 0; i < 2; ++i) {
        GameObject* object = PlayTargets::Find(line.args[size_t(i)]);
        widgets[i] = object ? object->GetComponent<Widget>() : nullptr;
        if (!widgets[i]) {
            error = line.args[size_t(i)] + " is not visible";
            return false;
        }
    }
    const Rect r = widgets[0]->WorldBounds(), f = widgets[1]->WorldBounds();
    if (r.x >= f.x + inset && r.xMax() <= f.xMax() - inset && r.y >= f.y + inset &&
        r.yMax() <= f.yMax() - inset)
        return true;
    error = Format("{0} [{1} {2} {3} {4}] is not {5} units inside {6} [{7} {8} {9} {10}]", line.args[0],
                   int(r.x), int(r.y), int(r.xMax()), int(r.yMax()), int(inset), line.args[1], int(f.x),
                   int(f.y), int(f.xMax()), int(f.yMax()));
    return false;
}

struct Registration {
    Registration() {
        PlayDriver::Register("uncovered", Uncovered);
        PlayDriver::Register("inside", Inside);
    }
} registration;

} // namespace
} // namespace mb
