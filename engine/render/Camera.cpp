/*
 * Maps between world units and window pixels, and picks the camera the game looks through. Cameras
 * enter a process-wide list on activation and leave it on deactivation, and main() chooses from
 * that list. Each conversion reads the shared screen size anew through pixelsPerUnit(), so a
 * resized window takes effect at the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"

namespace eng {

Screen& screen() {
    static Screen s;
    return s;
}

void Camera::describe(Fields<Camera>& f) {
    f.add("orthographicSize", &Camera::orthographicSize);
    f.add("background", &Camera::background);
    f.add("depth", &Camera::depth);
}
ENG_REGISTER_COMPONENT(Camera);

namespace {

// Cameras active and enabled, in the order they became so.
std::vector<Ref<Camera>>& liveCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

}  // namespace

void Camera::onActivated() {
    liveCameras().emplace_back(this);
}

void Camera::onDeactivated() {
    auto& cameras = liveCameras();
    for (auto it = cameras.begin(); it != cameras.end(); ++it)
        if (it->get() == this) {
            cameras.erase(it);
            break;
        }
}

// Only cameras of the current scene count. The strict comparison lets the camera activated first
// win when depths are equal. Dead entries are dropped during the same walk.
Camera* Camera::main() {
    Scene* s = Scene::current();
    if (!s) return nullptr;
    Camera* best = nullptr;
    auto& cameras = liveCameras();
    for (auto it = cameras.begin(); it != cameras.end();) {
        Camera* c = it->get();
        if (!c) {  // destroyed without a deactivation call (its scene went away)
            it = cameras.erase(it);
            continue;
        }
        if (c->node()->scene() == s && c->isActiveAndEnabled() && (!best || c->depth < best->depth))
            best = c;
        ++it;
    }
    return best;
}

float Camera::pixelsPerUnit() const {
    const float h = static_cast<float>(screen().height);
    const float w = static_cast<float>(screen().width);
    // Written as a negated test so that NaN is caught along with zero and negative sizes, which
    // would spoil the divisions below.
    if (!(orthographicSize > 0)) return 1.0f;
    // The height fits unless the window is narrower than 16:9; then the width does.
    return std::min(h / (2 * orthographicSize), w / (2 * orthographicSize * kAspect));
}

// For a 1280x960 window and size 5 the scale is min(96, 72) = 72, so the view is 1280x720 with x =
// 0 and y = 120.
void Camera::viewport(float& x, float& y, float& w, float& h) const {
    const float ppu = pixelsPerUnit();
    h = 2 * orthographicSize * ppu;
    w = h * kAspect;
    x = (static_cast<float>(screen().width) - w) * 0.5f;
    y = (static_cast<float>(screen().height) - h) * 0.5f;
}

Vec2 Camera::halfExtents() const {
    const float ppu = pixelsPerUnit();
    return {static_cast<float>(screen().width) * 0.5f / ppu,
            static_cast<float>(screen().height) * 0.5f / ppu};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    const Vec2 c = node()->position().xy();
    const float ppu = pixelsPerUnit();
    // World y points up and pixel y down, hence the minus; screenToWorld undoes exactly this and
    // has to change with it.
    return {screen().width * 0.5f + (world.x - c.x) * ppu,
            screen().height * 0.5f - (world.y - c.y) * ppu};
}

Vec2 Camera::screenToWorld(Vec2 px) const {
    const Vec2 c = node()->position().xy();
    const float ppu = pixelsPerUnit();
    return {c.x + (px.x - screen().width * 0.5f) / ppu,
            c.y - (px.y - screen().height * 0.5f) / ppu};
}

}  // namespace eng
