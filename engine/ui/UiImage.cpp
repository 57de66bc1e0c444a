/*
 * Turns an image's settings into coloured, textured triangles and appends them to the draw list.
 * draw() finds the picture and the tinted colour, then either covers the whole window with one
 * quad or has buildMesh() pick a mesh maker for the node's rect. That mesh is in node units and
 * stays cached under a key of its inputs, so when only the transform changed, the kept vertices
 * are just mapped to window pixels. localMesh() runs the same builder into a fresh vector and
 * leaves the cache alone.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Screen.h"

namespace eng {
namespace {

// Texture coordinates of a point of rect r: u left to right, v top to bottom.
Vec2 uvOf(const Rect& r, Vec2 p) {
    const float u = r.width > 0 ? (p.x - r.x) / r.width : 0.0f;
    // With r.y = -50 and height 100, a point at y = 25 gets v = 1 - 75 / 100 = 0.25, a quarter
    // down the picture.
    const float v = r.height > 0 ? 1.0f - (p.y - r.y) / r.height : 0.0f;
    return {u, v};
}

// Two triangles; corners given as bottom left and top right, with their uv.
void addQuad(std::vector<DrawVertex>& out, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, Color c) {
    // Empty or inverted quads add nothing, so slicedMesh() can pass all nine cells even when a
    // border is 0.
    if (p1.x - p0.x <= 0 || p1.y - p0.y <= 0) return;
    const DrawVertex bl{p0, uv0, c};
    const DrawVertex tl{{p0.x, p1.y}, {uv0.x, uv1.y}, c};
    const DrawVertex tr{p1, uv1, c};
    const DrawVertex br{{p1.x, p0.y}, {uv1.x, uv0.y}, c};
    out.insert(out.end(), {tl, tr, br, tl, br, bl});
}

void simpleMesh(std::vector<DrawVertex>& out, const Rect& r, Color c) {
    addQuad(out, r.min(), r.max(), {0, 1}, {1, 0}, c);
}

void horizontalFill(std::vector<DrawVertex>& out, const Rect& r, float fill,
                    HorizontalOrigin origin, Color c) {
    if (fill <= 0) return;
    // The uv is cut along with the width, so the picture is cropped, not squeezed. At 200 wide
    // with fill 0.25 from the right, w is 50: the quad starts at r.x + 150 and u runs from 0.75 to
    // 1.
    const float w = r.width * fill;
    if (origin == HorizontalOrigin::Left)
        addQuad(out, r.min(), {r.x + w, r.y + r.height}, {0, 1}, {fill, 0}, c);
    else
        addQuad(out, {r.x + r.width - w, r.y}, r.max(), {1 - fill, 1}, {1, 0}, c);
}

// Where a ray from the rect's centre at `degrees` (counter-clockwise from +x) leaves it.
Vec2 edgePoint(const Rect& r, float degrees) {
    const float rad = degrees * kDegToRad;
    const Vec2 d{std::cos(rad), std::sin(rad)};
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    // The ray leaves through the side it meets first, hence the smaller t. A ray parallel to a
    // pair of sides would divide by zero there, so that axis is skipped; sine and cosine are never
    // both near 0, so the start value is always replaced.
    float t = 1e30f;
    if (std::fabs(d.x) > 1e-6f) t = std::min(t, hw / std::fabs(d.x));
    if (std::fabs(d.y) > 1e-6f) t = std::min(t, hh / std::fabs(d.y));
    return r.center() + d * t;
}

void radialFill(std::vector<DrawVertex>& out, const Rect& r, float fill, RadialOrigin origin,
                bool clockwise, Color c) {
    if (fill <= 0 || r.width <= 0 || r.height <= 0) return;
    float start = 90;
    switch (origin) {
        case RadialOrigin::Bottom:
            start = 270;
            break;
        case RadialOrigin::Right:
            start = 0;
            break;
        case RadialOrigin::Top:
            start = 90;
            break;
        case RadialOrigin::Left:
            start = 180;
            break;
    }
    const float sweep = 360.0f * fill;
    const float dir = clockwise ? -1.0f : 1.0f;
    // Distances along the sweep, in degrees, of the boundary points: the start, every corner
    // passed, the end. Between them the edge is straight, so the fan is exact.
    float along[6] = {0};  // the start, at most four corners, the end
    int count = 1;
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    for (Vec2 corner : {Vec2{hw, hh}, Vec2{-hw, hh}, Vec2{-hw, -hh}, Vec2{hw, -hh}}) {
        const float a = std::atan2(corner.y, corner.x) * kRadToDeg;
        // The angle from the start to the corner, measured along the sweep and brought into
        // 0..360. On a square, clockwise from the top, the corner at 45 gives -1 * (45 - 90) = 45;
        // the one at 135 gives -45, so 315.
        float delta = std::fmod(dir * (a - start), 360.0f);
        if (delta < 0) delta += 360;
        // Corners on either end are left out, as they would add triangles of no area. With fill
        // 0.5 the sweep is 180, so that square keeps 45 and 135 and along holds 0, 45, 135, 180:
        // three triangles.
        if (delta > 1e-4f && delta < sweep - 1e-4f) along[count++] = delta;
    }
    along[count++] = sweep;
    // At most four corners between the ends: put them in order along the sweep.
    for (int i = 2; i < count - 1; ++i)
        for (int j = i; j > 1 && along[j] < along[j - 1]; --j) std::swap(along[j], along[j - 1]);
    const Vec2 centre = r.center();
    const DrawVertex mid{centre, uvOf(r, centre), c};
    for (int i = 0; i + 1 < count; ++i) {
        const Vec2 a = edgePoint(r, start + dir * along[i]);
        const Vec2 b = edgePoint(r, start + dir * along[i + 1]);
        out.push_back(mid);
        out.push_back({a, uvOf(r, a), c});
        out.push_back({b, uvOf(r, b), c});
    }
}

void slicedMesh(std::vector<DrawVertex>& out, const Rect& r, const SpriteInfo& info, Color c) {
    float left = info.border[0], bottom = info.border[1], right = info.border[2],
          top = info.border[3];
    // Borders wider than the rect shrink together so the corners still meet.
    if (left + right > r.width && left + right > 0) {
        // For borders of 20 and 40 in a rect 30 wide, k is 0.5: they become 10 and 20 and the
        // middle column is empty.
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float w = info.width > 0 ? static_cast<float>(info.width) : 1.0f;
    const float h = info.height > 0 ? static_cast<float>(info.height) : 1.0f;
    const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    // The uv cuts use the unshrunk borders, so shrunken corners still show their whole part of the
    // picture. A left border of 20 in a picture 100 wide cuts at u = 0.2. vs starts at 1 because v
    // runs down while ys runs up.
    const float us[4] = {0, info.border[0] / w, 1 - info.border[2] / w, 1};
    const float vs[4] = {1, 1 - info.border[1] / h, info.border[3] / h, 0};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            addQuad(out, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]},
                    {us[i + 1], vs[j + 1]}, c);
}

}  // namespace

void UiImage::describe(Fields<UiImage>& f) {
    describeGraphic(f);
    f.add("sprite", &UiImage::sprite);
    f.addEnum("imageType", &UiImage::imageType,
              {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}});
    f.addEnum("fillMethod", &UiImage::fillMethod,
              {{"None", FillMethod::None},
               {"Horizontal", FillMethod::Horizontal},
               {"Radial360", FillMethod::Radial360}});
    f.add("fillAmount", &UiImage::fillAmount);
    f.add("coverWindow", &UiImage::coverWindow);
    f.addEnum("horizontalOrigin", &UiImage::horizontalOrigin,
              {{"Left", HorizontalOrigin::Left}, {"Right", HorizontalOrigin::Right}});
    f.addEnum("radialOrigin", &UiImage::radialOrigin,
              {{"Bottom", RadialOrigin::Bottom},
               {"Right", RadialOrigin::Right},
               {"Top", RadialOrigin::Top},
               {"Left", RadialOrigin::Left}});
    f.add("fillClockwise", &UiImage::fillClockwise);
}
ENG_REGISTER_COMPONENT(UiImage);

std::vector<DrawVertex> UiImage::localMesh(const SpriteInfo* info, Color c) const {
    std::vector<DrawVertex> out;
    if (const UiRect* r = rect()) buildMesh(out, r->localRect(), info, c);
    return out;
}

void UiImage::buildMesh(std::vector<DrawVertex>& out, const Rect& box, const SpriteInfo* info,
                        Color c) const {
    out.clear();
    const float fill = clamp01(fillAmount);
    // A fill method takes precedence over imageType: slicing applies only with None. Without a
    // picture there are no borders to read, so Sliced falls back to the plain quad.
    switch (fillMethod) {
        case FillMethod::Horizontal:
            horizontalFill(out, box, fill, horizontalOrigin, c);
            break;
        case FillMethod::Radial360:
            radialFill(out, box, fill, radialOrigin, fillClockwise, c);
            break;
        case FillMethod::None:
            if (imageType == ImageType::Sliced && info)
                slicedMesh(out, box, *info, c);
            else
                simpleMesh(out, box, c);
            break;
    }
}

void UiImage::draw(DrawList& out, const Affine2& toScreen, float alpha) const {
    const UiRect* r = rect();
    if (!r) return;
    const SpriteInfo* info = sprite.empty() ? nullptr : handle_.get(sprite);
    const Color c = drawColor(alpha);
    // The quad is given straight in window pixels, so toScreen and the fill settings play no part
    // here.
    if (coverWindow) {
        const float w = static_cast<float>(screen().width), h = static_cast<float>(screen().height);
        const Vec2 corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        out.addQuad(info, corners, c, 0, 0, 1, 1);
        out.label(node());
        return;
    }
    // The mesh in the node's own units is kept and made again only when what shapes it changed.
    MeshKey key{r->localRect(),
                info ? info->id : 0u,
                c,
                clamp01(fillAmount),
                imageType,
                fillMethod,
                horizontalOrigin,
                radialOrigin,
                fillClockwise};
    // The key must hold everything buildMesh() reads, or a change would go on showing the old
    // triangles. Its colour includes the tint and the group alpha, so a fade rebuilds the mesh;
    // movement does not, since toScreen is applied below.
    if (!meshValid_ || !(key == meshKey_)) {
        buildMesh(mesh_, key.box, info, c);
        meshKey_ = key;
        meshValid_ = true;
    }
    if (mesh_.empty()) return;
    out.addTriangles(info, c);
    DrawVertex* v = out.addVertices(mesh_.size());
    for (const DrawVertex& m : mesh_) *v++ = {toScreen.apply(m.position), m.uv, m.color};
    out.label(node());
}

}  // namespace eng
