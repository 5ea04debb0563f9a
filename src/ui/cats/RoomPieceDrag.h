#pragma once
#include "engine/core/Ref.h"
#include "engine/widgets/Touchable.h"

#include <functional>

namespace mb {

class GameObject;

// A piece of furniture in the cat's room that the player presses and drags: a press selects it, a
// drag moves it (the screen keeps it to its band and saves where it stops), unless it is locked.
class RoomPieceDrag : public Touchable {
public:
    MB_FIELDS_OF(RoomPieceDrag, Touchable)

    // The screen's answers: the piece pressed (by its id), moved by a canvas delta, let go.
    std::function<void(int id)> onSelect;
    std::function<void(int id, Vec2 delta)> onMove;
    std::function<void(int id)> onDrop;

    bool TakesDrag(Vec2) const override { return true; }
    void OnPress(bool pressed, Vec2 point) override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override;

private:
    int Id() const;
};

} // namespace mb
