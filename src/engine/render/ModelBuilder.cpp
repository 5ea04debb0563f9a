/*
 * Turns a model's XML into one Model: a single mesh with its bones, shadows, lights and marks.
 * Build finds the root element, fills the first Scope with variables and ink, and walks the
 * children; Walk expands repeats and mirrors and hands each copy to Place, Use or Shape. Scopes
 * are copied on the way down, so placement, style, variables and bone pass from parent to child
 * and never back. Shape gets a surface from the shapes functions, then colours, places and appends
 * it to vertex and index arrays that the whole walk shares.
 */
#include "engine/render/ModelBuilder.h"

#include "engine/core/Color.h"
#include "engine/core/Faults.h"
#include "engine/core/FieldCodec.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelShapes.h"
#include "engine/render/TileAtlas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>

namespace mb {
namespace {

// Includes deeper than this are taken for a loop.
constexpr int DeepestInclude = 24;
// Both the default and the least rounding: Shape raises a smaller round to this, and the shape
// functions then cap it by the size of the part.
constexpr float DefaultRound = 0.015f;
// Cell size for welding, in the shape's own units: x = 0.00012 and x = 0.00008 both round to cell
// 1 and count as one place.
constexpr float WeldStep = 1e-4f;
// Goes through Colour like any other token, so the palette can set the ink that models start with.
const char* const DefaultInk = "ink";
// Normals stay long enough to be turned back into a direction for the light.
constexpr float MinFat = 0.05f;
// tex="world" marks a surface for the picture its material lays over the world; the drawing
// program knows the mark by a uv of -2.
constexpr const char* WorldMapped = "world";
const Vec2 WorldMappedUv(-2, -2);
// sheet="name" frames="columns rows": the surface shows one frame of models/sheets/<name>.svg,
// laid on from the front; its uvs cover the whole picture, the material's scale one frame of it.
constexpr const char* SheetFolder = "models/sheets/";
const Vec4 WholePicture(0, 0, 1, 1);

// Attributes of `use` that place or style the include rather than pass it a variable.
bool IsPlacement(std::string_view name) {
    // Names in this list never reach the included model as variables; a new placing attribute of
    // use has to be added here too.
    static const char* const names[] = {"model", "pos", "rot", "scale", "mirror", "repeat", "step", "turn"};
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

std::vector<float> Floats(const std::string& text) {
    // Commas count as blanks, so "1,2,3" and "1 2 3" read the same.
    std::string spaced = text;
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    return codec::ParseFloats(spaced);
}

// "x y z", or one value for all three (or for x alone, where the others rest at rest).
Vec3 Vector(const std::string& text, Vec3 fallback, bool spreadOne) {
    std::vector<float> v = Floats(text);
    if (v.empty()) return fallback;
    if (v.size() == 1) return spreadOne ? Vec3(v[0]) : Vec3(v[0], 0, 0);
    // Two values are width and height: "0.2 0.1" gives (0.2, 0.1, 0.2), round about y.
    if (v.size() == 2) return {v[0], v[1], v[0]};
    return {v[0], v[1], v[2]};
}

std::vector<Vec2> Points2(const std::string& text) {
    std::vector<Vec2> out;
    // Commas part the points and blanks part the numbers: "0 0, 0.1 0.2" is two points. A part
    // with fewer than two numbers is left out without a fault, so callers check how many points
    // remain.
    for (std::string_view part : codec::SplitList(text, ',')) {
        std::vector<float> v = Floats(std::string(part));
        if (v.size() >= 2) out.push_back({v[0], v[1]});
    }
    return out;
}

std::vector<Vec3> Points3(const std::string& text) {
    std::vector<Vec3> out;
    for (std::string_view part : codec::SplitList(text, ',')) {
        std::vector<float> v = Floats(std::string(part));
        if (v.size() >= 3) out.push_back({v[0], v[1], v[2]});
    }
    return out;
}

Mat4 Placement(Vec3 pos, Vec3 rot, Vec3 scale) {
    // Read from the right: scale first, then turn, then move, so pos is not affected by the
    // element's own rot or scale.
    return glm::translate(Mat4(1), pos) * glm::mat4_cast(math::Euler(rot)) * glm::scale(Mat4(1), scale);
}

// Welds corners at one place so that the outline hull grows along one normal there.
std::vector<Vec3> WeldedNormals(const ShapeSurface& s) {
    // A corner's cell on the WeldStep grid. Corners are matched by cell rather than by float
    // equality, since neighbouring faces may compute the same place with small differences.
    struct Key {
        int x, y, z;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& k) const {
            // The unsigned casts let negative cells multiply with wraparound instead of signed
            // overflow.
            return size_t(uint32_t(k.x) * 73856093u ^ uint32_t(k.y) * 19349663u ^ uint32_t(k.z) * 83492791u);
        }
    };
    std::unordered_map<Key, Vec3, Hash> sums;
    auto key = [](Vec3 p) {
        return Key{int(std::lround(p.x / WeldStep)), int(std::lround(p.y / WeldStep)),
                   int(std::lround(p.z / WeldStep))};
    };
    // First pass: add up the normals of all corners in a cell. The second pass can then give each
    // of those corners the same direction.
    for (size_t k = 0; k < s.positions.size(); ++k)
        sums[key(s.positions[k])] += s.normals[k];
    std::vector<Vec3> out(s.positions.size());
    for (size_t k = 0; k < s.positions.size(); ++k) {
        Vec3 sum = sums[key(s.positions[k])];
        // Normals that cancel out, as on the two sides of a thin sheet, leave no direction to
        // normalize; such a corner keeps its own normal.
        out[k] = glm::dot(sum, sum) > 1e-12f ? glm::normalize(sum) : s.normals[k];
    }
    return out;
}

} // namespace

// Look inherited through groups and includes. Shape writes it into every vertex, so parts of
// different style can share one mesh.
struct ModelBuilder::Style {
    Vec4 ink{0, 0, 0, 1};
    float line = 1;
    float flat = 0;
    float glow = 0;
    // The share of a fat body's swelling this part takes (the length of its stored normals).
    float fat = 1;
    ShowAt show = ShowAt::Always;
};

// What an element inherits. place maps its space to the model's space, and bone is the index in
// the model's bones plus one, with 0 for no bone.
struct ModelBuilder::Scope {
    Mat4 place{1};
    Style style;
    Models::Variables variables;
    int bone = 0;
};

ModelBuilder::ModelBuilder(Source& source, float quality) : source_(source), quality_(quality) {}

void ModelBuilder::Fault(pugi::xml_node node, const std::string& reason) {
    Faults::Report("model", source_.Where(node), reason);
}

// The attribute's text with every $variable replaced; an unknown variable is a fault.
std::string ModelBuilder::Attribute(pugi::xml_node node, const char* name, const Scope& scope) {
    // A missing attribute reads as an empty string, which callers take as "use the fallback".
    std::string text = node.attribute(name).value();
    std::string out;
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '$') {
            out += text[k];
            continue;
        }
        size_t end = k + 1;
        // A name runs over letters, digits and underscores, so in "$w-tall" the variable is w and
        // "-tall" stays as text.
        while (end < text.size() && (std::isalnum(uint8_t(text[end])) || text[end] == '_'))
            ++end;
        std::string variable = text.substr(k + 1, end - k - 1);
        // Replaced text is not scanned again: a $ inside a variable's value stays as it is. With w
        // = 0.2, "$w 0.1 $w" becomes "0.2 0.1 0.2"; an unknown name adds nothing.
        auto it = scope.variables.find(variable);
        if (it == scope.variables.end())
            Fault(node, "unknown variable $" + variable);
        else
            out += it->second;
        // The loop's own ++k then lands on the first character after the name.
        k = end - 1;
    }
    return out;
}

bool ModelBuilder::Colour(const std::string& token, Vec4& out, pugi::xml_node node) {
    // The palette comes before HTML colours, so a palette entry can redefine a standard name. Its
    // value must itself be an HTML colour, as it is not looked up a second time.
    const std::string* named = source_.PaletteColour(token);
    auto parsed = Color::ParseHtml(named ? *named : token);
    if (!parsed) {
        Fault(node, "unknown colour '" + token + "'");
        // out is untouched on failure, so a bad ink leaves the inherited one in force.
        return false;
    }
    out = Vec4(parsed->r, parsed->g, parsed->b, parsed->a);
    return true;
}

void ModelBuilder::Walk(pugi::xml_node node, const Scope& scope) {
    // Comments and text between elements are passed over here.
    if (node.type() != pugi::node_element) return;
    std::string_view kind = node.name();
    // Copies: a ring round y, or a row by step and turn; and a mirrored twin across x.
    int copies = std::max(1, node.attribute("repeat").as_int(1));
    Vec3 step = Vector(Attribute(node, "step", scope), Vec3(0), false);
    Vec3 turn = Vector(Attribute(node, "turn", scope), Vec3(0), false);
    // Either step or turn switches from the ring to the row. A ring of four stands at 0, 90, 180
    // and 270 degrees.
    bool ring = copies > 1 && !node.attribute("step") && !node.attribute("turn");
    bool mirror = Attribute(node, "mirror", scope) == "1";
    for (int side = 0; side < (mirror ? 2 : 1); ++side)
        for (int k = 0; k < copies; ++k) {
            // The copy's transform goes outside the element's own pos, which Place, Use or Shape
            // applies later. That is why a part with pos="0.3 0 0" circles the parent's y axis
            // instead of spinning on the spot.
            Mat4 copy = ring ? glm::mat4_cast(math::Euler(Vec3(0, 360.0f * float(k) / float(copies), 0)))
                             : glm::translate(Mat4(1), step * float(k)) *
                                   glm::mat4_cast(math::Euler(turn * float(k)));
            Scope inner = scope;
            Mat4 across = side ? glm::scale(Mat4(1), Vec3(-1, 1, 1)) : Mat4(1);
            // The mirror lies outside the copy, so the twin is the whole ring or row reflected in
            // the parent's x = 0 plane, not each copy reflected about itself.
            inner.place = scope.place * across * copy;
            if (kind == "g")
                Place(node, inner);
            else if (kind == "use")
                Use(node, inner);
            else
                Shape(node, inner);
        }
}

void ModelBuilder::WalkChildren(pugi::xml_node node, const Scope& scope) {
    for (pugi::xml_node child : node.children())
        Walk(child, scope);
}

// A group's own pose and style, and the bone it starts.
void ModelBuilder::Place(pugi::xml_node node, const Scope& given) {
    Scope scope = given;
    Vec3 pos = Vector(Attribute(node, "pos", scope), Vec3(0), false);
    Vec3 rot = Vector(Attribute(node, "rot", scope), Vec3(0), false);
    Vec3 scale = Vector(Attribute(node, "scale", scope), Vec3(1), true);
    scope.place = given.place * Placement(pos, rot, scale);
    if (node.attribute("ink")) Colour(Attribute(node, "ink", scope), scope.style.ink, node);
    // The leading 0 makes an empty value read as 0, where stof would throw on an empty string, and
    // turns ".5" into "0.5". Reading stops at a minus sign, so a negative value also gives 0.
    if (node.attribute("line")) scope.style.line = std::stof("0" + Attribute(node, "line", scope));
    if (node.attribute("flat")) scope.style.flat = std::stof("0" + Attribute(node, "flat", scope));
    if (node.attribute("glow")) scope.style.glow = std::stof("0" + Attribute(node, "glow", scope));
    if (node.attribute("fat")) scope.style.fat = std::stof("0" + Attribute(node, "fat", scope));
    // Without the attribute the inherited setting stays; "1" means night and any other value means
    // day.
    if (node.attribute("night"))
        scope.style.show = Attribute(node, "night", scope) == "1" ? ShowAt::Night : ShowAt::Day;
    if (node.attribute("bone")) {
        // Parents are stored before their children. Outside any bone given.bone is 0, so the
        // parent is -1; under the first bone it is 1, giving parent index 0. The stored matrix is
        // in model space, not relative to the parent bone. A repeated or mirrored group adds a
        // bone for each copy, under one name.
        model_->bones.push_back({Attribute(node, "bone", scope), given.bone - 1, scope.place});
        scope.bone = int(model_->bones.size());
    }
    WalkChildren(node, scope);
}

void ModelBuilder::Use(pugi::xml_node node, const Scope& given) {
    std::string name = Attribute(node, "model", given);
    // An empty name, for example from a variable set to nothing, includes nothing and is no fault.
    if (name.empty()) return;
    // depth_ counts the includes now open. Without this stop a model that includes itself would
    // recurse until the stack ran out.
    if (depth_ >= DeepestInclude) {
        Fault(node, "includes nest too deep (a model includes itself?)");
        return;
    }
    pugi::xml_node model = source_.Find(name);
    if (!model) {
        Fault(node, "missing model '" + name + "'");
        return;
    }
    // Everything on the use element reads in the caller's scope.
    Scope scope = given;
    Vec3 pos = Vector(Attribute(node, "pos", given), Vec3(0), false);
    Vec3 rot = Vector(Attribute(node, "rot", given), Vec3(0), false);
    Vec3 scale = Vector(Attribute(node, "scale", given), Vec3(1), true);
    scope.place = given.place * Placement(pos, rot, scale);
    // Of the style attributes only ink, line and flat act on the include itself. They are also
    // passed on as variables, like every other attribute outside the placement list.
    if (node.attribute("ink")) Colour(Attribute(node, "ink", given), scope.style.ink, node);
    if (node.attribute("line")) scope.style.line = std::stof("0" + Attribute(node, "line", given));
    if (node.attribute("flat")) scope.style.flat = std::stof("0" + Attribute(node, "flat", given));
    Models::Variables passed;
    for (pugi::xml_attribute a : node.attributes())
        if (!IsPlacement(a.name())) passed[a.name()] = Attribute(node, a.name(), given);
    // The included model's own defaults, then what this use gives it.
    for (pugi::xml_attribute a : model.attributes())
        if (std::string_view(a.name()) != "name") scope.variables[a.name()] = a.value();
    for (auto& [key, value] : passed)
        scope.variables[key] = value;
    ++depth_;
    // The model's own ink replaces the inherited one but gives way to ink on the use.
    if (model.attribute("ink") && !node.attribute("ink"))
        Colour(model.attribute("ink").value(), scope.style.ink, model);
    WalkChildren(model, scope);
    --depth_;
}

void ModelBuilder::Shape(pugi::xml_node node, const Scope& given) {
    std::string_view kind = node.name();
    Scope scope = given;
    auto number = [&](const char* name, float fallback) {
        // Only the first number counts; a missing, empty or unreadable attribute takes the
        // fallback.
        std::vector<float> v = Floats(Attribute(node, name, scope));
        return v.empty() ? fallback : v[0];
    };
    Vec3 pos = Vector(Attribute(node, "pos", scope), Vec3(0), false);
    // Shadows, lights and marks add no vertices: each stores its data in the model and returns
    // before the mesh work below.
    if (kind == "shadow") {
        Vec3 r = Vector(Attribute(node, "r", scope), Vec3(0.2f), true);
        float alpha = number("a", 1);
        // A variable can switch the shadow off by setting a to 0.
        if (alpha <= 0) return;
        Vec3 at = Vec3(scope.place * Vec4(pos, 1));
        // The length of a matrix column is the scale along that axis. Using the length drops the
        // minus sign of a mirror, so a mirrored shadow keeps a positive size.
        float sx = glm::length(Vec3(scope.place[0])), sz = glm::length(Vec3(scope.place[2]));
        model_->shadows.push_back({at, Vec2(r.x * sx, r.z * sz), alpha});
        return;
    }
    if (kind == "light") {
        // A light has one radius, so the x scale stands for all three axes.
        float scale = glm::length(Vec3(scope.place[0]));
        model_->lights.push_back({Vec3(scope.place * Vec4(pos, 1)), number("r", 1.25f) * scale,
                                  number("a", 1), number("halo", 0), number("soft", 0) > 0});
        return;
    }
    if (kind == "mark") {
        model_->marks.push_back({Attribute(node, "id", scope), Vec3(scope.place * Vec4(pos, 1))});
        return;
    }
    if (kind == "palette") return;
    Scallop scallop{number("lobes", 0), number("amp", 0), number("droop", 0)};
    float round = std::max(DefaultRound, number("round", DefaultRound));
    ShapeSurface surface;
    if (kind == "ball") {
        Vec3 r = Vector(Attribute(node, "r", scope), Vec3(0.05f), true);
        surface = shapes::Ball(r, number("sq", 1), number("pear", 0), scallop, quality_);
    } else if (kind == "box") {
        surface = shapes::Box(Vector(Attribute(node, "size", scope), Vec3(0.1f), true), round, quality_);
    } else if (kind == "cyl") {
        float r = number("r", 0.05f), h = number("h", 0.05f);
        // Without r2 the sides are straight; with it the top takes another radius.
        float r2 = node.attribute("r2") ? number("r2", r) : r;
        // The profile starts on the axis, goes out along the bottom and up the side. The last
        // point, back on the axis, closes the top; a cone with r2 near 0 already ends there and
        // needs none.
        std::vector<Vec2> profile = {{0, 0}, {r, 0}};
        profile.push_back({r2, h});
        if (r2 > 1e-4f) profile.push_back({0, h});
        // At most 0.45 of the height, so the bottom and top rounding fit on one side: with h =
        // 0.02 the default 0.015 becomes 0.009.
        surface = shapes::Lathe(profile, std::min(round, h * 0.45f), scallop, quality_);
    } else if (kind == "torus") {
        surface = shapes::Torus(number("r", 0.1f), number("t", 0.02f), quality_);
    } else if (kind == "lathe") {
        std::vector<Vec2> profile = Points2(Attribute(node, "pts", scope));
        // Returning here, before anything is appended, drops this shape alone; the rest of the
        // model is still built.
        if (profile.size() < 2) return Fault(node, "a lathe needs two points or more");
        surface = shapes::Lathe(profile, round, scallop, quality_);
    } else if (kind == "tube") {
        std::vector<Vec3> points = Points3(Attribute(node, "pts", scope));
        std::vector<float> radii = Floats(Attribute(node, "r", scope));
        if (points.empty()) return Fault(node, "a tube needs points");
        if (radii.empty()) radii = {0.02f};
        surface = shapes::Tube(points, radii, quality_);
    } else if (kind == "slab") {
        std::vector<Vec2> outline = Points2(Attribute(node, "pts", scope));
        if (outline.size() < 3) return Fault(node, "a slab needs three points or more");
        surface = shapes::Slab(outline, number("d", 0.02f), round, quality_);
    } else {
        return Fault(node, "unknown shape '" + std::string(kind) + "'");
    }

    // Style of this shape over its group's.
    Style style = scope.style;
    if (node.attribute("ink")) Colour(Attribute(node, "ink", scope), style.ink, node);
    if (node.attribute("line")) style.line = number("line", 1);
    if (node.attribute("flat")) style.flat = number("flat", 0);
    if (node.attribute("glow")) style.glow = number("glow", 0);
    if (node.attribute("night"))
        style.show = Attribute(node, "night", scope) == "1" ? ShowAt::Night : ShowAt::Day;

    // Colours bottom to top, or a tile laid on from the front (and another from the back).
    std::vector<Vec4> colours;
    std::string col = Attribute(node, "col", scope);
    for (std::string_view token : codec::SplitList(col, ' ')) {
        Vec4 c;
        // An unknown colour has been reported by Colour and is left out; if none remains the shape
        // is white.
        if (!token.empty() && Colour(std::string(token), c, node)) colours.push_back(c);
    }
    if (colours.empty()) colours.push_back(Vec4(1));
    std::string tex = Attribute(node, "tex", scope), face = Attribute(node, "face", scope);
    std::string back = Attribute(node, "back", scope);
    const std::string sheet = Attribute(node, "sheet", scope);
    // A refused sheet drops the whole shape, before any vertex is appended.
    if (!sheet.empty() && !Sheet(node, sheet, Attribute(node, "frames", scope))) return;
    // "world": the surface shows the picture its material lays over the world (the ground).
    const bool worldMapped = tex == WorldMapped;
    // A rectangle as (left u, first v, right u, last v). An x of -1 means no tile, and the vertex
    // loop tests for that. A sheet wins over tex; with a face the tile's name is both joined, such
    // as "fur+smile".
    Vec4 front = !sheet.empty()               ? WholePicture
                 : tex.empty() || worldMapped ? Vec4(-1)
                                              : TileAtlas::Place(face.empty() ? tex : tex + "+" + face);
    Vec4 behind = back.empty() ? front : TileAtlas::Place(back);

    Vec3 lo(1e9f), hi(-1e9f);
    for (Vec3 p : surface.positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // A flat shape has no extent on one axis; the floor avoids dividing by zero when the shares
    // are worked out.
    Vec3 extent = glm::max(hi - lo, Vec3(1e-6f));
    Vec3 scale = Vector(Attribute(node, "scale", scope), Vec3(1), true);
    Vec3 rot = Vector(Attribute(node, "rot", scope), Vec3(0), false);
    Mat4 place = scope.place * Placement(pos, rot, scale);
    // The inverse transpose keeps normals at right angles to the surface under uneven scale. For a
    // box stretched along x, the plain matrix would tilt the normals of its slanted rims the wrong
    // way.
    glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(place)));
    // A negative determinant means an odd number of mirrors on the way here. Placing the shape
    // then reverses the winding of its triangles.
    bool inside_out = glm::determinant(glm::mat3(place)) < 0;
    std::vector<Vec3> welded = WeldedNormals(surface);

    // The surface counts its corners from 0; base shifts them to where this shape starts in the
    // shared array.
    auto base = uint32_t(vertices_.size());
    size_t count = surface.positions.size();
    for (size_t k = 0; k < count; ++k) {
        Vec3 p = surface.positions[k];
        // Where the corner lies in the shape's own box, 0 to 1 on each axis. It is taken before
        // placement, so gradients and tiles turn with the part.
        Vec3 share = (p - lo) / extent;
        Vertex v;
        v.position = Vec3(place * Vec4(p, 1));
        // The shader swells a fat body along the stored normal, so its length is the part's share.
        v.normal = glm::normalize(turn * surface.normals[k]) * std::max(MinFat, style.fat);
        // The first two colours blend by height: a corner a quarter of the way up gets three
        // quarters of the first and one quarter of the second.
        v.color = colours.size() > 1 ? glm::mix(colours[0], colours[1], share.y) : colours[0];
        // The ink's alpha is not kept; the fourth number holds the line width instead.
        v.ink = Vec4(Vec3(style.ink), style.line);
        // Bone 0 means none here as well, so the number is one more than the index in the model's
        // bones.
        v.params = Vec4(style.flat, style.glow, float(int(style.show)), float(scope.bone));
        if (worldMapped) v.uv = WorldMappedUv;
        if (front.x >= 0) {
            // Each corner picks its side by its own z before placement, so turning the part does
            // not swap front and back.
            bool fromBehind = p.z < 0 && !back.empty();
            Vec4 tile = fromBehind ? behind : front;
            // Seen from the front, the model's +x is on the viewer's left.
            float u = fromBehind ? share.x : 1 - share.x;
            v.uv = Vec2(glm::mix(tile.x, tile.z, u), glm::mix(tile.y, tile.w, share.y));
        }
        vertices_.push_back(v);
    }
    // The hull: a second copy that carries the welded normals.
    bool outlined = style.line > 0;
    if (outlined)
        for (size_t k = 0; k < count; ++k) {
            // Copied to a local first, because push_back may move the array and leave a reference
            // into it dangling.
            Vertex v = vertices_[base + k];
            v.hull = glm::normalize(turn * welded[k]);
            vertices_.push_back(v);
        }
    // Turn every triangle to face the way its corners' normals point; drop the ones with no area.
    for (size_t t = 0; t + 2 < surface.indices.size(); t += 3) {
        uint32_t a = surface.indices[t], b = surface.indices[t + 1], c = surface.indices[t + 2];
        Vec3 pa = surface.positions[a], pb = surface.positions[b], pc = surface.positions[c];
        Vec3 g = glm::cross(pb - pa, pc - pa);
        // Triangles at a pole, where a whole row of corners meets in one point, have no area and
        // no facing. Their vertices stay, so the indices of the others hold.
        if (glm::dot(g, g) < 1e-16f) continue;
        Vec3 n = surface.normals[a] + surface.normals[b] + surface.normals[c];
        // g is the facing by winding and n the facing by normals, both before placement. If they
        // disagree the triangle is flipped; under a mirror the rule is reversed, since placement
        // will turn the winding over once more.
        bool flip = (glm::dot(g, n) < 0) != inside_out;
        if (flip) std::swap(b, c);
        indices_.insert(indices_.end(), {base + a, base + b, base + c});
        if (outlined) {
            // The hull's copies follow directly after the shape's own count vertices, in the same
            // order.
            auto hull = base + uint32_t(count);
            // Wound the other way from the surface, so the hull faces inward.
            indices_.insert(indices_.end(), {hull + a, hull + c, hull + b});
        }
    }
}

bool ModelBuilder::Sheet(pugi::xml_node node, const std::string& name, const std::string& frames) {
    std::vector<float> grid = Floats(frames);
    // Exactly two numbers, each 1 or more, which also keeps the divisions below away from zero.
    if (grid.size() != 2 || grid[0] < 1 || grid[1] < 1) {
        Fault(node, "a sheet needs frames=\"columns rows\"");
        return false;
    }
    const std::string file = SheetFolder + name + ".svg";
    // One material carries one picture: the whole model shows frames of the same sheet.
    if (!model_->sheet.empty() && model_->sheet != file) {
        Fault(node, "a model shows frames of one sheet only");
        return false;
    }
    model_->sheet = file;
    // The part of the picture one frame covers: frames="8 2" gives (0.125, 0.5).
    model_->frameShare = {1 / grid[0], 1 / grid[1]};
    return true;
}

std::shared_ptr<Model> ModelBuilder::Build(const std::string& name, const Models::Variables& variables) {
    // The walk writes into members, so a builder makes one model at a time; each Build starts with
    // a new Model and empty arrays.
    model_ = std::make_shared<Model>();
    model_->name = name;
    vertices_.clear();
    indices_.clear();
    pugi::xml_node root = source_.Find(name);
    if (!root) {
        Faults::Report("model", "models/" + name, "missing model");
        return nullptr;
    }
    Scope scope;
    Colour(DefaultInk, scope.style.ink, root);
    for (pugi::xml_attribute a : root.attributes())
        if (std::string_view(a.name()) != "name") scope.variables[a.name()] = a.value();
    // The caller's values go in after the root's own attributes and so replace those defaults.
    for (const auto& [key, value] : variables)
        scope.variables[key] = value;
    if (root.attribute("ink")) Colour(root.attribute("ink").value(), scope.style.ink, root);
    // Only the children are walked: the root's attributes serve as variables and ink, and do not
    // place the model.
    WalkChildren(root, scope);
    auto mesh = std::make_shared<Mesh>();
    mesh->Vertices() = std::move(vertices_);
    mesh->Indices() = std::move(indices_);
    mesh->Changed();
    mesh->Settle();
    model_->mesh = mesh;
    return model_;
}

} // namespace mb
