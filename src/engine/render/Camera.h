#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

#include <vector>

namespace mb {

// An orthographic camera. It looks along its object's +z; orthographicSize is half the height of
// what it sees. Cameras draw by ascending depth into the scene picture; the viewport is a share of
// the screen measured from the bottom left. The main camera (tag "MainCamera", or else the first)
// also gives the picture its tint and contrast.
class Camera : public Component {
public:
    enum class Clear { Solid = 0, Depth = 1, Nothing = 2 };

    float orthographicSize = 4.75f;
    float nearClip = 0.1f;
    float farClip = 100.0f;
    float depth = 0;
    int clear = int(Clear::Solid);
    Color background = Color::FromBytes(0x9b, 0xcc, 0x72);
    // One bit per object layer; the camera draws objects whose layer bit is set.
    int cullingMask = -1;
    // x, y, width, height as shares of the screen, from the bottom left.
    Vec4 viewport{0, 0, 1, 1};
    // Post-process of the main camera: multiplies the picture, then spreads it round mid grey.
    Color tint = Color::White();
    float contrast = 1;
    // Outline width in world units; close-ups use a finer one.
    float outlineWidth = 0.011f;
    MB_FIELDS(Camera, MB_FIELD(orthographicSize), MB_FIELD(nearClip), MB_FIELD(farClip), MB_FIELD(depth),
              MB_FIELD(clear), MB_FIELD(background), MB_FIELD(cullingMask), MB_FIELD(viewport),
              MB_FIELD(tint), MB_FIELD(contrast), MB_FIELD(outlineWidth))

    static Camera* main();
    // Enabled cameras in active objects, by ascending depth.
    static std::vector<Camera*> AllByDepth();

    // The viewport in screen pixels: x, y, width, height.
    Vec4 PixelRect() const;
    float aspect() const;
    Mat4 view() const;
    Mat4 projection() const;
    // Kept while the camera's pose and view stay as they were.
    Mat4 viewProjection() const;
    // Changes whenever what some enabled camera sees may have changed: its pose, view, viewport or
    // layers, or which cameras are enabled.
    static unsigned ViewsRevision();
    bool Sees(int layer) const { return (cullingMask >> layer) & 1; }

    // Conversions. Screen points are pixels from the bottom left, viewport points shares of the
    // viewport; z is the distance along the camera's forward.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewportPoint) const;
    // Whether a world box lies at least partly inside what the camera sees.
    bool SeesBox(Vec3 min, Vec3 max) const { return SeesBox(min, max, Mat4(1)); }
    // The same for a box in a space of its own, placed in the world by `place`: its turned corners
    // are seen as they stand, not the larger world box round them. What is drawn may reach `reach`
    // world units beyond the box on screen.
    bool SeesBox(Vec3 min, Vec3 max, const Mat4& place, float reach = 0) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // What the kept view was worked out for.
    struct ViewKey {
        Mat4 pose{0};
        Vec4 viewport{0};
        float size = 0, aspect = 0, nearClip = 0, farClip = 0;
        int mask = 0;
        bool operator==(const ViewKey&) const = default;
    };
    // Brings the kept view up to date; true when it changed.
    bool RefreshView() const;
    mutable ViewKey viewKey_;
    mutable Mat4 viewProjection_{1};
};

} // namespace mb
