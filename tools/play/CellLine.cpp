// The driver's `tap-cell X Y` line: a tap through the real input on the screen point over the centre
// of field cell (X, Y); it fails when a widget that takes presses covers the point.
#include "PlayDriver.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/device/Window.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetTree.h"
#include "stage/StageField.h"
#include "ui/hud/UIFollowTarget.h"

namespace mb {
namespace {

constexpr int LeftButton = 1; // as the window numbers it

void Pointer(WindowEvent::Kind kind, Vec2 pixels) {
    WindowEvent e;
    e.kind = kind;
    e.x = pixels.x;
    e.y = pixels.y;
    e.button = LeftButton;
    Window::Events().Invoke(e);
}

bool TapCell(PlayDriver& driver, const PlayLine& line, std::string& error) {
    Vector2Int cell;
    if (line.args.size() != 2 || !PlayDriver::ReadNumber(line.args[0], cell.x) ||
        !PlayDriver::ReadNumber(line.args[1], cell.y)) {
        error = "tap-cell takes X Y";
        return false;
    }
    driver.UseScreenSize();
    std::optional<Vec2> point = UIFollowTarget::WorldToCanvas(StageField::CellCentre(cell));
    if (!point) {
        error = "no camera shows the field";
        return false;
    }
    if (WidgetTree::HitTest(*point)) {
        GameObject* top = WidgetTree::TopmostAt(*point);
        error = Format("cell {0},{1} is covered by {2}", cell.x, cell.y,
                       top ? top->Path() : std::string("a widget"));
        return false;
    }
    const Vec2 pixels = Canvas::CanvasToScreen(*point);
    Pointer(WindowEvent::Kind::PointerMove, pixels);
    Pointer(WindowEvent::Kind::PointerDown, pixels);
    driver.Advance(PlayDriver::Step);
    Pointer(WindowEvent::Kind::PointerUp, pixels);
    driver.Advance(PlayDriver::Step);
    return true;
}

struct Registration {
    Registration() { PlayDriver::Register("tap-cell", TapCell); }
} registration;

} // namespace
} // namespace mb
