#pragma once

namespace mb {

// The GLSL of the look. One program serves every shader name of the game's materials: it reads
// the properties it knows (outline, _Fat, _SliceAmount, alpha, glow, rim, UV scroll, grass, waves,
// _AmbientFactor) and leaves the rest at rest.
namespace look_glsl {
extern const char* const SurfaceVertex;
extern const char* const SurfaceFragment;
// Blob shadows and lamp pools on the ground map; halos round lamps at night.
extern const char* const GroundVertex;
extern const char* const GroundFragment;
// The main camera's tint and contrast over the whole picture.
extern const char* const PostVertex;
extern const char* const PostFragment;
} // namespace look_glsl

} // namespace mb
