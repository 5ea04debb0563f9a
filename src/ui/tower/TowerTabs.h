#pragma once

namespace mb {

class GameObject;

// The tower screens' tab bars: the shown tabs side by side from the left, centred on the bar,
// each `width` wide.
namespace TowerTabs {

constexpr float HitInset = 10, LabelInset = 20, LabelHeight = 60, FaceHeight = 100;

void Lay(GameObject& bar, int width, int shown);

} // namespace TowerTabs
} // namespace mb
