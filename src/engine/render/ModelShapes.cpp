/*
 * Makes the surfaces of the basic shapes as positions, normals and triangle indices. Ball, Lathe,
 * Torus and Tube lay out a Grid of rings and let AppendGrid work out normals and triangles, with
 * Torus then replacing the normals; Box and Slab write their corners directly. The shapes that
 * round corners or cut runs call SetQuality first, since it sets the file's shared step sizes.
 * Triangles are not wound to match the normals here; ModelBuilder::Shape does that from the
 * normals, so those must point outward.
 */
#include "engine/render/ModelShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace mb::shapes {
namespace {

// The fewest corners in a ring, so that very thin parts still have some body.
constexpr int MinimumAround = 6;
constexpr int MinimumRows = 4;
constexpr int CornerSteps = 3;
// Longer straight runs are cut so that light and outline bend smoothly along them; finer at higher
// quality.
constexpr float LongestRunAtQualityOne = 0.12f;
// Shared by all shapes and rewritten by SetQuality at each start. RoundCorners has no quality of
// its own and uses whatever cornerSteps the last call left.
float longestRun = LongestRunAtQualityOne;
int cornerSteps = CornerSteps;

// Close-ups round their corners in more steps than the stage does.
void SetQuality(float quality) {
    // Quality 0.5 allows runs of 0.24, quality 2 runs of 0.06; the floor of 0.1 keeps a zero
    // quality from dividing by zero.
    longestRun = LongestRunAtQualityOne / std::max(quality, 0.1f);
    cornerSteps = quality < 0.8f ? 1 : quality < 1.5f ? 2 : CornerSteps;
}
// Compared with squared lengths, so it stands for a length of 1e-5.
constexpr float Degenerate = 1e-10f;

// A grid of corners, wrapped round in i; rows j run along. Normals come from the neighbours and
// are turned to face away from each row's centre.
struct Grid {
    int around = 0, rows = 0;
    std::vector<Vec3> points;
    std::vector<Vec3> centres;
    // i may be -1 or around, as the neighbour lookups need, and wraps; j does not wrap and must be
    // a valid row.
    Vec3& At(int i, int j) { return points[size_t(j) * size_t(around) + size_t((i + around) % around)]; }
};

Vec3 NeighbourNormal(Grid& g, int i, int j) {
    // The first and last row have a neighbour on one side only and use themselves for the other.
    int jp = std::min(j + 1, g.rows - 1), jm = std::max(j - 1, 0);
    Vec3 du = g.At(i + 1, j) - g.At(i - 1, j);
    Vec3 dv = g.At(i, jp) - g.At(i, jm);
    Vec3 n = glm::cross(du, dv);
    if (glm::dot(n, n) > Degenerate) return glm::normalize(n);
    // At a pole every corner of the row meets: face straight out from the centre.
    Vec3 out = g.At(i, j) - g.centres[size_t(j)];
    if (glm::dot(out, out) > Degenerate) return glm::normalize(out);
    // At the tip of a tube's cap the row's centre is the corner itself, so the direction comes
    // from the middle row's centre. The tiny push along y avoids normalizing a zero vector.
    return glm::normalize(g.At(i, j) - g.centres[size_t(g.rows / 2)] + Vec3(0, 1e-6f, 0));
}

void AppendGrid(Grid& g, ShapeSurface& out) {
    auto base = uint32_t(out.positions.size());
    std::vector<Vec3> normals(g.points.size());
    float facing = 0;
    for (int j = 0; j < g.rows; ++j)
        for (int i = 0; i < g.around; ++i) {
            Vec3 n = NeighbourNormal(g, i, j);
            normals[size_t(j) * size_t(g.around) + size_t(i)] = n;
            // The whole grid votes: cross products all lean the same way round, so one sum tells
            // whether they point in or out. A few corners that face their centre, as in a dent, do
            // not flip on their own.
            facing += glm::dot(n, g.At(i, j) - g.centres[size_t(j)]);
        }
    for (Vec3& n : normals)
        if (facing < 0) n = -n;
    out.positions.insert(out.positions.end(), g.points.begin(), g.points.end());
    out.normals.insert(out.normals.end(), normals.begin(), normals.end());
    auto index = [&](int i, int j) { return base + uint32_t(j * g.around + (i + g.around) % g.around); };
    // Corners wrap round within a row, but the last row is not joined to the first; a shape that
    // closes that way has to repeat its first row.
    for (int j = 0; j + 1 < g.rows; ++j)
        for (int i = 0; i < g.around; ++i) {
            uint32_t a = index(i, j), b = index(i + 1, j), c = index(i + 1, j + 1), d = index(i, j + 1);
            out.indices.insert(out.indices.end(), {a, b, c, a, c, d});
        }
}

float ScallopWave(float angle, const Scallop& s) {
    if (s.lobes <= 0) return 0;
    // Runs from -0.6 in the notches to 0.4 on the lobes. The half angle under the absolute value
    // gives one hump per lobe: 5 lobes make 5 humps in a full turn. With amp 0.1 the radius varies
    // from 0.94 to 1.04 of its size.
    return std::abs(std::sin(angle * s.lobes * 0.5f)) - 0.6f;
}

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    // The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend. That is
    // why a tube goes through its given points.
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

Vec3 AnyPerpendicular(Vec3 v) {
    // The helper axis must not be near parallel to v, or the cross product would vanish; a steep v
    // takes x instead of y.
    Vec3 other = std::abs(v.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    return glm::normalize(glm::cross(v, other));
}

} // namespace

int SegmentsAround(float radius, float quality) {
    // Grows with the root of the radius, so large parts do not cost too much: at quality 1, radius
    // 0.25 gives 17 corners, while 0.01 would give 3 and is raised to 6.
    return std::max(MinimumAround, int(std::lround(34.0f * quality * std::sqrt(std::max(radius, 0.0f)))));
}

std::vector<Vec2> RoundCorners(const std::vector<Vec2>& points, float radius, bool closed) {
    size_t n = points.size();
    // Two points make a single run with no corner to round.
    if (n < 3 || radius <= 0) return points;
    std::vector<Vec2> out;
    for (size_t k = 0; k < n; ++k) {
        // An open line keeps its end points exactly, so a lathe profile that starts on the axis
        // stays closed there.
        bool end = !closed && (k == 0 || k == n - 1);
        if (end) {
            out.push_back(points[k]);
            continue;
        }
        Vec2 p = points[k], prev = points[(k + n - 1) % n], next = points[(k + 1) % n];
        float toPrev = glm::length(prev - p), toNext = glm::length(next - p);
        if (toPrev < 1e-6f || toNext < 1e-6f) continue;
        // Taking at most 0.45 of each side leaves a gap between the cuts of two neighbouring
        // corners, so they cannot cross on a short side.
        float cut = std::min({radius, 0.45f * toPrev, 0.45f * toNext});
        Vec2 a = p + (prev - p) / toPrev * cut, b = p + (next - p) / toNext * cut;
        // A quadratic curve from a to b that leans toward the corner p. One step gives just a and
        // b, a plain bevel; three steps give four points.
        for (int s = 0; s <= cornerSteps; ++s) {
            float t = float(s) / float(cornerSteps);
            out.push_back((1 - t) * (1 - t) * a + 2 * (1 - t) * t * p + t * t * b);
        }
    }
    return out;
}

ShapeSurface Ball(Vec3 r, float sq, float pear, Scallop scallop, float quality) {
    SetQuality(quality);
    Grid g;
    g.around = SegmentsAround(std::max(r.x, r.z), quality);
    g.rows = std::max(MinimumRows, g.around / 2) + 1;
    float exponent = sq > 0 ? sq : 1;
    // Raises the size and puts the sign back, since pow of a negative number to a fraction is not
    // a number. An exponent below 1 pushes the ball toward a box: 0.5 to the power 0.5 is 0.71.
    auto power = [&](float c) { return std::copysign(std::pow(std::abs(c), exponent), c); };
    for (int j = 0; j < g.rows; ++j) {
        float lat = -math::Pi / 2 + math::Pi * float(j) / float(g.rows - 1);
        g.centres.push_back(Vec3(0));
        for (int i = 0; i < g.around; ++i) {
            float lon = 2 * math::Pi * float(i) / float(g.around);
            Vec3 unit(power(std::cos(lat) * std::cos(lon)), power(std::sin(lat)),
                      power(std::cos(lat) * std::sin(lon)));
            // Only the lower half widens. The sine is 0 at the equator and at the bottom pole and
            // 1 halfway, where the width is 1 + pear.
            float widen = unit.y < 0 ? 1 + pear * std::sin(-unit.y * math::Pi) : 1;
            float w = ScallopWave(lon, scallop);
            float grow = widen * (1 + scallop.amp * w);
            Vec3 p(unit.x * r.x * grow, unit.y * r.y, unit.z * r.z * grow);
            float share = std::sqrt(unit.x * unit.x + unit.z * unit.z);
            // The cube keeps the droop near the widest part and off the poles. Lobes, where w is
            // positive, hang down; notches rise.
            p.y -= scallop.droop * w * share * share * share;
            g.points.push_back(p);
        }
    }
    ShapeSurface out;
    AppendGrid(g, out);
    return out;
}

ShapeSurface Lathe(std::vector<Vec2> profile, float round, Scallop scallop, float quality) {
    // Open rounding: the ends on the axis stay where they are.
    SetQuality(quality);
    // Straight runs keep one normal along their length, so they need no cutting.
    profile = RoundCorners(profile, round, false);
    float largest = 0, low = 1e9f, high = -1e9f;
    for (Vec2 p : profile) {
        largest = std::max(largest, p.x);
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    Grid g;
    // Lobes need more corners to show as curves, so the ring gets twice as many.
    g.around = SegmentsAround(largest, quality) * (scallop.lobes > 0 ? 2 : 1);
    g.rows = int(profile.size());
    // One centre for all rows, halfway up, so that the flat bottom and top also have a direction
    // that counts as outward.
    Vec3 middle(0, (low + high) * 0.5f, 0);
    for (Vec2 p : profile) {
        g.centres.push_back(middle);
        for (int i = 0; i < g.around; ++i) {
            float angle = 2 * math::Pi * float(i) / float(g.around);
            float w = ScallopWave(angle, scallop);
            float radius = p.x * (1 + scallop.amp * w);
            // A profile lying wholly on the axis has no width; 0 avoids the division.
            float share = largest > 0 ? p.x / largest : 0;
            float y = p.y - scallop.droop * w * share * share * share;
            g.points.push_back(Vec3(radius * std::cos(angle), y, radius * std::sin(angle)));
        }
    }
    ShapeSurface out;
    AppendGrid(g, out);
    return out;
}

ShapeSurface Torus(float radius, float thickness, float quality) {
    Grid g;
    g.around = SegmentsAround(radius, quality) + 2;
    int tubeAround = std::max(MinimumRows, SegmentsAround(thickness, quality));
    // Rows go round the tube and close on the first again.
    g.rows = tubeAround + 1;
    for (int j = 0; j < g.rows; ++j) {
        float phi = 2 * math::Pi * float(j) / float(tubeAround);
        for (int i = 0; i < g.around; ++i) {
            float angle = 2 * math::Pi * float(i) / float(g.around);
            float ring = radius + thickness * std::cos(phi);
            g.points.push_back(
                Vec3(ring * std::cos(angle), thickness * std::sin(phi), ring * std::sin(angle)));
        }
        g.centres.push_back(Vec3(0));
    }
    ShapeSurface out;
    AppendGrid(g, out);
    // Each corner faces away from the ring's core, not from the middle of the torus.
    for (size_t k = 0; k < out.positions.size(); ++k) {
        Vec3 p = out.positions[k];
        // The nearest point of the circle that runs through the middle of the tube. This
        // overwrites the normals from AppendGrid, which measured outward from the torus's middle
        // and would be wrong on the inner side.
        Vec3 core = glm::length(Vec2(p.x, p.z)) > 0 ? glm::normalize(Vec3(p.x, 0, p.z)) * radius : Vec3(0);
        out.normals[k] = glm::normalize(p - core);
    }
    return out;
}

ShapeSurface Tube(const std::vector<Vec3>& given, const std::vector<float>& radii, float quality) {
    SetQuality(quality);
    // Needs at least one point and one radius; ModelBuilder::Shape reports a missing point and
    // fills in a radius.
    std::vector<Vec3> points = given;
    // A single point becomes a tiny stub, which with its two round caps looks like a ball.
    if (points.size() == 1) points.push_back(points[0] + Vec3(0, 1e-3f, 0));
    // The spline through the points, sampled evenly enough to bend smoothly.
    std::vector<Vec3> path;
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        // The end points stand in for the neighbours they lack.
        Vec3 p0 = points[k == 0 ? 0 : k - 1], p1 = points[k], p2 = points[k + 1];
        Vec3 p3 = points[std::min(k + 2, points.size() - 1)];
        // A run of 0.3 at quality 1 gives 2 steps from its length; with three or more points the
        // next line raises that to 3, so short bends curve as well.
        int steps = std::max(1, int(glm::length(p2 - p1) / longestRun));
        if (points.size() > 2) steps = std::max(steps, 2 + int(quality));
        // Stops short of p2, which the next run starts with; otherwise every given point would
        // appear twice. The last point is added after the loop.
        for (int s = 0; s < steps; ++s)
            path.push_back(CatmullRom(p0, p1, p2, p3, float(s) / float(steps)));
    }
    path.push_back(points.back());
    std::vector<float> along(path.size(), 0);
    for (size_t k = 1; k < path.size(); ++k)
        along[k] = along[k - 1] + glm::length(path[k] - path[k - 1]);
    float total = std::max(along.back(), 1e-6f);
    auto radiusAt = [&](float share) {
        if (radii.size() == 1) return radii[0];
        // Radii are spread evenly over the tube's length, not tied to its points. With three
        // radii, share 0.75 gives x = 1.5, halfway between the second and third. At share 1 the
        // clamp keeps k + 1 inside the list.
        float x = share * float(radii.size() - 1);
        size_t k = std::min(size_t(x), radii.size() - 2);
        return glm::mix(radii[k], radii[k + 1], x - float(k));
    };
    auto tangentAt = [&](size_t k) {
        Vec3 t = path[std::min(k + 1, path.size() - 1)] - path[k == 0 ? 0 : k - 1];
        return glm::dot(t, t) > Degenerate ? glm::normalize(t) : Vec3(0, 1, 0);
    };
    float largest = *std::max_element(radii.begin(), radii.end());
    Grid g;
    g.around = SegmentsAround(largest, quality);
    struct Row {
        Vec3 centre, tangent, side;
        float radius;
    };
    std::vector<Row> rows;
    Vec3 side = AnyPerpendicular(tangentAt(0));
    for (size_t k = 0; k < path.size(); ++k) {
        Vec3 t = tangentAt(k);
        // Carry the side vector along without twisting it.
        side = glm::normalize(side - t * glm::dot(side, t) + Vec3(1e-7f));
        rows.push_back({path[k], t, side, radiusAt(along[k] / total)});
    }
    // Round caps: rings that shrink to a point beyond each end.
    auto cap = [&](const Row& end, float direction, bool before) {
        std::vector<Row> ring;
        // Runs from the tip inward and leaves out step 0, which is the end row itself. With three
        // corner steps the rings lie at 90, 67.5, 45 and 22.5 degrees. The start cap wants the tip
        // first; the finish cap is reversed so that its tip comes last.
        for (int s = cornerSteps + 1; s >= 1; --s) {
            float phi = float(s) / float(cornerSteps + 1) * math::Pi / 2;
            Row r = end;
            r.centre = end.centre + end.tangent * (direction * end.radius * std::sin(phi));
            r.radius = end.radius * std::cos(phi);
            ring.push_back(r);
        }
        if (before) std::reverse(ring.begin(), ring.end());
        return ring;
    };
    std::vector<Row> start = cap(rows.front(), -1, false), finish = cap(rows.back(), 1, true);
    rows.insert(rows.begin(), start.begin(), start.end());
    rows.insert(rows.end(), finish.begin(), finish.end());
    g.rows = int(rows.size());
    for (const Row& r : rows) {
        Vec3 other = glm::cross(r.tangent, r.side);
        g.centres.push_back(r.centre);
        for (int i = 0; i < g.around; ++i) {
            float angle = 2 * math::Pi * float(i) / float(g.around);
            g.points.push_back(r.centre + (r.side * std::cos(angle) + other * std::sin(angle)) * r.radius);
        }
    }
    ShapeSurface out;
    AppendGrid(g, out);
    return out;
}

ShapeSurface Box(Vec3 size, float round, float quality) {
    SetQuality(quality);
    Vec3 half = size * 0.5f;
    // No more than half the thinnest side, so core never goes negative and clamp gets a valid
    // range.
    float r = std::min({round, half.x, half.y, half.z});
    Vec3 core = half - Vec3(r);
    // Along each axis: the rounded rim in a few steps, the flat between in one run.
    auto samples = [&](float h) {
        // Steps crowd toward the outer edge from both ends, giving 2 * (cornerSteps + 1) values
        // per axis: 8 with three steps.
        std::vector<float> s;
        for (int k = 0; k <= cornerSteps; ++k)
            s.push_back(-h + r * (1 - std::cos(float(k) / float(cornerSteps) * math::Pi / 2)));
        for (int k = cornerSteps; k >= 0; --k)
            s.push_back(h - r * (1 - std::cos(float(k) / float(cornerSteps) * math::Pi / 2)));
        return s;
    };
    ShapeSurface out;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            int ua = (axis + 1) % 3, va = (axis + 2) % 3;
            std::vector<float> us = samples(half[ua]), vs = samples(half[va]);
            auto base = uint32_t(out.positions.size());
            for (float v : vs)
                for (float u : us) {
                    Vec3 q(0);
                    q[axis] = sign * half[axis];
                    q[ua] = u;
                    q[va] = v;
                    // The corner starts on a sharp box and is moved to distance r from the inner
                    // core box. Over the flat part only the face's own axis differs, so it stays
                    // put; near a rim it swings round. Two faces meet halfway round their shared
                    // edge, at 45 degrees.
                    Vec3 inner = glm::clamp(q, -core, core);
                    Vec3 d = q - inner;
                    Vec3 n = glm::dot(d, d) > Degenerate ? glm::normalize(d) : Vec3(0);
                    // With no rounding the corner lies on the core and gives no direction, so it
                    // takes the face's own.
                    if (glm::dot(n, n) == 0) n[axis] = sign;
                    out.positions.push_back(inner + n * r);
                    out.normals.push_back(n);
                }
            auto nu = uint32_t(us.size());
            for (uint32_t j = 0; j + 1 < vs.size(); ++j)
                for (uint32_t i = 0; i + 1 < nu; ++i) {
                    uint32_t a = base + j * nu + i, b = a + 1, c = a + nu + 1, d = a + nu;
                    out.indices.insert(out.indices.end(), {a, b, c, a, c, d});
                }
        }
    return out;
}

ShapeSurface Slab(std::vector<Vec2> outline, float depth, float round, float quality) {
    SetQuality(quality);
    // Outlines run either way round; make them anticlockwise so that outward is to the right.
    float area = 0;
    for (size_t k = 0; k < outline.size(); ++k) {
        Vec2 a = outline[k], b = outline[(k + 1) % outline.size()];
        // Sums to twice the signed area, positive for an anticlockwise outline.
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(outline.begin(), outline.end());
    std::vector<Vec2> curve = RoundCorners(outline, round, true);
    size_t n = curve.size();
    std::vector<Vec2> out2(n);
    for (size_t k = 0; k < n; ++k) {
        Vec2 t = curve[(k + 1) % n] - curve[(k + n - 1) % n];
        // A quarter turn to the right: along the bottom edge t is (1, 0) and outward is (0, -1).
        // It depends on the reversal above.
        Vec2 o(t.y, -t.x);
        out2[k] = glm::length(o) > 0 ? glm::normalize(o) : Vec2(1, 0);
    }
    float half = depth * 0.5f;
    // No more than half the depth, or the back and front arcs would overlap.
    float rr = std::min(round, half);
    Vec2 centroid(0);
    for (Vec2 p : curve)
        centroid += p / float(n);
    ShapeSurface out;
    // Rows across the edge: from the back face's rim round to the front face's rim.
    std::vector<std::pair<float, float>> rows; // angle, z of the arc's centre
    // The back arc runs from -90 to 0 degrees and the front arc from 0 to 90. Both have a row at 0
    // degrees, and the strip between those two is the straight side.
    for (int s = 0; s <= cornerSteps; ++s)
        rows.push_back({-math::Pi / 2 + float(s) / float(cornerSteps) * math::Pi / 2, -(half - rr)});
    for (int s = 0; s <= cornerSteps; ++s)
        rows.push_back({float(s) / float(cornerSteps) * math::Pi / 2, half - rr});
    for (auto [phi, z] : rows)
        for (size_t k = 0; k < n; ++k) {
            // Pulls the rim in by rr and swings it out again: on the outline at 0 degrees, rr
            // inside it where it meets the flat faces.
            Vec2 rim = curve[k] - out2[k] * rr + out2[k] * (rr * std::cos(phi));
            out.positions.push_back(Vec3(rim, z + rr * std::sin(phi)));
            out.normals.push_back(Vec3(out2[k] * std::cos(phi), std::sin(phi)));
        }
    auto index = [&](size_t row, size_t k) { return uint32_t(row * n + k % n); };
    for (size_t j = 0; j + 1 < rows.size(); ++j)
        for (size_t k = 0; k < n; ++k)
            out.indices.insert(out.indices.end(), {index(j, k), index(j, k + 1), index(j + 1, k + 1),
                                                   index(j, k), index(j + 1, k + 1), index(j + 1, k)});
    // Flat faces, fanned from the middle with their own corners so that they shade flat.
    for (float side : {-1.0f, 1.0f}) {
        // The first row is the back face's rim and the last the front's, so the faces meet the
        // rounded edge without a gap.
        size_t row = side < 0 ? 0 : rows.size() - 1;
        auto centre = uint32_t(out.positions.size());
        out.positions.push_back(Vec3(centroid, side * half));
        out.normals.push_back(Vec3(0, 0, side));
        // The fan covers the face properly as long as straight lines from the centroid to the rim
        // stay inside the outline, so a deeply hollow outline does not suit it.
        for (size_t k = 0; k < n; ++k) {
            out.positions.push_back(out.positions[index(row, k)]);
            out.normals.push_back(Vec3(0, 0, side));
        }
        // Both faces use the same order, so one is wound against its normal until
        // ModelBuilder::Shape turns it.
        for (uint32_t k = 0; k < n; ++k)
            out.indices.insert(out.indices.end(),
                               {centre, centre + 1 + k, centre + 1 + (k + 1) % uint32_t(n)});
    }
    return out;
}

} // namespace mb::shapes
