#pragma once
// An axis-aligned rectangle: its smallest corner and its size. Used in canvas units (y up,
// so the smallest corner is the bottom left) and in window pixels (y down: the top left).
#include "engine/core/Math.h"

namespace eng {

struct Rect {
    float x = 0, y = 0;           // smallest corner
    float width = 0, height = 0;  // never negative

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included.
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    static constexpr Rect fromMinMax(Vec2 a, Vec2 b) {
        const float x0 = a.x < b.x ? a.x : b.x, x1 = a.x < b.x ? b.x : a.x;
        const float y0 = a.y < b.y ? a.y : b.y, y1 = a.y < b.y ? b.y : a.y;
        return {x0, y0, x1 - x0, y1 - y0};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace eng
