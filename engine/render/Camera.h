#pragma once
// An orthographic camera looking down the z axis from its node's position. Its view is a 16:9
// area, orthographicSize * 2 units tall, fitted whole into the window and centred (the
// screens fit the same way): a window of another shape sees more around it, which the
// render system covers with letterbox bars.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Camera : public Behaviour {
  public:
    float orthographicSize = 5;  // half the view height, world units
    Color background{0.08f, 0.09f, 0.12f, 1};
    int depth = 0;  // cameras draw in ascending depth

    static void describe(Fields<Camera>& f);

    // The active camera with the lowest depth (the one the game means by "the camera").
    static Camera* main();

    // Window pixels (y down) <-> world units.
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 screenPx) const;
    // Half extents of what the camera sees, world units.
    Vec2 halfExtents() const;
    // Pixels per world unit on the current window.
    float pixelsPerUnit() const;
    static constexpr float kAspect = 16.0f / 9.0f;  // width / height of the view
    // Window pixels of the 16:9 view (x, y: top left; the rest of the window is bars).
    void viewport(float& x, float& y, float& w, float& h) const;

  protected:
    // Live cameras are kept in a short list, so main() needs no walk over the scene.
    void onActivated() override;
    void onDeactivated() override;
};

}  // namespace eng
