#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

#include <memory>

namespace mb {

class Material;
class Mesh;

// One cell of the arranging grid: a rounded square lying in its object's x-y plane, filled or drawn
// as a border only, in one colour that ignores the room's light.
class Tower_GridRect : public Component {
public:
    float size = 0.9f;
    float border = 0.08f;
    float round = 0.12f;
    MB_FIELDS(Tower_GridRect, MB_FIELD(size), MB_FIELD(border), MB_FIELD(round))

    void SetLook(bool filled, Color color);
    bool filled() const { return filled_; }
    Color color() const { return color_; }

protected:
    void Awake() override;

private:
    void Rebuild();

    bool filled_ = true;
    Color color_ = Color::White();
    bool built_ = false;
};

} // namespace mb
