/*
 * Decides which detail tabs a prop menu offers, labels them, and gathers the prop rows behind a
 * tab. DetailTypes is the shared table: List reads it for rows, ShowSubTabs for tabs and
 * MarkDetailTab for the index to mark, so a tab's child position in the bar must equal its type's
 * position in that table. Both bars switch their children on or off first and then hand the width
 * for the shown count to TowerTabs::Lay.
 */
#include "ui/tower/PropMenus.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Localization.h"
#include "tower/TowerExtensions.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/tower/TowerTabs.h"

#include <algorithm>

namespace mb {
namespace {

using D = PropDetailType;
constexpr const char* MenuKey = "propMenu{0}";
constexpr const char* DetailKey = "propDetail{0}";
// A detail's sub-tab shows its picture: the kind's number and the tab's, both counted from 1.
constexpr const char* DetailIcon = "prop_type{0}_{1}";

// Entry 0 of TabSize is never read: the count is clamped to 1..5, so 0 tabs give 710 and 7 tabs
// give 142.
int Width(int shown) {
    return PropMenus::TabSize[size_t(std::clamp(shown, 1, int(PropMenus::TabSize.size()) - 1))];
}

void Caption(GameObject& tab, const std::string& key) {
    if (GameObject* txt = tab.Find("txt"))
        if (Label* label = txt->GetComponent<Label>()) {
            label->key.clear();
            label->SetText(Localization::Get(key));
        }
}

// The caption shows only on a tab that has no icon child, and its text is then left as it was.
void ShowIcon(GameObject& tab, const std::string& sprite) {
    GameObject* icon = tab.Find("icon");
    if (GameObject* txt = tab.Find("txt")) txt->SetActive(!icon);
    if (!icon) return;
    icon->SetActive(true);
    if (Sprite* picture = icon->GetComponent<Sprite>()) picture->SetSprite(sprite);
}

} // namespace

// The reference points to a static list, so callers may keep it. A menu outside 0..3, such as
// MenuType::None (-1), gets the all-tab alone.
const std::vector<PropDetailType>& PropMenus::DetailTypes(MenuType menu, bool storage) {
    static const std::vector<PropDetailType> none{D::None};
    static const std::array<std::vector<PropDetailType>, MenuCount> shop{{
        {D::None, D::Table, D::Shelf, D::Chair, D::Bed},
        {D::None, D::Appliances, D::Kitchenware, D::Wall_Decoration, D::Etc},
        {D::None, D::Floor, D::Wallpaper, D::Carpet, D::Partition},
        {D::None, D::Pattern},
    }};
    static const std::vector<PropDetailType> storedBackgrounds{D::None, D::Pattern, D::Illustration};
    const int at = int(menu);
    if (at < 0 || at >= MenuCount) return none;
    if (storage && menu == MenuType::Background) return storedBackgrounds;
    return shop[size_t(at)];
}

std::vector<PropMenus::Row> PropMenus::List(MenuType menu, PropDetailType detail, bool storage,
                                            const std::function<bool(Row)>& keep) {
    std::vector<Row> rows;
    const auto take = [&](PropDetailType type) {
        for (Row row : TowerExtensions::FindData(type))
            if (row && keep(row)) rows.push_back(row);
    };
    // A single type keeps the order of FindData and does not consult the menu; only the mixed list
    // below is sorted.
    if (detail != D::None) {
        take(detail);
        return rows;
    }
    const auto& types = DetailTypes(menu, storage);
    // Starts at 1 because entry 0 is None, which stands for the whole menu.
    for (size_t at = 1; at < types.size(); ++at)
        take(types[at]);
    // Stable, so rows that SortPropList ranks equal stay in the order of their detail types.
    std::stable_sort(rows.begin(), rows.end(),
                     [](Row a, Row b) { return TowerExtensions::SortPropList(a, b) < 0; });
    return rows;
}

int PropMenus::ShowSubTabs(GameObject& bar, MenuType menu, bool storage) {
    const auto& types = DetailTypes(menu, storage);
    int shown = 0;
    for (int at = 0; at < bar.childCount(); ++at) {
        GameObject* tab = bar.GetChild(at);
        // The bounds test comes first so that a bar with more children than types never reads past
        // the list; the spare children are hidden.
        const bool has =
            at < int(types.size()) && (at == 0 || !TowerExtensions::FindData(types[size_t(at)]).empty());
        tab->SetActive(has);
        if (!has) continue;
        ++shown;
        // The all-tab gets a caption, the others a picture: Decoration (1) at child 2 shows
        // prop_type2_3.
        if (at == 0)
            Caption(*tab, Format(DetailKey, int(types[size_t(at)])));
        else
            ShowIcon(*tab, Format(DetailIcon, int(menu) + 1, at + 1));
    }
    TowerTabs::Lay(bar, Width(shown), shown);
    return shown;
}

void PropMenus::ShowMainTabs(GameObject& bar) {
    int shown = 0;
    for (int at = 0; at < bar.childCount(); ++at) {
        GameObject* tab = bar.GetChild(at);
        tab->SetActive(at < MenuCount);
        if (at >= MenuCount) continue;
        ++shown;
        Caption(*tab, Format(MenuKey, at));
    }
    TowerTabs::Lay(bar, Width(shown), shown);
}

void PropMenus::ShowMenu(UI_Tabs* mainTabs, UI_Tabs* subTabs, MenuType menu, bool mark, bool storage) {
    if (mark && mainTabs) mainTabs->SetIndex_NoExecute(int(menu));
    if (subTabs) ShowSubTabs(subTabs->gameObject(), menu, storage);
}

void PropMenus::MarkDetailTab(UI_Tabs* subTabs, MenuType menu, PropDetailType detail, bool storage) {
    if (!subTabs) return;
    const auto& types = DetailTypes(menu, storage);
    const auto at = std::find(types.begin(), types.end(), detail);
    // Hidden tabs count too, since the index is the type's place in the list: Carpet under
    // Interior is 3 even when Wallpaper has no rows.
    subTabs->SetIndex_NoExecute(int(at - types.begin()));
}

} // namespace mb
