/*
 * Holds the GLSL ES 3.00 stages that draw the world, its ground light and the finished picture.
 * The ground stages paint shadows into alpha and light pools into colour; the surface stages read
 * that map back through uGround, at the place SurfaceVertex works out for each corner's foot, so
 * the map has to be drawn first and with the same view. PostFragment and SmoothFragment put a
 * drawn picture through tint and contrast, while the bare stages lay down plain corner colours.
 * Each text opens with its #version line, which GLSL wants first, so switches such as BONED and
 * the needed BONE_SLOTS have to go in after it.
 */
#include "engine/render/LookShaders.h"

namespace mb::look_glsl {

// aParams carries flatness, glow, when to show and the bone slot. A show of 1 hides while uNight
// is above 0.5, a 2 while it is below; hidden corners go to (2, 2, 2, 1), outside the clip volume,
// so a triangle with all its corners there is dropped. Hull corners are pushed 1.2 times the drawn
// width along the camera's view, so the surface covers all but the rim. With uOutline 0.01, ink
// alpha 0.5 and uLeastOutline 0.02, width is 0.005, drawn 0.02 and cover 0.25. At swim scale 0.25,
// 0.08 / 0.25 = 0.32 is held to 0.2.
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
// The least width the outline is drawn at, in world units (none in a multisampled picture): a line
// thinner than a pixel falls between the pixels of a one-sample picture and breaks into dots, so it
// is drawn this wide and laid over at the share of that width the line itself covers.
uniform float uLeastOutline;
uniform float uNight;
uniform float uFat;
uniform float uTime;
uniform float uGrass;
uniform float uWaves;
#ifdef SWIMMING
// Where the body's beat starts, as a share of a round (x), and the scale the body is drawn at (y).
uniform vec2 uSwim;
// The body's front and back along its length, its model's z: models face +z.
uniform vec2 uSpan;
#endif
// Below this height a surface is off the stage: nothing of a town reaches this far under its ground.
const float OffStageDepth = -50.0;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
// A shape's ink, the share of the hull's drawn width its line covers (none off the hull), its
// flatness and its glow are the same at every corner of a triangle: passed flat, they are not
// blended across it for every pixel.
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
#ifdef SWIMMING
// A gentle wave runs down a swimming body from its front to its back, a beat every SwimBeat seconds:
// it barely lifts the head and sways the tail most. Its height and length are given for a body drawn
// at scale 1 and divided by the scale it is drawn at, so that a small fish and a large one swim the
// same wave on screen, as large and as fast; only a body too small for that wave swims a smaller
// one, SwimMost of its own length, so that it keeps its shape.
const float SwimBeat = 1.2;
// The tail's rise, as a share of the body's length at scale 1, and at most of its own.
const float SwimHeight = 0.08;
const float SwimMost = 0.2;
// How many waves a body of scale 1 holds along its length.
const float SwimWaves = 0.5;
const float Round = 6.2831853;

// How far the wave lifts the body at this place along it, in the model's units.
float Swim(float along) {
    float span = max(uSpan.x - uSpan.y, 1e-4);
    float back = clamp((uSpan.x - along) / span, 0.0, 1.0);
    float beat = Round * (uTime / SwimBeat + uSwim.x - SwimWaves * uSwim.y * back);
    return span * min(SwimHeight / uSwim.y, SwimMost) * back * back * sin(beat);
}
#endif
void main() {
#ifdef RAINBOW
    vSweep = (aPosition.y + 0.4 * aPosition.x) * 1.5;
#endif
#ifdef BONED
    mat4 pose = uBones[int(aParams.w + 0.5)];
    mat4 place = uModel * pose;
    mat3 turn = transpose(inverse(mat3(place)));
#else
    mat4 place = uModel;
    mat3 turn = uTurn;
#endif
    vec4 world = place * vec4(aPosition + aNormal * uFat, 1.0);
#ifdef SWIMMING
    // The wave follows the corner's place along the body as posed, so that the hull and every part
    // on the body move with the surface under them, and lifts it along the model's own up.
#ifdef BONED
    float along = (pose * vec4(aPosition, 1.0)).z;
#else
    float along = aPosition.z;
#endif
    world.xyz += uModel[1].xyz * Swim(along);
#endif
#ifdef SWAYING
    // Grass leans with height and waves rise and fall, each by its own place in the world.
    world.x += uGrass * aPosition.y * sin(uTime * 2.1 + world.x * 3.0 + world.z * 2.0);
    world.y += uWaves * sin(uTime * 1.6 + world.x * 4.0 + world.z * 3.0);
#endif
    float show = aParams.z;
    bool hidden = (show > 0.5 && show < 1.5 && uNight > 0.5) || (show > 1.5 && uNight < 0.5);
    bool hull = dot(aHull, aHull) > 0.25;
    float cover = 0.0;
    if (hull) {
        float width = uOutline * aInk.a;
        hidden = hidden || width <= 0.0;
        float drawn = max(width, uLeastOutline);
        cover = width / drawn;
        vec3 ground = world.xyz;
        world.xyz += normalize(turn * aHull) * drawn + uCameraForward * (1.2 * drawn);
        // The hull never sinks below the ground its surface stands on. Things far below the stage's
        // ground are no part of it (a cat on a screen stands in the canvas's units, low on the screen)
        // and keep their whole outline.
        if (ground.y > OffStageDepth) world.y = max(world.y, min(ground.y, 0.0));
    }
    vWorld = world.xyz;
    vNormal = normalize(turn * aNormal);
    vColor = aColor;
    vInk = vec4(aInk.rgb, cover);
    vUv = aUv;
    vec4 foot = uViewProj * vec4(world.x, 0.0, world.z, 1.0);
    vLook = aParams.xy;
    vFoot = foot.xy / foot.w * 0.5 + 0.5;
    gl_Position = hidden ? vec4(2.0, 2.0, 2.0, 1.0) : uViewProj * world;
}
)";

// With their switches on, a vUv.x below -1.5 takes the world-laid picture and one of 0 or more the
// atlas; anything between keeps the corner's colour. RAINBOW then replaces the colour but leaves
// alpha. A vInk.a above zero marks the hull, which skips the light steps, so SurfaceVertex has to
// keep it zero elsewhere. The ground map is read with textureLod because a plain texture call
// inside a branch has no defined derivatives. Cubing turns a lamp's red of 0.5 into 0.125 but
// keeps 1 whole. An outline drawn apart (uPart 2) drops the base alpha and keeps its cover alone.
const char* const SurfaceFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
// The ink, and on the hull the share of its drawn width that the line covers.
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
// Which triangles the draw sends: 0 all, 1 the surface alone, 2 the outline hull alone.
uniform float uPart;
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
// How lamplight colours what it falls on.
const vec3 Luma = vec3(0.30, 0.59, 0.11);
const float LampGrey = 0.5;
const vec3 LampWarmth = vec3(0.16, 0.04, -0.03);
const vec3 LampRimHue = vec3(1.35, 0.92, 0.5);
const float LampRim = 0.9;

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
#ifdef OUTLINE_ONLY
    c = mix(0.55 * a * a, mix(vInk.rgb, uInk.rgb, uInk.a), 0.62);
#else
    if (vInk.a > 0.0) {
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
#endif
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
        // A lamp's pool (red) is cubed, so it fades quickly past its middle and a town of many lamps
        // keeps its night between them; a soft pool (green, a place's mat) lights as it is, a warm
        // glimmer that keeps the place's own colours.
        float fade = (1.0 - smoothstep(0.5, PoolHeight, vWorld.y)) * uNightAmount;
        float lamp = map.r * map.r * map.r * fade;
        float glimmer = map.g * fade;
        // What takes only a share of the night's tint (cats, rooms) takes the rest as a dim, faintly
        // warm light rather than daylight, so that it reads soft in the dark and not pale.
        vec3 unlit = mix(mix(vec3(1.0), uLampTint, 0.5) * 0.85, uNightTint, uTintShare);
        vec3 night = mix(vec3(1.0), unlit, uNightAmount);
        // Lamplight greys what it falls on by half before it warms it, and adds a little warmth of
        // its own: tinting green grass alone turns it lime, where it should read orange.
        vec3 lit = mix(c, vec3(dot(c, Luma)), LampGrey) * uLampTint + LampWarmth;
        c = mix(mix(c * night, c * uLampTint, glimmer), lit, lamp);
        // A pool's dim rim takes the lamp's hue before its light, so that it fades through a warm
        // brown into the night rather than through olive.
        c = mix(c, dot(c, Luma) * LampRimHue, LampRim * sqrt(lamp) * (1.0 - lamp));
#endif
    }
#endif
    float alpha = base.a * uAlpha;
    // An outline drawn wider than it is lays its ink over the picture at the share it covers; drawn
    // apart from the surface, the opaque things' outline is laid over whatever stands behind it.
    if (vInk.a > 0.0) alpha = (uPart > 1.5 ? 1.0 : alpha) * vInk.a;
    outColor = vec4(c, alpha);
}
)";

// Positions are world points already, so no model matrix is used. The length of aUv is a corner's
// distance from the disc's middle, and GroundFragment discards what lies past 1. A shadow is whole
// out to 0.55 and half at 0.775; a pool at 0.5 keeps 0.75 * 0.75 = 0.5625 of its colour. The
// pool's colour is not scaled by alpha, so a shadow needs black corners and a pool zero alpha to
// stay out of each other's channels. Under MAX, two overlapping shadows of 0.4 stay 0.4. Free
// discs come out premultiplied, so their blending must not multiply by alpha again.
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

// Corners arrive in clip space, so no matrix is used: x and y from -1 to 1 become picture places
// from 0 to 1, with 0.5 landing on 0.75. Corners past that range still map rightly, since the
// mapping is linear and the part outside is clipped. z stays 0, which is depth 0.5 in the default
// depth range. At that depth a less-than test passes on the edges SmoothFragment marks with depth
// 1 and fails on the pixels it leaves at 0. A fragment stage that does not read vUv still links
// with this one.
const char* const PostVertex = R"(#version 300 es
precision highp float;
in vec3 aPosition;
out vec2 vUv;
void main() {
    vUv = aPosition.xy * 0.5 + 0.5;
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}
)";

// Contrast turns about 0.5: at 1.2 a value of 0.7 becomes 0.74, while 0.05 falls to -0.04 and is
// clamped to 0. The tint's alpha is not used, and the result is opaque. SmoothFragment's Finish
// does the same sums after its smoothing, so a change here belongs there too, or the two pictures
// differ. Its seam looks fall midway between two pixels and need linear filtering to give their
// mean. A step ending 1 pixel back and 7 ahead covers 0.5 - 0.5 / 7 = 0.43 of the pixel; with
// neither end found, both are 8 and nothing is covered.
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

// The scene's one-sample picture laid into the frame through the main camera's tint and contrast,
// its stair-stepped edges smoothed. A pixel on an edge (its brightness apart from a neighbour's) is
// blended with the neighbour across the edge by how much of it the edge would cover: the edge is
// followed both ways to where its step ends, and a pixel near a step's end is covered most, as a
// line drawn smooth would cover it. A lone pixel unlike all around it (a thin line's corner) is
// softened by how far it stands from them.
const char* const SmoothFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uPicture;
uniform vec2 uTexel;
uniform vec4 uTint;
uniform float uContrast;
out vec4 outColor;
// Below these differences of brightness (absolute, and as a share of the brightest around) a pixel
// is no edge.
const float EdgeFloor = 0.04;
const float EdgeShare = 0.12;
// The edge is followed each way in strides that lengthen, so that a few looks reach far: an edge
// that goes on past the last is taken to end just beyond it.
const int Looks = 3;
const float Strides[Looks] = float[Looks](1.0, 3.0, 7.0);
const float Beyond = 8.0;
// How much a lone pixel is softened at most.
const float LoneShare = 0.6;

float Luma(vec3 c) {
    return dot(c, vec3(0.299, 0.587, 0.114));
}

// A pixel and its four neighbours, and whether it stands on an edge: its brightness apart from
// theirs by more than the floor and the share.
struct Around {
    vec3 m, n, s, e, w;
    float lm, ln, ls, le, lw, range;
    bool edge;
};

Around Look(ivec2 p) {
    Around a;
    ivec2 last = textureSize(uPicture, 0) - 1;
    a.m = texelFetch(uPicture, p, 0).rgb;
    a.n = texelFetch(uPicture, min(p + ivec2(0, 1), last), 0).rgb;
    a.s = texelFetch(uPicture, max(p - ivec2(0, 1), ivec2(0)), 0).rgb;
    a.e = texelFetch(uPicture, min(p + ivec2(1, 0), last), 0).rgb;
    a.w = texelFetch(uPicture, max(p - ivec2(1, 0), ivec2(0)), 0).rgb;
    a.lm = Luma(a.m);
    a.ln = Luma(a.n);
    a.ls = Luma(a.s);
    a.le = Luma(a.e);
    a.lw = Luma(a.w);
    float hi = max(max(max(a.ln, a.ls), max(a.le, a.lw)), a.lm);
    float lo = min(min(min(a.ln, a.ls), min(a.le, a.lw)), a.lm);
    a.range = hi - lo;
    a.edge = a.range >= max(EdgeFloor, hi * EdgeShare);
    return a;
}

// The tint and contrast of the main camera.
vec4 Finish(vec3 c) {
    c = c * uTint.rgb;
    c = (c - 0.5) * uContrast + 0.5;
    return vec4(clamp(c, 0.0, 1.0), 1.0);
}

#ifndef EDGE_MARKS
vec3 Smoothed(ivec2 p) {
    Around a = Look(p);
    if (!a.edge) return a.m;
    vec3 m = a.m, n = a.n, s = a.s, e = a.e, w = a.w;
    float lm = a.lm, ln = a.ln, ls = a.ls, le = a.le, lw = a.lw, range = a.range;
    // The edge runs along the rows when the pixels above and below differ more than those beside.
    bool rows = abs(ln + ls - 2.0 * lm) >= abs(le + lw - 2.0 * lm);
    float toA = rows ? ln : le, toB = rows ? ls : lw;
    bool aSide = abs(toA - lm) >= abs(toB - lm);
    ivec2 across = rows ? ivec2(0, aSide ? 1 : -1) : ivec2(aSide ? 1 : -1, 0);
    ivec2 along = rows ? ivec2(1, 0) : ivec2(0, 1);
    vec3 other = aSide ? (rows ? n : e) : (rows ? s : w);
    float lother = Luma(other);
    float middle = 0.5 * (lm + lother), step = abs(lother - lm);
    // Follow the pair of pixels on both sides of the edge until it no longer lies between them.
    vec2 seam = (vec2(p) + 0.5 + 0.5 * vec2(across)) * uTexel;
    float back = Beyond, ahead = Beyond;
    float endBack = middle, endAhead = middle;
    for (int i = 0; i < Looks; ++i) {
        float k = Strides[i];
        float lb = Luma(texture(uPicture, seam - k * vec2(along) * uTexel).rgb);
        if (back == Beyond && abs(lb - middle) >= 0.25 * step) { back = k; endBack = lb; }
        float la = Luma(texture(uPicture, seam + k * vec2(along) * uTexel).rgb);
        if (ahead == Beyond && abs(la - middle) >= 0.25 * step) { ahead = k; endAhead = la; }
        if (back < Beyond && ahead < Beyond) break;
    }
    // Near the end where the edge steps over this pixel, the other side covers part of it.
    bool nearBack = back < ahead;
    float end = nearBack ? endBack : endAhead;
    float nearest = min(back, ahead);
    bool steps = (end - middle) * (lother - middle) > 0.0 && back + ahead < 2.0 * Beyond;
    float covered = steps ? 0.5 - (nearest - 0.5) / (back + ahead - 1.0) : 0.0;
    // A pixel apart from all four neighbours is a thin line's corner or a lone dot.
    float lone = clamp(abs(0.25 * (ln + ls + le + lw) - lm) / range, 0.0, 1.0);
    lone = smoothstep(0.0, 1.0, lone);
    float share = max(clamp(covered, 0.0, 0.5), lone * lone * LoneShare * 0.5);
    return mix(m, other, share);
}

#endif

void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
#ifdef EDGE_MARKS
    // Every pixel goes in as it stands; an edge's depth is left far, so that the smoothing that
    // follows, drawn nearer with the depth test, shades the edges alone.
    Around a = Look(p);
    gl_FragDepth = a.edge ? 1.0 : 0.0;
    outColor = Finish(a.m);
#else
    outColor = Finish(Smoothed(p));
#endif
}
)";

// The hull test is the one SurfaceVertex uses, on squared length: a vector longer than 0.5 is hull
// and a zero one is surface, so small rounding in the stored vectors does not change the answer.
// The two tests have to agree, or outline triangles would show here as surface. Hull corners go
// outside the clip volume, as hidden ones do there. Bones, swimming, swaying, fattening and the
// day or night show are not applied, so a mesh is drawn in its stored pose under uModel, with the
// parts for day and for night both present.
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

// The corner colour goes out blended across the triangle with its alpha untouched; light, ground
// map, tint and material colour play no part, so whether alpha shows depends on the blending set
// for the draw. Medium precision is enough for colours from 0 to 1, and vColor may be highp in
// BareVertex and mediump here, since GLSL ES 3.00 does not ask the two sides of a varying to match
// in precision. It does ask that of uniforms: one declared in both stages needs the same precision
// in each, so a float uniform shared with BareVertex has to be marked highp here.
const char* const BareFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 outColor;
void main() {
    outColor = vColor;
}
)";

} // namespace mb::look_glsl
