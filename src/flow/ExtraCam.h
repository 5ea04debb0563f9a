#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace mb {

class Camera;

// A second camera that shows world objects inside a screen's window: off until a screen turns it on
// with a pose, a zoom and a window, off again when the screen closes. The window keeps the aspect of
// the 9:16 screen and stands centred across.
class ExtraCam : public Component {
public:
    static constexpr Color BackgroundColor = Color{182 / 255.0f, 221 / 255.0f, 231 / 255.0f, 1};
    static constexpr Vec3 ShakeFirstSwing{0, 0.02f, 0};
    static constexpr int ShakeSpeed = 12, ShakeSwings = 12;
    static constexpr float ShakeReduce = -0.5f;

    Ref<Camera> camera;
    MB_FIELDS(ExtraCam, MB_FIELD(camera))

    // The first extra camera made, or none.
    static ExtraCam* Instance();
    Camera* GetCamera() const;

    // Width and height are shares of the 9:16 screen, y an offset in canvas units; x is not used.
    void ExtraCamOn(Vec3 position, Vec3 eulerAngles, float orthographicSize, int x, int y, float width,
                    float height, bool depthOnly);
    void ExtraCamOn(Vec3 _pos, Quat _rot, float _size, int _x, int _y, float _width, float _height,
                    bool _depthOnly);
    void ExtraCam_SetRect(int x, int y, float width, float height);
    void SetExtraCam(int _x, int _y, float _width, float _height) {
        ExtraCam_SetRect(_x, _y, _width, _height);
    }
    void ExtraCamOff();
    // Shakes the camera up and down, each swing half as far as the last and to the other side, and
    // brings it back where it stood.
    void ShakeExtraCam();
    // The viewport (left, bottom, width, height, shares of the screen) for that window.
    static Vec4 Calc_ExtraCamRect(int x, int y, float width, float height);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace mb
