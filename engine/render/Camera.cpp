#include "engine/render/Camera.h"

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

Camera* Camera::main() {
    Scene* s = Scene::current();
    if (!s) return nullptr;
    Camera* best = nullptr;
    for (Camera* c : s->findAllActive<Camera>())
        if (c->enabled() && (!best || c->depth < best->depth)) best = c;
    return best;
}

float Camera::pixelsPerUnit() const {
    const float h = static_cast<float>(screen().height);
    return orthographicSize > 0 ? h / (2 * orthographicSize) : 1.0f;
}

Vec2 Camera::halfExtents() const {
    const float aspect = screen().height > 0
                             ? static_cast<float>(screen().width) / static_cast<float>(screen().height)
                             : 1.0f;
    return {orthographicSize * aspect, orthographicSize};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    const Vec2 c = node()->position().xy();
    const float ppu = pixelsPerUnit();
    return {screen().width * 0.5f + (world.x - c.x) * ppu,
            screen().height * 0.5f - (world.y - c.y) * ppu};
}

Vec2 Camera::screenToWorld(Vec2 px) const {
    const Vec2 c = node()->position().xy();
    const float ppu = pixelsPerUnit();
    return {c.x + (px.x - screen().width * 0.5f) / ppu, c.y - (px.y - screen().height * 0.5f) / ppu};
}

}  // namespace eng
