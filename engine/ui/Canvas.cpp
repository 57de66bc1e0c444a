/*
 * Converts between canvas units, world units and window pixels, and keeps a screen canvas's node
 * where its mode needs it. Two maps carry all of it: nodeToWorld, which for screen modes comes
 * from the letterbox fit, and worldToScreenMap, which comes from the camera or, without one, from
 * a plain y flip. The point conversions chain these maps or their inverses. Activation and
 * deactivation enter the canvas in the UiSystem and take it out again.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <cstring>

#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void Canvas::describe(Fields<Canvas>& f) {
    f.add("sortingOrder", &Canvas::sortingOrder);
    f.addEnum("renderMode", &Canvas::renderMode,
              {{"Overlay", CanvasMode::Overlay},
               {"Camera", CanvasMode::Camera},
               {"World", CanvasMode::World}});
    f.add("worldCamera", &Canvas::worldCamera);
}
ENG_REGISTER_COMPONENT(Canvas);

Vec2 Canvas::size() const {
    if (renderMode == CanvasMode::World)
        if (const UiRect* r = get<UiRect>()) return r->sizeDelta;
    return CanvasScaler::referenceResolution();
}

Vec2 Canvas::pivot() const {
    if (renderMode == CanvasMode::World)
        if (const UiRect* r = get<UiRect>()) return r->pivot;
    return {0.5f, 0.5f};
}

Camera* Canvas::camera() const {
    switch (renderMode) {
        case CanvasMode::Overlay:
            return nullptr;
        case CanvasMode::Camera:
            if (Camera* c = worldCamera.get()) return c;
            return Camera::main();
        case CanvasMode::World:
            return Camera::main();
    }
    return nullptr;
}

CanvasMode Canvas::effectiveMode() const {
    if (renderMode == CanvasMode::Camera && !camera()) return CanvasMode::Overlay;
    return renderMode;
}

Affine2 Canvas::placement() const {
    const Letterbox box = CanvasScaler::current();
    if (effectiveMode() == CanvasMode::Camera) {
        // Not null here: effectiveMode() yields Camera only when camera() finds one.
        const Camera* cam = camera();
        const float ppu = cam->pixelsPerUnit();
        // Dividing by pixels per world unit cancels the camera's own zoom. In a 1280x720 window
        // box.scale is 2/3; at 72 pixels per unit, 1920 canvas units become 17.78 world units,
        // which the camera shows as 1280 pixels.
        const float k = ppu > 0 ? box.scale / ppu : box.scale;
        return Affine2::trs(cam->node()->position().xy(), 0, {k, k});
    }
    const Vec2 centre{static_cast<float>(screen().width) * 0.5f,
                      static_cast<float>(screen().height) * 0.5f};
    return Affine2::trs(centre, 0, {box.scale, box.scale});
}

void Canvas::applyPlacement() {
    Node* n = node();
    if (!n || renderMode == CanvasMode::World) return;
    const Affine2 parentWorld = n->parent() ? n->parent()->localToWorld() : Affine2{};
    const Affine2 at = placement();
    const auto same = [](const Affine2& x, const Affine2& y) {
        return std::memcmp(&x, &y, sizeof(Affine2)) == 0;
    };
    if (placed_ && n->transformStamp() == placedStamp_ && same(parentWorld, placedParent_) &&
        same(at, placedAt_))
        return;
    placed_ = true;
    placedParent_ = parentWorld;
    placedAt_ = at;
    // Chosen so that the parent's transform times this one gives the wanted world placement,
    // whatever the parent does.
    const Affine2 local = parentWorld.inverse() * at;
    const float sx = std::sqrt(local.a * local.a + local.b * local.b);
    // Determinant over sx keeps the sign, so a mirrored parent is undone. For a parent scaled (-1,
    // 1) and a wanted scale of 0.5, sx is 0.5, sy is -0.5 and the rotation 180 degrees. A zero sx
    // gives 0 instead of a division by zero.
    const float sy = sx > 0 ? (local.a * local.d - local.b * local.c) / sx : 0.0f;
    const Vec3 p = n->localPosition();
    const Vec3 s = n->localScale();
    const float rotation = std::atan2(local.b, local.a) * kRadToDeg;
    // Written only when they change: a write marks the node's transform as changed.
    if (!(Vec3{local.tx, local.ty, p.z} == p)) n->setLocalPosition({local.tx, local.ty, p.z});
    if (rotation != n->localRotation()) n->setLocalRotation(rotation);
    if (!(Vec3{sx, sy, s.z} == s)) n->setLocalScale({sx, sy, s.z});
    // Read after the writes above; an earlier stamp would make them look like an outside move and
    // defeat the early return next time.
    placedStamp_ = n->transformStamp();
}

Affine2 Canvas::nodeToWorld() {
    if (renderMode == CanvasMode::World) return node()->localToWorld();
    applyPlacement();
    return placement();
}

Affine2 Canvas::worldToScreenMap() const {
    const float h = static_cast<float>(screen().height);
    const CanvasMode mode = effectiveMode();
    const Camera* cam = mode == CanvasMode::Overlay ? nullptr : camera();
    // World units are already pixels here, so only y turns over: in a 720 high window, y 700
    // becomes 20 from the top.
    if (!cam) return Affine2{1, 0, 0, -1, 0, h};
    const float w = static_cast<float>(screen().width);
    const float ppu = cam->pixelsPerUnit();
    const Vec2 c = cam->node()->position().xy();
    // The camera's position lands on the window's centre: at x 2 with 72 pixels per unit and width
    // 1280, the offset is 640 - 144 = 496, and 2 * 72 + 496 = 640.
    return Affine2{ppu, 0, 0, -ppu, w * 0.5f - c.x * ppu, h * 0.5f + c.y * ppu};
}

Affine2 Canvas::nodeToScreen() {
    return worldToScreenMap() * nodeToWorld();
}

Vec2 Canvas::worldToScreen(Vec2 world) const {
    return worldToScreenMap().apply(world);
}
Vec2 Canvas::screenToWorld(Vec2 px) const {
    return worldToScreenMap().inverse().apply(px);
}

Vec2 Canvas::canvasToWorld(Vec2 canvasPoint) {
    const Vec2 sz = size(), pv = pivot();
    // Canvas points start at the bottom left, node units at the pivot: on a 1920x1080 canvas with
    // a centred pivot, (0, 0) becomes (-960, -540).
    return nodeToWorld().apply(canvasPoint - Vec2{sz.x * pv.x, sz.y * pv.y});
}

Vec2 Canvas::worldToCanvas(Vec2 world) {
    const Vec2 sz = size(), pv = pivot();
    return nodeToWorld().inverse().apply(world) + Vec2{sz.x * pv.x, sz.y * pv.y};
}

Vec2 Canvas::canvasToScreen(Vec2 canvasPoint) {
    return worldToScreen(canvasToWorld(canvasPoint));
}
Vec2 Canvas::screenToCanvas(Vec2 px) {
    return worldToCanvas(screenToWorld(px));
}

float Canvas::scaleFactor() {
    const Affine2 m = nodeToScreen();
    // Length of the mapped y axis, so rotation and the y flip do not affect it; with uneven scale
    // it is the vertical factor.
    return std::sqrt(m.c * m.c + m.d * m.d);
}

// Without a current engine or a UiSystem in it, the canvas is simply not registered.
void Canvas::onActivated() {
    if (Engine* e = Engine::current())
        if (UiSystem* ui = e->system<UiSystem>()) ui->addCanvas(this);
}

void Canvas::onDeactivated() {
    if (Engine* e = Engine::current())
        if (UiSystem* ui = e->system<UiSystem>()) ui->removeCanvas(this);
}

}  // namespace eng
