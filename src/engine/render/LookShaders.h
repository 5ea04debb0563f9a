#pragma once

namespace mb {

// The GLSL of the look. One program serves every shader name of the game's materials: it reads
// the properties it knows (outline, _Fat, _SliceAmount, alpha, glow, rim, UV scroll, grass, waves,
// _AmbientFactor) and leaves the rest at rest. The surface's program is built in variants: each
// part that only some draws use stands under its own name (TEXTURED, WORLD_MAPPED, SLICED, RIMMED,
// GLOWING, LAMPLIT, RAINBOW and OUTLINE_ONLY, for a draw of the outline hull alone, in the fragments;
// BONED, SWAYING, RAINBOW, SWIMMING in the corners), defined where the draw needs it. A part left out
// would have changed nothing in the picture; the software renderer runs every branch for every pixel.
namespace look_glsl {
// The shader names the program tells apart. A hue sweep up the body by time in place of its
// colours, as bright as the material's "_Luminosity" (RAINBOW).
constexpr const char* RainbowShader = "Look/Rainbow";
// A body that swims: a gentle wave runs down it from its front (+z) to its back, the tail moving most
// (SWIMMING). "_Offset" is where its beat starts, as a share of a round, so that fish side by side
// do not swim in step; "_Scale" is the scale the body is drawn at, by which the wave is divided so
// that it is as large and as fast on screen for every size.
constexpr const char* SwimShader = "Look/Swim";
// The bone matrices the program holds (BONE_SLOTS in the corners): a cat's rig names 33 bones, and a
// corner on a bone past the last slot would be placed by whatever the driver reads there.
constexpr int BoneSlots = 48;
extern const char* const SurfaceVertex;
extern const char* const SurfaceFragment;
// Blob shadows and lamp pools on the ground map; halos round lamps at night.
extern const char* const GroundVertex;
extern const char* const GroundFragment;
// The main camera's tint and contrast over the whole picture.
extern const char* const PostVertex;
extern const char* const PostFragment;
// The scene's one-sample picture into the frame: its edges smoothed, through the tint and contrast.
// With EDGE_MARKS defined, every pixel goes in unsmoothed, its depth far on an edge and near elsewhere.
extern const char* const SmoothFragment;
// The benchmarks' bare reference: each corner placed by its object, in its own colour.
extern const char* const BareVertex;
extern const char* const BareFragment;
} // namespace look_glsl

} // namespace mb
