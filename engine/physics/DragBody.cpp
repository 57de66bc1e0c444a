/*
 * Turns pointer input into a drag that the physics world carries out: a press begins it at the
 * pointer's world point, later frames move its target, and a release ends it. dragging_ records
 * that this component has a drag running, so it ends the world's drag only then.
 */
#include "engine/physics/DragBody.h"

#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace eng {

void DragBody::describe(Fields<DragBody>& f) {
    f.add("forcePerMass", &DragBody::forcePerMass);
    f.add("frequency", &DragBody::frequency);
    f.add("dampingRatio", &DragBody::dampingRatio);
}
ENG_REGISTER_COMPONENT(DragBody);

void DragBody::onFrame() {
    PhysicsWorld* w = PhysicsWorld::current();
    const Camera* cam = Camera::main();
    if (!w || !cam) return;
    const Input& in = input();
    const Vec2 at = cam->screenToWorld(in.pointerPosition());
    if (in.pointerDown()) {
        dragging_ = w->beginDrag(at, forcePerMass, frequency, dampingRatio) != nullptr;
    } else if (dragging_) {
        if (w->dragged())
            w->dragTo(at);
        else
            dragging_ = false;  // the body left the world
    }
    // Checked after the press, so a press and release within one frame still ends the drag.
    if (dragging_ && (in.pointerUp() || !in.pointerHeld())) {
        w->endDrag();
        dragging_ = false;
    }
}

void DragBody::onDeactivated() {
    if (!dragging_) return;
    if (PhysicsWorld* w = PhysicsWorld::current()) w->endDrag();
    dragging_ = false;
}

}  // namespace eng
