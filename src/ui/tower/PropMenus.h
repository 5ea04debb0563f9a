#pragma once
#include "foundation/sheets/Entity_TowerProp.h"

#include <array>
#include <functional>
#include <vector>

namespace mb {

class GameObject;
class UI_Tabs;

// What the tower's catalogue and storage share: the four kinds of prop, the sub-tabs under each,
// the list of one tab and the bar of sub-tabs.
namespace PropMenus {

enum class MenuType : int { None = -1, Furniture = 0, Decoration = 1, Interior = 2, Background = 3 };
using Row = const Entity_TowerProp::Param*;

// Tab widths by the number of tabs shown.
constexpr std::array<int, 6> TabSize{0, 710, 356, 236, 176, 142};
constexpr int MenuCount = 4;

// The detail types of a menu, the all-tab (None) first. Storage also files illustrations under
// backgrounds.
const std::vector<PropDetailType>& DetailTypes(MenuType menu, bool storage);
// The rows of one detail type, or of the whole menu sorted when detail is None, that keep passes.
std::vector<Row> List(MenuType menu, PropDetailType detail, bool storage,
                      const std::function<bool(Row)>& keep);
// Shows the all-tab and the sub-tab of each detail type that has rows, captions them and lays them
// out; answers how many show.
int ShowSubTabs(GameObject& bar, MenuType menu, bool storage);
// Lays the main tabs out and captions them.
void ShowMainTabs(GameObject& bar);
// A menu chosen: its main tab marked (when mark is set) without running its handler, and the bar of
// its sub-tabs shown.
void ShowMenu(UI_Tabs* mainTabs, UI_Tabs* subTabs, MenuType menu, bool mark, bool storage);
// A detail type's sub-tab marked without running its handler.
void MarkDetailTab(UI_Tabs* subTabs, MenuType menu, PropDetailType detail, bool storage);

} // namespace PropMenus
} // namespace mb
