#pragma once
// An orthographic camera looking down the z axis from its node's position.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/assets/ComponentRegistry.h"

namespace eng {

class Camera : public Behaviour {
public:
    float orthographicSize = 5;  // half the view height, world units
    Color background{0.08f, 0.09f, 0.12f, 1};
    int depth = 0;               // cameras draw in ascending depth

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

protected:
    // Live cameras are kept in a short list, so main() needs no walk over the scene.
    void onActivated() override;
    void onDeactivated() override;
};

}  // namespace eng
