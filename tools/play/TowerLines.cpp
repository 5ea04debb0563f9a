// The driver's `tower ...` lines, which play the cat tower through its real input where the tower
// has it, and do as its screens would where they are not the tower room's own:
//   tower buy PROP            pays the prop's price and adds a piece to the stock, as the catalogue does
//   tower place PROP          takes a piece out of storage onto its plane, as the storage screen does
//   tower drag X Y            presses the prop being arranged and drags it to the screen point over
//                             cell (X, Y) of the plane it is on (or `tower drag X Y PLANE`: of that plane)
//   tower tap PLANE X Y       taps the screen over the prop anchored at that cell, which chooses it
//   tower pan DX DY           drags the room by DX, DY canvas units from the screen's middle
//   tower expand cell|floor N buys floor N's next room size, or floor N, as the expansion screen does
//   tower has PLANE X Y PROP [TURN]  fails unless the shown floor's saved list of that plane holds
//                             that prop at that anchor (TURN: 0 turned, 1 as modelled)
//   tower count PLANE N       fails unless the shown floor's saved list of that plane holds N props
//   tower room N              fails unless the shown room is N cells wide
//   tower camera              fails unless the camera's size and aim lie within the room's limits
//   tower rate R              cats try furniture at a choice with this likelihood (1: always)
//   tower uses PROP [S]       runs until a cat of the shown floor uses that prop; fails after S (30)
//   tower sees STATE [S]      runs until a cat of the shown floor plays that animation state
//   tower free PROP           fails unless no cat uses that prop and it is not busy
//   tower wears N HAT         fails unless the Nth saved cat (from 1) wears that hat (0: none) and,
//                             walking on the shown floor, is drawn as its record says
//   tower portrait N [S]      runs until the Tower Cats list shows the Nth saved cat's portrait as
//                             drawn now; fails after S (5)
// PLANE is floor, carpet, left or right.
#include "PlayDriver.h"
#include "cats/CatBody.h"
#include "cats/CatEquipment.h"
#include "cats/Portraits.h"
#include "economy/Unit.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/device/Window.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/TextureWidget.h"
#include "foundation/AssetManager.h"
#include "state/DataManager.h"
#include "tower/SpawnTower.h"
#include "tower/Tower_DB.h"
#include "tower/Tower_Manager.h"
#include "tower/Tower_PropsInfo.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UIFollowTarget.h"

#include <cmath>
#include <cstdlib>

namespace mb {
namespace {

constexpr int LeftButton = 1;
constexpr int DragSteps = 10;
constexpr float Slack = 1e-3f;
constexpr double SettleSeconds = 2;

void Pointer(WindowEvent::Kind kind, Vec2 pixels) {
    WindowEvent e;
    e.kind = kind;
    e.x = pixels.x;
    e.y = pixels.y;
    e.button = LeftButton;
    Window::Events().Invoke(e);
}

GridCoord PlaneOf(const std::string& word) {
    if (word == "floor") return GridCoord::Floor;
    if (word == "carpet") return GridCoord::Carpet;
    if (word == "left") return GridCoord::LeftWall;
    if (word == "right") return GridCoord::RightWall;
    return GridCoord::Invalid;
}

std::optional<Vec2> ScreenOf(Vec3 world) {
    std::optional<Vec2> canvas = UIFollowTarget::WorldToCanvas(world);
    if (!canvas) return std::nullopt;
    return Canvas::CanvasToScreen(*canvas);
}

// Presses at `from`, moves to where `to` answers in steps (so that it follows a world point while the
// camera eases) and lets go.
void DragBetween(PlayDriver& driver, Vec2 from, const std::function<Vec2()>& to) {
    Pointer(WindowEvent::Kind::PointerMove, from);
    Pointer(WindowEvent::Kind::PointerDown, from);
    driver.Advance(PlayDriver::Step);
    for (int i = 1; i <= DragSteps; ++i) {
        Pointer(WindowEvent::Kind::PointerMove, from + (to() - from) * (float(i) / DragSteps));
        driver.Advance(PlayDriver::Step);
    }
    Pointer(WindowEvent::Kind::PointerUp, to());
    driver.Advance(PlayDriver::Step);
    driver.Advance(PlayDriver::Step);
}

const ObjectInfo* SavedAt(Tower_Manager& tower, GridCoord plane, Vector2Int cell) {
    const Tower_UserData::Placed* slot = tower.UserData.PlaneSlot(plane);
    if (!slot) return nullptr;
    for (const auto& info : *slot)
        if (info->Floor == tower.CurrentLayer && info->RoundPos == cell) return info.get();
    return nullptr;
}

bool Buy(int prop, std::string& error) {
    const Entity_TowerProp::Param* row = AssetManager::Instance().asset_TowerProp.list.Find(prop);
    if (!row) {
        error = Format("no prop {0}", prop);
        return false;
    }
    DataManager& dm = DataManager::Instance();
    if (!dm.ConsumeMoney(row->costType, -row->cost, true)) {
        error = Format("prop {0} could not be paid", prop);
        return false;
    }
    dm.AddPropData(prop, 1, true);
    return true;
}

bool Drag(PlayDriver& driver, Tower_Manager& tower, const PlayLine& line, std::string& error) {
    Vector2Int cell;
    if (line.args.size() < 3 || !PlayDriver::ReadNumber(line.args[1], cell.x) ||
        !PlayDriver::ReadNumber(line.args[2], cell.y)) {
        error = "tower drag takes X Y [PLANE]";
        return false;
    }
    const bool moving = tower.Control.moveMode;
    GameObject* prop = moving ? tower.TargetTrans() : tower.TempTrans();
    const std::shared_ptr<ObjectInfo>& record = moving ? tower.TargetInfo() : tower.TempInfo();
    if (!prop || !record || !tower.Control.arrangementMode) {
        error = "no prop is being arranged";
        return false;
    }
    const GridCoord plane = line.args.size() > 3 ? PlaneOf(line.args[3]) : record->Coord;
    // The press lands on the prop's tap box.
    Vec3 grip = prop->position();
    if (GameObject* collider = prop->Find("collider"))
        if (auto* box = collider->GetComponent<BoxCollider>()) grip = collider->TransformPoint(box->center);
    const Vec3 goal = tower.Stage.GamePosition(plane, cell.x, cell.y, 0, 1);
    std::optional<Vec2> from = ScreenOf(grip);
    if (!from || !ScreenOf(goal)) {
        error = "no camera shows the room";
        return false;
    }
    DragBetween(driver, *from, [goal, from] { return ScreenOf(goal).value_or(*from); });
    return true;
}

bool Tap(PlayDriver& driver, Tower_Manager& tower, const PlayLine& line, std::string& error) {
    Vector2Int cell;
    const GridCoord plane = line.args.size() == 4 ? PlaneOf(line.args[1]) : GridCoord::Invalid;
    if (plane == GridCoord::Invalid || !PlayDriver::ReadNumber(line.args[2], cell.x) ||
        !PlayDriver::ReadNumber(line.args[3], cell.y)) {
        error = "tower tap takes PLANE X Y";
        return false;
    }
    GameObject* prop = nullptr;
    for (const auto& instance : tower.Props.Instances(plane))
        if (instance->Info->RoundPos == cell) prop = instance->trans.TryGet();
    GameObject* collider = prop ? prop->Find("collider") : nullptr;
    auto* box = collider ? collider->GetComponent<BoxCollider>() : nullptr;
    std::optional<Vec2> at = box ? ScreenOf(collider->TransformPoint(box->center)) : std::nullopt;
    if (!at) {
        error = Format("no prop stands at {0},{1}", cell.x, cell.y);
        return false;
    }
    Pointer(WindowEvent::Kind::PointerMove, *at);
    Pointer(WindowEvent::Kind::PointerDown, *at);
    driver.Advance(PlayDriver::Step);
    Pointer(WindowEvent::Kind::PointerUp, *at);
    driver.Advance(PlayDriver::Step);
    driver.Advance(PlayDriver::Step);
    return true;
}

bool Pan(PlayDriver& driver, const PlayLine& line, std::string& error) {
    int dx = 0, dy = 0;
    if (line.args.size() != 3 || !PlayDriver::ReadNumber(line.args[1], dx) ||
        !PlayDriver::ReadNumber(line.args[2], dy)) {
        error = "tower pan takes DX DY";
        return false;
    }
    const Vec2 from = Canvas::CanvasToScreen({0, 0}), to = Canvas::CanvasToScreen({float(dx), float(dy)});
    DragBetween(driver, from, [to] { return to; });
    return true;
}

bool Expand(Tower_Manager& tower, const PlayLine& line, std::string& error) {
    int floor = 0;
    if (line.args.size() != 3 || !PlayDriver::ReadNumber(line.args[2], floor) ||
        (line.args[1] != "cell" && line.args[1] != "floor")) {
        error = "tower expand takes cell|floor N";
        return false;
    }
    const bool bought = line.args[1] == "cell" ? tower.Append_Cell(floor) : tower.Append_Layer(floor);
    if (!bought) error = Format("floor {0}: the {1} was refused", floor, line.args[1]);
    return bought;
}

bool Has(Tower_Manager& tower, const PlayLine& line, std::string& error) {
    Vector2Int cell;
    int prop = 0;
    const GridCoord plane = line.args.size() >= 5 ? PlaneOf(line.args[1]) : GridCoord::Invalid;
    if (plane == GridCoord::Invalid || !PlayDriver::ReadNumber(line.args[2], cell.x) ||
        !PlayDriver::ReadNumber(line.args[3], cell.y) || !PlayDriver::ReadNumber(line.args[4], prop)) {
        error = "tower has takes PLANE X Y PROP [TURN]";
        return false;
    }
    const ObjectInfo* saved = SavedAt(tower, plane, cell);
    if (!saved || saved->AssetIndex != prop) {
        error = Format("no prop {0} is saved at {1},{2} of {3}", prop, cell.x, cell.y, line.args[1]);
        return false;
    }
    int turn = 0;
    if (line.args.size() > 5 && PlayDriver::ReadNumber(line.args[5], turn) && saved->Rotation != turn) {
        error = Format("prop {0} is turned {1}, not {2}", prop, saved->Rotation, turn);
        return false;
    }
    return true;
}

bool Count(Tower_Manager& tower, const PlayLine& line, std::string& error) {
    int wanted = 0;
    const GridCoord plane = line.args.size() == 3 ? PlaneOf(line.args[1]) : GridCoord::Invalid;
    if (plane == GridCoord::Invalid || !PlayDriver::ReadNumber(line.args[2], wanted)) {
        error = "tower count takes PLANE N";
        return false;
    }
    int count = 0;
    for (const auto& info : *tower.UserData.PlaneSlot(plane))
        count += info->Floor == tower.CurrentLayer ? 1 : 0;
    if (count != wanted) error = Format("{0} props on {1}, not {2}", count, line.args[1], wanted);
    return count == wanted;
}

bool CameraWithin(Tower_Manager& tower, std::string& error) {
    Tower_Control& control = tower.Control;
    Camera* camera = control.MainCamera();
    if (!camera) {
        error = "no camera";
        return false;
    }
    const float size = camera->orthographicSize;
    if (size < control.minCamSize - Slack || size > control.maxCamSize + Slack) {
        error = Format("size {0} outside {1} to {2}", size, control.minCamSize, control.maxCamSize);
        return false;
    }
    const float q = 1 - (size - control.minCamSize) / (control.maxCamSize - control.minCamSize);
    const Vec2 interval = tower.DB->Cell_GridInterval();
    const float cells = float(tower.Stage.EndFloorX);
    const float dx = q * interval.x * cells * Tower_Control::PanAcross;
    const float dz = 2 * q * interval.y * cells * Tower_Control::PanDeep;
    const Vec3 aim = control.TargetCamPos();
    if (std::abs(aim.x) > dx + Slack || std::abs(aim.z) > dz + Slack) {
        error = Format("aim {0},{1} past {2},{3}", aim.x, aim.z, dx, dz);
        return false;
    }
    std::printf("tower camera: size %.2f in %.2f..%.2f, aim %.2f,%.2f within %.2f,%.2f\n", size,
                control.minCamSize, control.maxCamSize, aim.x, aim.z, dx, dz);
    return true;
}

// Whether a cat of the shown floor uses the prop, or plays the state.
bool CatUses(Tower_Manager& tower, int prop) {
    if (!tower.T_Units.Units) return false;
    for (const auto& unit : *tower.T_Units.Units)
        if (tower.T_Units.UsingProp(*unit) == prop) return true;
    return false;
}

bool CatPlays(Tower_Manager& tower, const std::string& state) {
    if (!tower.T_Units.Units) return false;
    for (const auto& unit : *tower.T_Units.Units)
        if (const Animator* anim = unit->_anim.TryGet(); anim && anim->currentState() == state) return true;
    return false;
}

bool UntilCat(PlayDriver& driver, Tower_Manager& tower, const PlayLine& line, std::string& error) {
    double seconds = 30;
    int prop = 0;
    if (line.args.size() < 2 || (line.args[0] == "uses" && !PlayDriver::ReadNumber(line.args[1], prop))) {
        error = "tower uses PROP [S], tower sees STATE [S]";
        return false;
    }
    if (line.args.size() > 2) seconds = std::atof(line.args[2].c_str());
    Ref<Tower_Manager> alive(&tower);
    for (double waited = 0; waited < seconds; waited += PlayDriver::Step) {
        if (!alive) break;
        if (prop ? CatUses(*alive, prop) : CatPlays(*alive, line.args[1])) return true;
        driver.Advance(PlayDriver::Step);
    }
    error = Format("no cat {0} {1} within {2} s", line.args[0], line.args[1], seconds);
    return false;
}

bool Free(Tower_Manager& tower, const PlayLine& line, std::string& error) {
    int prop = 0;
    if (line.args.size() != 2 || !PlayDriver::ReadNumber(line.args[1], prop)) {
        error = "tower free takes PROP";
        return false;
    }
    bool busy = CatUses(tower, prop);
    for (const Tower_PropsInfo* info : tower.Props.GetAllTower_PropsInfo())
        busy = busy || (info->AssetIndex == prop && info->IsInteracting());
    if (busy) error = Format("prop {0} is still in use", prop);
    return !busy;
}

bool Wears(const PlayLine& line, std::string& error) {
    int position = 0, hat = 0;
    const auto& cats = DataManager::Instance().mGameData.ltUnitData;
    if (line.args.size() != 3 || !PlayDriver::ReadNumber(line.args[1], position) ||
        !PlayDriver::ReadNumber(line.args[2], hat) || position < 1 || position > int(cats.size())) {
        error = "tower wears takes the position N of a saved cat and a HAT";
        return false;
    }
    const UnitData& record = *cats[size_t(position - 1)];
    const int worn = record._equipSlot.empty() ? 0 : record._equipSlot[0];
    if (worn != hat) {
        error = Format("cat {0} wears hat {1}", position, worn);
        return false;
    }
    std::shared_ptr<Unit> walking = SpawnTower::TowerCat(record._index);
    GameObject* body = walking ? walking->_body.TryGet() : nullptr;
    if (!body) {
        error = Format("cat {0} does not walk on the shown floor", position);
        return false;
    }
    const MeshRenderer* fur = CatBody::Fur(*body);
    if (!fur || fur->mesh() != CatBody::FurMesh(false, CatEquipment::LookOf(*walking))) {
        error = Format("cat {0} walks in another look than its record's", position);
        return false;
    }
    return true;
}

// Whether a shown picture of the screen holds the texture.
bool Shows(const GameObject& screen, const std::shared_ptr<UiTexture>& picture) {
    for (const TextureWidget* widget : screen.GetComponentsInChildren<TextureWidget>(false))
        if (widget->texture() == picture && widget->gameObject().activeInHierarchy()) return true;
    return false;
}

bool Portrait(PlayDriver& driver, const PlayLine& line, std::string& error) {
    int position = 0;
    const auto& cats = DataManager::Instance().mGameData.ltUnitData;
    if (line.args.size() < 2 || !PlayDriver::ReadNumber(line.args[1], position) || position < 1 ||
        position > int(cats.size())) {
        error = "tower portrait takes the position N of a saved cat and [S]";
        return false;
    }
    const int index = cats[size_t(position - 1)]->_index;
    const double seconds = line.args.size() > 2 ? std::atof(line.args[2].c_str()) : 5;
    for (double waited = 0; waited <= seconds; waited += PlayDriver::Step) {
        GameObject* screen = UI_Control::Instance().GetUIObj(eGUISetID::CatTower_CatArrange);
        std::shared_ptr<UiTexture> picture =
            Portraits::Exists() ? Portraits::Instance().Cached(index) : nullptr;
        if (screen && picture && Shows(*screen, picture)) return true;
        driver.Advance(PlayDriver::Step);
    }
    error = Format("the Tower Cats list shows no portrait of cat {0} within {1} s", position, seconds);
    return false;
}

bool Tower(PlayDriver& driver, const PlayLine& line, std::string& error) {
    driver.UseScreenSize();
    Tower_Manager* tower = Tower_Manager::Instance();
    const std::string what = line.args.empty() ? "" : line.args[0];
    int number = 0;
    if (what == "buy" && line.args.size() == 2 && PlayDriver::ReadNumber(line.args[1], number))
        return Buy(number, error);
    if (!tower) {
        error = "the tower is not open";
        return false;
    }
    if (what == "place" && line.args.size() == 2 && PlayDriver::ReadNumber(line.args[1], number)) {
        tower->ReadyArrangementProp(number);
        // The camera turns to the prop before a finger can find it.
        driver.Advance(SettleSeconds);
        if (!tower->TempTrans()) error = Format("prop {0} could not be taken out of storage", number);
        return tower->TempTrans() != nullptr;
    }
    if (what == "drag") return Drag(driver, *tower, line, error);
    if (what == "tap") return Tap(driver, *tower, line, error);
    if (what == "pan") return Pan(driver, line, error);
    if (what == "expand") return Expand(*tower, line, error);
    if (what == "has") return Has(*tower, line, error);
    if (what == "count") return Count(*tower, line, error);
    if (what == "camera") return CameraWithin(*tower, error);
    if (what == "uses" || what == "sees") return UntilCat(driver, *tower, line, error);
    if (what == "free") return Free(*tower, line, error);
    if (what == "wears") return Wears(line, error);
    if (what == "portrait") return Portrait(driver, line, error);
    if (what == "rate" && line.args.size() == 2) {
        tower->DB->UnitInteractionPointMoveRate = float(std::atof(line.args[1].c_str()));
        return true;
    }
    if (what == "room" && line.args.size() == 2 && PlayDriver::ReadNumber(line.args[1], number)) {
        if (tower->Stage.EndFloorX != number)
            error = Format("the room is {0} cells wide", tower->Stage.EndFloorX);
        return tower->Stage.EndFloorX == number;
    }
    error =
        "tower takes buy, place, drag, tap, pan, expand, has, count, room, camera, rate, uses, sees, free, "
        "wears or portrait";
    return false;
}

struct Registration {
    Registration() { PlayDriver::Register("tower", Tower); }
} registration;

} // namespace
} // namespace mb
