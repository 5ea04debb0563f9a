#include "engine/render/LookShaders.h"

namespace mb::look_glsl {

const char* const SurfaceVertex = R"(#version 300 es
precision highp float;
in vec3 aPosition;
in vec3 aNormal;
in vec3 aHull;
in vec4 aColor;
in vec4 aInk;
in vec4 aParams;
in vec2 aUv;
uniform mat4 uModel;
// The model's matrix for normals, for a draw without bones.
uniform mat3 uTurn;
uniform mat4 uViewProj;
uniform mat4 uBones[BONE_SLOTS];
uniform vec3 uCameraForward;
uniform float uOutline;
uniform float uNight;
uniform float uFat;
uniform float uTime;
uniform float uGrass;
uniform float uWaves;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
// A shape's ink, whether this is its hull, its flatness and its glow are the same at every corner
// of a triangle: passed flat, they are not blended across it for every pixel.
flat out vec4 vInk;
flat out vec2 vLook;
out vec2 vUv;
// Where the point's foot lies on the ground map: the map is drawn by the same orthographic view, so
// that place is a linear one of the corner's and is worked out here rather than for every pixel.
out vec2 vFoot;
#ifdef RAINBOW
// Where the corner stands on the hue sweep: up the model and a little across it, in its own units.
out float vSweep;
#endif
void main() {
#ifdef RAINBOW
    vSweep = (aPosition.y + 0.4 * aPosition.x) * 1.5;
#endif
#ifdef BONED
    mat4 place = uModel * uBones[int(aParams.w + 0.5)];
    mat3 turn = transpose(inverse(mat3(place)));
#else
    mat4 place = uModel;
    mat3 turn = uTurn;
#endif
    vec4 world = place * vec4(aPosition + aNormal * uFat, 1.0);
#ifdef SWAYING
    // Grass leans with height and waves rise and fall, each by its own place in the world.
    world.x += uGrass * aPosition.y * sin(uTime * 2.1 + world.x * 3.0 + world.z * 2.0);
    world.y += uWaves * sin(uTime * 1.6 + world.x * 4.0 + world.z * 3.0);
#endif
    float show = aParams.z;
    bool hidden = (show > 0.5 && show < 1.5 && uNight > 0.5) || (show > 1.5 && uNight < 0.5);
    bool hull = dot(aHull, aHull) > 0.25;
    if (hull) {
        float width = uOutline * aInk.a;
        hidden = hidden || width <= 0.0;
        vec3 ground = world.xyz;
        world.xyz += normalize(turn * aHull) * width + uCameraForward * (1.2 * width);
        // The hull never sinks below the ground its surface stands on.
        world.y = max(world.y, min(ground.y, 0.0));
    }
    vWorld = world.xyz;
    vNormal = normalize(turn * aNormal);
    vColor = aColor;
    vInk = vec4(aInk.rgb, hull ? 1.0 : 0.0);
    vUv = aUv;
    vec4 foot = uViewProj * vec4(world.x, 0.0, world.z, 1.0);
    vLook = aParams.xy;
    vFoot = foot.xy / foot.w * 0.5 + 0.5;
    gl_Position = hidden ? vec4(2.0, 2.0, 2.0, 1.0) : uViewProj * world;
}
)";

const char* const SurfaceFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
flat in vec4 vInk;
// The shape's flatness (x) and glow (y).
flat in vec2 vLook;
in vec2 vUv;
in vec2 vFoot;
uniform sampler2D uAtlas;
uniform sampler2D uGround;
uniform vec3 uLight;
uniform vec3 uCameraForward;
uniform vec4 uColor;
// "_OutlineColor": its alpha is the share of it in the outline's ink, none when the material has none.
uniform vec4 uInk;
uniform float uLuminosity;
uniform float uAlpha;
uniform float uGlow;
uniform vec4 uRim;
uniform float uSlice;
uniform vec2 uScroll;
uniform vec4 uTexturePlace;
// The tile atlas's places are measured against its most rows: this scales them to the rows it has.
uniform vec2 uAtlasScale;
uniform float uWorldMap;
uniform float uTime;
uniform vec3 uAmbient;
uniform float uAmbientFactor;
uniform float uNightAmount;
uniform float uTintShare;
uniform vec3 uNightTint;
uniform vec3 uLampTint;
uniform vec3 uShadowTint;
out vec4 outColor;
#ifdef RAINBOW
in float vSweep;

// A soft rainbow: the hue's full colour taken two thirds of the way from white.
vec3 Hue(float h) {
    vec3 full = clamp(abs(mod(h * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    return mix(vec3(1.0), full, 0.67);
}
#endif
// How high above the ground shadows and the lamps' pools reach.
const float ShadowHeight = 0.1;
const float PoolHeight = 1.4;

float Noise(vec2 p) {
    return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}

void main() {
    vec4 base = vColor;
    // World-mapped surfaces (marked with a uv of -2) take the material's picture laid over the
    // ground, so the floor's tiles show one picture without seams; without one, their own colour.
#ifdef WORLD_MAPPED
    if (vUv.x < -1.5) base = texture(uAtlas, vWorld.xz * uWorldMap);
#endif
#ifdef TEXTURED
    if (vUv.x >= 0.0)
        base = texture(uAtlas, (vUv * uTexturePlace.zw + uTexturePlace.xy + uScroll * uTime) * uAtlasScale);
#endif
#ifdef RAINBOW
    // The colours climb the body, a full round of hues every 1.25 s.
    base.rgb = Hue(fract(vSweep - uTime * 0.8)) * uLuminosity;
#endif
    base *= uColor;
#ifdef SLICED
    if (Noise(floor(vWorld.xz * 60.0) + floor(vWorld.y * 60.0)) < uSlice) discard;
#endif
    vec3 a = base.rgb;
#ifdef GLOWING
    vec3 c = a;
#else
    vec3 c;
    if (vInk.a > 0.5) {
        c = mix(0.55 * a * a, mix(vInk.rgb, uInk.rgb, uInk.a), 0.62);
    } else {
        vec3 n = normalize(vNormal);
        float d = dot(n, uLight);
        vec3 shade = a * mix(a, vec3(1.0), 0.72) * vec3(0.86, 0.81, 0.90);
        c = mix(shade, a, smoothstep(0.10, 0.28, d));
        c += (1.0 - a) * vec3(0.20, 0.17, 0.06) * smoothstep(0.80, 0.88, d);
        c = mix(c, a, vLook.x);
#ifdef RIMMED
        // Clamped: pow of a hair below zero is undefined, and a face turned straight at the camera gets there.
        float facing = clamp(1.0 - dot(n, -uCameraForward), 0.0, 1.0);
        c += uRim.rgb * pow(facing, 3.0) * uRim.a;
#endif
        c = mix(c, c * uAmbient, uAmbientFactor);
    }
    // Corners that glow ignore the light, and the shadows and pools on the ground.
    if (vLook.y > 0.5) {
        c = a;
    } else {
        // Above the height shadows and pools reach the map is not read.
        vec4 map = vec4(0.0);
#ifdef LAMPLIT
        if (vWorld.y < PoolHeight) map = textureLod(uGround, vFoot, 0.0);
#else
        if (vWorld.y < ShadowHeight) map = textureLod(uGround, vFoot, 0.0);
#endif
        float low = 1.0 - smoothstep(0.0, ShadowHeight, vWorld.y);
        c *= mix(vec3(1.0), uShadowTint, map.a * low);
#ifdef LAMPLIT
        // Cubed, so a pool fades quickly past its middle and a town of many lamps keeps its night
        // between them.
        vec3 pool = map.rgb * map.rgb * map.rgb * (1.0 - smoothstep(0.5, PoolHeight, vWorld.y));
        // What takes only a share of the night's tint (cats, rooms) takes the rest as a dim, faintly
        // warm light rather than daylight, so that it reads soft in the dark and not pale.
        vec3 unlit = mix(mix(vec3(1.0), uLampTint, 0.5) * 0.85, uNightTint, uTintShare);
        vec3 night = mix(vec3(1.0), unlit, uNightAmount);
        c *= mix(night, uLampTint, pool * uNightAmount);
        // A little warmth added as well, so that lamplight reads orange on green.
        c += pool * uNightAmount * vec3(0.12, 0.05, 0.0);
#endif
    }
#endif
    outColor = vec4(c, base.a * uAlpha);
}
)";

const char* const GroundVertex = R"(#version 300 es
precision highp float;
in vec3 aPosition;
in vec4 aColor;
in vec2 aUv;
uniform mat4 uViewProj;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Shadows write only alpha, pools only colour; both are kept by MAX.
// Halos and particles are free discs.
const char* const GroundFragment = R"(#version 300 es
precision highp float;
in vec4 vColor;
in vec2 vUv;
uniform float uDiscs;
out vec4 outColor;
void main() {
    float r = length(vUv);
    if (r > 1.0) discard;
    float shadow = 1.0 - smoothstep(0.55, 1.0, r);
    float pool = (1.0 - r * r) * (1.0 - r * r);
    // Free discs (particles) fade colour and alpha alike, premultiplied.
    outColor = uDiscs > 0.5 ? vec4(vColor.rgb, 1.0) * vColor.a * shadow : vec4(vColor.rgb * pool, vColor.a * shadow);
}
)";

const char* const PostVertex = R"(#version 300 es
precision highp float;
in vec3 aPosition;
out vec2 vUv;
void main() {
    vUv = aPosition.xy * 0.5 + 0.5;
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}
)";

const char* const PostFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec4 uTint;
uniform float uContrast;
out vec4 outColor;
void main() {
    vec3 c = texture(uPicture, vUv).rgb * uTint.rgb;
    c = (c - 0.5) * uContrast + 0.5;
    outColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

const char* const BareVertex = R"(#version 300 es
precision highp float;
in vec3 aPosition;
in vec3 aHull;
in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vColor = aColor;
    // The outline hull lies on the surface when not pushed out; it is left out.
    bool hull = dot(aHull, aHull) > 0.25;
    gl_Position = hull ? vec4(2.0, 2.0, 2.0, 1.0) : uViewProj * uModel * vec4(aPosition, 1.0);
}
)";

const char* const BareFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 outColor;
void main() {
    outColor = vColor;
}
)";

} // namespace mb::look_glsl
