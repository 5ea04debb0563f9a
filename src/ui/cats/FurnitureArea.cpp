/*
 * Tests a point against the piece's rectangle, edges included, after bringing the piece's local
 * position from canvas units to world units.
 */
#include "ui/cats/FurnitureArea.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "ui/cats/RoomView.h"

namespace mb {
namespace {
const RegisterComponent<FurnitureArea> registration("FurnitureArea");
} // namespace

bool FurnitureArea::IsInside(Vec3 _pos) const {
    const Vec3 t = RoomView::ToWorld(gameObject().localPosition());
    return minX + t.x <= _pos.x && _pos.x <= maxX + t.x && minY + t.y <= _pos.y && _pos.y <= maxY + t.y;
}

} // namespace mb
