// The driver's `furnish THEME` line: the first work place's cat gets a room of one furniture theme
// (its number in the order the sheet first names the themes): that theme's floor and wall, and its
// pieces laid out as a player might, the wall pieces hung, a carpet, the big pieces along the back
// with the table-top ones on them and the small ones in front. The game's room view then shows the
// room with the cat in it over the stage, so that a script can picture it; `furnish off` hides it.
#include "PlayDriver.h"
#include "StageCats.h"
#include "collections/CatRoom.h"
#include "economy/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "foundation/AssetManager.h"
#include "state/DataManager.h"
#include "ui/cats/RoomView.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

#include <string>
#include <vector>

namespace mb {
namespace {

constexpr int Floor = 1, Wall = 2, Carpet = 3, Hung = 4, Big = 5, Small = 6;
struct Spot {
    float x, y;
};
// Where the pieces of each kind stand, in the room's world (the first ones of each kind only).
constexpr Spot HungSpots[] = {{-0.24f, 0.26f}, {0.24f, 0.24f}, {0, 0.34f}};
constexpr Spot CarpetSpot = {0, -0.3f};
constexpr Spot BackSpots[] = {{-0.22f, -0.02f}, {0.22f, -0.02f}, {-0.3f, -0.2f}, {0.3f, -0.2f}};
constexpr Spot FrontSpots[] = {
    {-0.27f, -0.38f}, {0.27f, -0.38f}, {-0.14f, -0.42f}, {0.14f, -0.42f}, {0.33f, -0.05f}};
constexpr int TopPieces = 3;
// A table-top piece stands this far above its table's foot, side by side with the next.
constexpr float OnTable = 0.12f, TopStep = 0.06f;
constexpr const char* RoomTemplate = "UI/Cats/RoomView";
constexpr const char* Off = "off";

// The room view the driver shows, made once under the interface's root.
RoomView* View() {
    GameObject& root = UI_Control::UIRoot();
    GameObject* view = root.Find("roomView");
    if (!view) view = Templates::Instantiate(RoomTemplate, &root);
    return view ? view->GetComponent<RoomView>() : nullptr;
}

// The themes in the order the sheet first names them, each with its rows.
std::vector<std::vector<const Entity_Furniture::Param*>> Themes() {
    std::vector<std::string> names;
    std::vector<std::vector<const Entity_Furniture::Param*>> themes;
    for (const Entity_Furniture::Param* row : AssetManager::Instance().asset_furniture.list.Rows()) {
        size_t k = 0;
        while (k < names.size() && names[k] != row->theme)
            ++k;
        if (k == names.size()) {
            names.push_back(row->theme);
            themes.emplace_back();
        }
        themes[k].push_back(row);
    }
    return themes;
}

void Put(UnitData& cat, const Entity_Furniture::Param& row, Spot spot) {
    if (int(cat._furniture.size()) >= CatRoom::MaxPieces) return;
    RoomData piece;
    piece._assetIndex = row.index;
    piece._pos = CatRoom::Clamp(row.type, Vec3(spot.x, spot.y, 0), RoomView::CatSpot.y);
    cat._furniture.push_back(piece);
}

void Furnish(UnitData& cat, const std::vector<const Entity_Furniture::Param*>& rows) {
    cat._furniture.clear();
    size_t hung = 0, carpets = 0, back = 0, front = 0, tops = 0;
    std::vector<Spot> tables;
    std::vector<const Entity_Furniture::Param*> onTables;
    for (const Entity_Furniture::Param* row : rows) {
        if (row->type == Floor) cat._room_floor = row->index;
        if (row->type == Wall && cat._room_wall == CatRoom::DefaultWall) cat._room_wall = row->index;
        if (row->type == Hung && hung < std::size(HungSpots)) Put(cat, *row, HungSpots[hung++]);
        if (row->type == Carpet && carpets++ == 0) Put(cat, *row, CarpetSpot);
        if (row->type == Big && back < std::size(BackSpots)) {
            tables.push_back(BackSpots[back]);
            Put(cat, *row, BackSpots[back++]);
        }
        if (row->type == Small && row->onTable == 0 && front < std::size(FrontSpots))
            Put(cat, *row, FrontSpots[front++]);
        if (row->type == Small && row->onTable != 0 && onTables.size() < TopPieces) onTables.push_back(row);
    }
    for (const Entity_Furniture::Param* row : onTables) {
        const size_t k = tops++;
        Spot at = tables.empty() ? Spot{-0.12f + 0.12f * float(k), -0.36f} : tables[k % tables.size()];
        const float along = tables.empty() ? 0 : float(k / tables.size()) * TopStep - TopStep / 2;
        Put(cat, *row, {at.x + along, at.y + OnTable});
    }
}

bool FurnishRoom(PlayDriver& driver, const PlayLine& line, std::string& error) {
    int theme = -1;
    const std::string word = line.args.empty() ? std::string() : line.args[0];
    std::shared_ptr<Unit> cat = StageCats::FirstCat();
    if (word == Off && line.args.size() == 1) {
        if (UI_Stage* hud = UI_Stage::Instance(); hud && View() && cat) hud->FocusOn(false, cat);
        driver.Advance(PlayDriver::Step);
        return true;
    }
    const bool numbered = PlayDriver::ReadNumber(word, theme);
    const auto themes = Themes();
    if (line.args.size() != 1 || !numbered || theme < 0 || theme >= int(themes.size())) {
        error = "furnish takes a furniture theme's number, 0 to " + std::to_string(themes.size() - 1) +
                ", or off";
        return false;
    }
    if (!cat || !cat->_data) {
        error = "no cat at a work place to furnish a room for";
        return false;
    }
    cat->_data->_room_floor = CatRoom::DefaultFloor;
    cat->_data->_room_wall = CatRoom::DefaultWall;
    Furnish(*cat->_data, themes[size_t(theme)]);
    DataManager::Instance().SaveUnitData();
    RoomView* view = View();
    UI_Stage* hud = UI_Stage::Instance();
    if (!view || !hud) {
        error = "the room view could not be made";
        return false;
    }
    // As the cat screen does: the stage's focus view shows the cat in its room.
    hud->FocusOn(true, cat);
    // The table-top pieces are laid on their tables as a drag in the room lays them, and kept so.
    view->LayTableTops(view->ModelY());
    for (const Ref<GameObject>& top : view->onTableObj)
        if (const GameObject* shown = top.TryGet()) {
            const int id = ButtonHelper::IdOf(shown);
            if (id >= 0 && id < int(cat->_data->_furniture.size()))
                cat->_data->_furniture[size_t(id)]._pos = RoomView::ToWorld(shown->localPosition());
        }
    DataManager::Instance().SaveUnitData();
    driver.Advance(PlayDriver::Step);
    return true;
}

struct Registration {
    Registration() { PlayDriver::Register("furnish", FurnishRoom); }
} registration;

} // namespace
} // namespace mb
