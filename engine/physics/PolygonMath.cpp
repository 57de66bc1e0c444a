/*
 * Answers winding and convexity questions about point lists and builds hulls, insets and triangles
 * from them. Most of it rests on the sign of one cross product, positive for a left turn, so
 * counter-clockwise is the working order: the hull comes out that way, the inset expects it, and
 * triangulation reverses clockwise input first. No state is kept, and the builders return an empty
 * list for fewer than three points.
 */
#include "engine/physics/PolygonMath.h"

#include <algorithm>
#include <cmath>

namespace eng::polygon {
namespace {

// Positive when b lies left of the line from o through a. For (0,0), (1,0), (0,1) it is 1*1 - 0*0
// = 1, twice the triangle's area.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Needs a, b, c counter-clockwise; triangulate asks only after it has found a positive turn there.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Points on an edge count as inside, so an ear never swallows a touching vertex.
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

}  // namespace

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

float signedArea2(const std::vector<Vec2>& points) {
    float a = 0;
    for (std::size_t i = 0, n = points.size(); i < n; ++i) {
        const Vec2 p = points[i], q = points[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

bool isConvex(const std::vector<Vec2>& points) {
    const std::size_t n = points.size();
    if (n < 3) return false;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float c = cross(points[i], points[(i + 1) % n], points[(i + 2) % n]);
        // A straight corner has no side, so it must not set or contradict the sign.
        if (std::fabs(c) < 1e-9f) continue;
        const int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    // Convex corners alone are not enough: a star turns the same way at every corner but
    // winds twice around its middle.
    float turned = 0;
    // Sums the signed turning angles: a square gives 4 * 90 = 360 degrees, a five-pointed star 5 *
    // 144 = 720.
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = points[(i + 1) % n] - points[i];
        const Vec2 b = points[(i + 2) % n] - points[(i + 1) % n];
        turned += std::atan2(a.x * b.y - a.y * b.x, Vec2::dot(a, b));
    }
    // The sign is still 0 when all corners were straight, so points on one line are refused.
    return sign != 0 && std::fabs(std::fabs(turned) - 2 * kPi) < 0.01f;
}

std::vector<Vec2> convexHull(const std::vector<Vec2>& points, float weld) {
    std::vector<Vec2> pts;
    for (Vec2 p : points) {
        if (!finite(p)) continue;
        const bool near = std::any_of(
            pts.begin(), pts.end(), [&](Vec2 q) { return (p - q).lengthSquared() < weld * weld; });
        if (!near) pts.push_back(p);
    }
    if (pts.size() < 3) return {};
    std::sort(pts.begin(), pts.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Monotone chain over the sorted points; both chains share this array, hence the double size.
    // Popping while the turn is <= 0 removes right turns and collinear points alike.
    std::vector<Vec2> hull(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {  // lower chain
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // Starts from the rightmost point, already in the hull. The bound k + 1 keeps the pops from
    // eating into the finished lower chain.
    for (std::size_t i = pts.size() - 1, lower = k + 1; i > 0; --i) {  // upper chain
        while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    hull.resize(k > 0 ? k - 1 : 0);  // the last point repeats the first
    return hull.size() >= 3 ? hull : std::vector<Vec2>{};
}

std::vector<Vec2> inset(const std::vector<Vec2>& poly, float distance) {
    const std::size_t n = poly.size();
    if (n < 3) return {};
    // Each edge's line moved inward along its normal; the new corners are where neighbouring lines
    // meet.
    std::vector<Vec2> normals(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 e = poly[(i + 1) % n] - poly[i];
        const float len = e.length();
        if (len < 1e-12f) return {};
        normals[i] = Vec2{e.y, -e.x} / len;  // outward for a counter-clockwise outline
    }
    std::vector<Vec2> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 n0 = normals[(i + n - 1) % n], n1 = normals[i];
        // A line is dot(n, x) = c with n outward, so lowering c moves it inward. At corner (0,0)
        // of a unit square with distance 0.1, n0 = (-1,0), n1 = (0,-1), both c are -0.1 and det is
        // 1, which gives (0.1, 0.1).
        const float c0 = Vec2::dot(n0, poly[i]) - distance, c1 = Vec2::dot(n1, poly[i]) - distance;
        const float det = n0.x * n1.y - n0.y * n1.x;
        // Parallel neighbours have no single meeting point, so one straight corner empties the
        // whole result.
        if (std::fabs(det) < 1e-9f) return {};
        out[i] = Vec2{(c0 * n1.y - c1 * n0.y) / det, (n0.x * c1 - n1.x * c0) / det};
    }
    // Too thin: an edge turned round, or the corners crossed over.
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 before = poly[(i + 1) % n] - poly[i];
        const Vec2 after = out[(i + 1) % n] - out[i];
        if (Vec2::dot(before, after) <= 0) return {};
    }
    if (signedArea2(out) <= 0) return {};
    return out;
}

std::vector<std::vector<Vec2>> triangulate(const std::vector<Vec2>& points) {
    std::vector<Vec2> poly;
    for (Vec2 p : points)
        if (finite(p)) poly.push_back(p);
    if (poly.size() < 3) return {};
    if (signedArea2(poly) < 0) std::reverse(poly.begin(), poly.end());

    std::vector<std::size_t> idx(poly.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    std::vector<std::vector<Vec2>> out;
    std::size_t guard = 0;
    // Each pass removes one corner and starts over, because the erase shifts the positions after
    // it. The list shrinks every time, so the loop ends.
    while (idx.size() > 3 && guard < idx.size()) {
        bool clipped = false;
        for (std::size_t i = 0; i < idx.size(); ++i) {
            const std::size_t ip = idx[(i + idx.size() - 1) % idx.size()];
            const std::size_t ic = idx[i];
            const std::size_t in = idx[(i + 1) % idx.size()];
            const Vec2 a = poly[ip], b = poly[ic], c = poly[in];
            const float turn = cross(a, b, c);
            if (std::fabs(turn) < 1e-9f) {  // a straight or doubled-back corner adds no area
                idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                break;
            }
            if (turn < 0) continue;  // reflex corner
            bool ear = true;
            for (std::size_t j : idx) {
                if (j == ip || j == ic || j == in) continue;
                if (insideTriangle(poly[j], a, b, c)) {
                    ear = false;
                    break;
                }
            }
            if (!ear) continue;
            out.push_back({a, b, c});
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        guard = clipped ? 0 : guard + 1;
        if (!clipped) break;  // not a simple outline: keep what was found
    }
    // A square gives one ear above and its second triangle here. After an early stop more than
    // three corners remain and nothing is added.
    if (idx.size() == 3) {
        const Vec2 a = poly[idx[0]], b = poly[idx[1]], c = poly[idx[2]];
        if (cross(a, b, c) > 1e-9f) out.push_back({a, b, c});
    }
    return out;
}

}  // namespace eng::polygon
