/*
 * Gives a figure its own negative collision group on first request and has the world refilter the
 * colliders below its node when the component turns on or off.
 */
#include "engine/physics/RagdollGroup.h"

#include <climits>

#include "engine/core/Node.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

void RagdollGroup::describe(Fields<RagdollGroup>&) {}
ENG_REGISTER_COMPONENT(RagdollGroup);

namespace {
int nextGroup() {
    static int next = -1;
    const int g = next;
    // Restarts at -1 after INT_MIN + 1, so the counter can neither overflow nor reach 0, which
    // marks a group not yet taken.
    next = next == INT_MIN + 1 ? -1 : next - 1;
    return g;
}
}  // namespace

int RagdollGroup::group() const {
    if (group_ == 0) group_ = nextGroup();
    return group_;
}

void RagdollGroup::onActivated() {
    if (PhysicsWorld* w = PhysicsWorld::current(); w && node()) w->refilterBelow(*node());
}

void RagdollGroup::onDeactivated() {
    if (PhysicsWorld* w = PhysicsWorld::current(); w && node()) w->refilterBelow(*node());
}

}  // namespace eng
