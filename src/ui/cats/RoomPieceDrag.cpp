/*
 * Passes touches on a piece to the screen's callbacks with the id its ButtonHelper holds at that
 * moment, or -1 without one; an unset callback is skipped.
 */
#include "ui/cats/RoomPieceDrag.h"

#include "engine/core/GameObject.h"
#include "ui/framework/ButtonHelper.h"

namespace mb {
namespace {

const RegisterComponent<RoomPieceDrag> registration("RoomPieceDrag");

} // namespace

int RoomPieceDrag::Id() const {
    const ButtonHelper* id = gameObject().GetComponent<ButtonHelper>();
    return id ? id->id : -1;
}

void RoomPieceDrag::OnPress(bool pressed, Vec2) {
    if (pressed && onSelect) onSelect(Id());
}

void RoomPieceDrag::OnDrag(Vec2 delta) {
    if (onMove) onMove(Id(), delta);
}

void RoomPieceDrag::OnDragEnd() {
    if (onDrop) onDrop(Id());
}

} // namespace mb
