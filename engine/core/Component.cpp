/*
 * Drives a Behaviour through created, activated, deactivated and destroyed as its node and its own
 * enabled flag change, and passes routine calls on to the scene. Three flags keep the callbacks
 * paired: created_, live_ and registered_.
 */
#include "engine/core/Component.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace eng {

Component::~Component() = default;

void Behaviour::handleNodeActive() {
    if (isDestroying()) return;
    if (!created_) {
        // Set before onCreated runs, so a nested call from inside it cannot create twice.
        created_ = true;
        if (Scene* s = node()->scene(); s && !registered_) {
            registered_ = true;
            s->registerBehaviour(this);
        }
        onCreated();
        // onCreated may itself have destroyed this behaviour or switched its node off.
        if (isDestroying() || !node()->activeInHierarchy()) return;
    }
    // A disabled behaviour still gets onCreated above, but goes live only once enabled.
    if (enabled_ && !live_) {
        live_ = true;
        if (!started_)
            if (Scene* s = node()->scene()) s->queueStart(this);
        onActivated();
    }
}

void Behaviour::handleNodeInactive() {
    // Done even when not live, since setEnabled(false) does not itself stop routines.
    if (Scene* s = node()->scene()) s->stopRoutinesOf(this);
    if (live_) {
        live_ = false;
        onDeactivated();
    }
}

void Behaviour::handleDestroy() {
    if (live_) handleNodeInactive();
    if (Scene* s = node()->scene()) s->stopRoutinesOf(this);
    // onDestroyed runs only if onCreated did, and at most once for it.
    if (created_) {
        created_ = false;
        onDestroyed();
    }
}

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    ++Node::shapeEpoch_;
    if (!node() || !node()->activeInHierarchy()) return;
    if (enabled) {
        handleNodeActive();
    } else if (live_) {
        live_ = false;
        onDeactivated();
    }
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
    Scene* s = node() ? node()->scene() : nullptr;
    if (!s || !node()->activeInHierarchy()) {
        logWarning("startRoutine: '" + (node() ? node()->name() : std::string("?")) +
                   "' is not active; the routine does not run");
        return {};
    }
    return s->startRoutine(this, std::move(routine));
}

void Behaviour::stopRoutine(const RoutineHandle& handle) {
    if (Scene* s = node() ? node()->scene() : nullptr) s->stopRoutine(handle);
}

void Behaviour::stopAllRoutines() {
    if (Scene* s = node() ? node()->scene() : nullptr) s->stopRoutinesOf(this);
}

}  // namespace eng
