#pragma once
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Model.h"

#include <memory>
#include <string>

namespace mb {

class Texture;

// Renders a model off-screen at once, from the stage camera's angle, and reads the picture back as
// a texture with a clear background: flat pictures of tree clumps, icons of things. With smooth
// false the picture is drawn without multisampling, so a key colour comes back exact.
class Snapshot {
public:
    struct Framing {
        Vec3 lookAt{0, 0.5f, 0};
        float orthographicSize = 1;
        float yaw = -45;
        // How far the camera looks down.
        float pitch = 30;
        float outline = 0.011f;
        bool smooth = true;
        // The ambient light of the picture; it is drawn as by day whatever the world's hour.
        Color ambient = Color::White();
    };
    static std::shared_ptr<Texture> Model(const std::string& name, const Models::Variables& variables,
                                          int width, int height, const Framing& framing);
    static std::shared_ptr<Texture> Model(const std::string& name, int width, int height) {
        return Model(name, {}, width, height, Framing{});
    }
    // Renders what stands on the layer, seen from the stage camera's angle round the world point
    // framing.lookAt (the yaw is the caller's to give its objects), on a background of that colour.
    static std::shared_ptr<Texture> Layer(int layer, int width, int height, const Framing& framing,
                                          Color background = Color::Clear());
    // The layer a snapshot is set up on, seen by no other camera.
    static constexpr int StudioLayer = 31;
};

} // namespace mb
