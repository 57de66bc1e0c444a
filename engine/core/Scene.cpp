/*
 * Carries out a scene's lifecycle: it links node trees in, starts and calls behaviours, steps
 * routines and frees what was marked for destruction. Callbacks may create, stop or destroy things
 * at almost any point, so the queues are swapped out before being walked, callee lists are walked
 * by index up to a fixed count, and routines are looked up again by id after running code.
 * Destruction and the stopping of a running routine are recorded first and carried out later.
 * Routines are owned here as raw coroutine handles, which destroyChain frees.
 */
#include "engine/core/Scene.h"

#include "engine/core/Scratch.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {
Scene* gCurrent = nullptr;
// Ids of routines whose code is running right now (a routine may start another).
std::vector<std::uint64_t>& runningRoutines() {
    static std::vector<std::uint64_t> v;
    return v;
}
}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    // Runs before gCurrent is reset, so destroy callbacks can still reach this scene through
    // current() if it was the current one.
    clear();
    if (gCurrent == this) gCurrent = nullptr;
}

Scene* Scene::current() {
    return gCurrent;
}
void Scene::setCurrent(Scene* scene) {
    gCurrent = scene;
}

Node* Scene::createNode(std::string name, Node* parent) {
    return adopt(std::make_unique<Node>(std::move(name)), parent);
}

Node* Scene::adopt(std::unique_ptr<Node> node, Node* parent) {
    Node* raw = node.get();
    // A parent belonging to another scene, or to none, is ignored and the node becomes a root
    // here.
    if (parent && parent->scene() != this) parent = nullptr;
    raw->attach(this);
    ++Node::hierarchyEpoch_;  // cached world transforms below it are stale
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(node));
        raw->carryTreeStamp();
    } else {
        raw->parent_ = nullptr;
        roots_.push_back(std::move(node));
    }
    // Activation comes last, once the node is linked in, so code run by it finds the node in its
    // final place.
    if (raw->activeInHierarchy()) raw->propagateActive(true);
    return raw;
}

std::unique_ptr<Node> Scene::takeRoot(Node* node) {
    auto it =
        std::find_if(roots_.begin(), roots_.end(), [node](auto& p) { return p.get() == node; });
    if (it == roots_.end()) return nullptr;
    // Ownership is moved out before the erase, which would otherwise free the node.
    std::unique_ptr<Node> n = std::move(*it);
    roots_.erase(it);
    ++Node::hierarchyEpoch_;  // the later roots moved up
    return n;
}

// For "a/b/c", first is "a" and the rest, "b/c", is searched below that root. When several roots
// share the name, a failed search in one goes on to the next.
Node* Scene::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        if (Node* n = r->find(path.substr(slash + 1))) return n;
    }
    return nullptr;
}

// Both lists take every behaviour, since whether it implements a call is only learned by making
// that call; runCallees then drops it from the list concerned.
void Scene::registerBehaviour(Behaviour* b) {
    frameCallees_.emplace_back(b);
    lateFrameCallees_.emplace_back(b);
}
void Scene::queueStart(Behaviour* b) {
    pendingStart_.emplace_back(b);
}

void Scene::destroy(Node* node) {
    if (!node || node->isDestroying()) return;
    // Set at once, so a second request for the same node is ignored and it is queued only once.
    node->destroying_ = true;
    ++Node::shapeEpoch_;
    destroyQueue_.emplace_back(node);
}

void Scene::destroy(Component* component) {
    if (!component || component->isDestroying()) return;
    component->destroying_ = true;
    ++Node::shapeEpoch_;
    destroyQueue_.emplace_back(component);
}

void destroy(Node* node) {
    if (node && node->scene()) node->scene()->destroy(node);
}

void destroy(Component* component) {
    if (component && component->node() && component->node()->scene())
        component->node()->scene()->destroy(component);
}

// Deactivation comes before the destroy calls, and both run while the subtree is still in the
// scene. An already inactive node skips the first step.
void Scene::destroyNow(Node* node) {
    if (node->activeInHierarchy()) {
        node->activeSelf_ = false;
        node->propagateActive(false);
    }
    node->propagateDestroy();
    std::unique_ptr<Node> owned = node->detach();
    // owned goes out of scope here: the subtree and its components are freed.
}

void Scene::flushDestroys() {
    // Destroy callbacks may queue more objects; those go into the emptied queue and are handled in
    // the next round. After 8 rounds the remainder waits for the next flush.
    for (int round = 0; round < 8 && !destroyQueue_.empty(); ++round) {
        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : batch) {
            Object* o = ref.get();
            // An object can be gone already: if a parent and its child are both queued, freeing
            // the parent takes the child along.
            if (!o) continue;
            if (auto* n = dynamic_cast<Node*>(o)) {
                destroyNow(n);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                if (auto* b = dynamic_cast<Behaviour*>(c)) b->handleDestroy();
                if (c->node()) c->node()->removeComponentNow(c);
            }
        }
    }
}

void Scene::clear() {
    clearing_ = true;
    // Routine frames go first, so the destructors of their locals run while the nodes still exist.
    for (auto& r : routines_) destroyChain(r.handle);
    routines_.clear();
    while (!roots_.empty()) destroyNow(roots_.back().get());
    // Emptied after the nodes are gone, because their callbacks may still have added entries.
    frameCallees_.clear();
    lateFrameCallees_.clear();
    pendingStart_.clear();
    destroyQueue_.clear();
    clearing_ = false;
}

void Scene::runStarts() {
    // Behaviours queued by onStarted start in a later round of the same call, up to 16 rounds.
    for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& ref : batch) {
            Behaviour* b = ref.get();
            if (!b || b->started_ || !b->live_)
                continue;  // an inactive one is queued again on activation
            // Raised before the call, so a behaviour queued again from inside onStarted is not
            // started twice.
            b->started_ = true;
            b->onStarted();
        }
    }
}

void Scene::runFrame() {
    runCallees(frameCallees_, &Behaviour::onFrame, &Behaviour::noFrame_);
}

void Scene::runLateFrame() {
    runCallees(lateFrameCallees_, &Behaviour::onLateFrame, &Behaviour::noLateFrame_);
}

void Scene::runCallees(std::vector<Ref<Behaviour>>& callees, void (Behaviour::*call)(),
                       bool Behaviour::*unused) {
    // The count is fixed up front: with 5 entries, a sixth registered during the loop is first
    // called next frame. Indexing stays valid if that registration reallocates the vector.
    const std::size_t n = callees.size();
    bool drop = false;
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = callees[i].get();
        if (!b) {
            drop = true;
            continue;
        }
        if (b->live_ && b->started_) {
            (b->*call)();
            drop = drop || b->*unused;
        }
    }
    // Those gone and those whose call is the empty default leave the loop; the order of the
    // rest stays, and any registered during the loop are kept.
    if (drop)
        std::erase_if(callees, [unused](const Ref<Behaviour>& r) {
            const Behaviour* b = r.get();
            return !b || b->*unused;
        });
}

// --- routines -------------------------------------------------------------------

void Scene::destroyChain(Routine::Handle root) {
    if (!root) return;
    while (true) {
        Routine::Handle h = root;
        while (h.promise().child) h = h.promise().child;
        if (h == root) {
            root.destroy();
            return;
        }
        Routine::Handle parent = h.promise().parent;
        h.destroy();
        parent.promise().child = {};
    }
}

bool Scene::resumeChain(Routine::Handle h) {
    while (true) {
        // Cleared so that the value read after resume belongs to the new suspension, not to the
        // previous wait.
        h.promise().wait = Routine::WaitKind::None;
        h.resume();
        if (h.done()) {
            Routine::Handle parent = h.promise().parent;
            // A finished root is left suspended at its end; the caller must free its frame.
            if (!parent) return true;
            parent.promise().child = {};
            h.destroy();
            h = parent;  // the awaiting routine goes on in the same frame
            continue;
        }
        if (h.promise().wait == Routine::WaitKind::Child) {
            h = h.promise().child;  // a nested routine starts at once
            continue;
        }
        return false;
    }
}

RoutineHandle Scene::startRoutine(Behaviour* owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    const std::uint64_t id = nextRoutineId_++;
    // Stored before the first resume, so the routine can be found and stopped by its own code. It
    // then runs at once, up to its first wait.
    routines_.push_back(RoutineEntry{id, Ref<Behaviour>(owner), owner, h});
    runningRoutines().push_back(id);
    const bool done = resumeChain(h);
    runningRoutines().pop_back();
    auto it =
        std::find_if(routines_.begin(), routines_.end(), [id](auto& e) { return e.id == id; });
    if (it == routines_.end()) return {};  // stopped meanwhile (frame already freed)
    // Finished in its first run, or stopped from within it: the frame is freed here and the caller
    // gets an empty handle.
    if (done || it->ownerKey == nullptr) {
        destroyChain(it->handle);
        routines_.erase(it);
        return done ? RoutineHandle{} : RoutineHandle{};
    }
    return RoutineHandle{id};
}

void Scene::stopRoutine(const RoutineHandle& handle) {
    if (!handle) return;
    auto it = std::find_if(routines_.begin(), routines_.end(),
                           [&](auto& e) { return e.id == handle.id(); });
    if (it == routines_.end()) return;
    auto& running = runningRoutines();
    if (std::find(running.begin(), running.end(), it->id) != running.end()) {
        it->ownerKey = nullptr;  // its code is on the stack: free it once it suspends
        return;
    }
    destroyChain(it->handle);
    routines_.erase(it);
}

void Scene::stopRoutinesOf(const Behaviour* owner) {
    auto& running = runningRoutines();
    for (auto it = routines_.begin(); it != routines_.end();) {
        // Compares addresses only, so the owner is not dereferenced.
        if (it->ownerKey != owner) {
            ++it;
            continue;
        }
        if (std::find(running.begin(), running.end(), it->id) != running.end()) {
            it->ownerKey = nullptr;
            ++it;
            continue;
        }
        destroyChain(it->handle);
        it = routines_.erase(it);
    }
}

std::size_t Scene::routineCount() const {
    return routines_.size();
}

void Scene::runRoutines() {
    const Time& t = time();
    const std::size_t n = routines_.size();
    Scratch<std::uint64_t> ids;
    // Ids are copied because resumed code may add or erase entries. Routines started during this
    // pass are not in the copy and get their first check next frame.
    for (std::size_t i = 0; i < n; ++i) ids->push_back(routines_[i].id);

    for (std::uint64_t id : *ids) {
        auto it =
            std::find_if(routines_.begin(), routines_.end(), [id](auto& e) { return e.id == id; });
        if (it == routines_.end() || it->ownerKey == nullptr) continue;
        Behaviour* owner = it->owner.get();
        // Losing the owner or its active state ends the routine for good; it does not pause.
        if (!owner || !owner->node() || !owner->node()->activeInHierarchy()) {
            it->ownerKey = nullptr;
            continue;
        }
        // Only the innermost routine has a wait to test; those above it are waiting for their
        // child.
        Routine::Handle inner = it->handle;
        while (inner.promise().wait == Routine::WaitKind::Child) inner = inner.promise().child;
        auto& p = inner.promise();
        // A wait issued in frame 100 is first tested in frame 101, so time that passed before it
        // was issued is not counted.
        if (t.frameCount <= p.issuedFrame) continue;
        bool ready = false;
        switch (p.wait) {
            case Routine::WaitKind::None:
            case Routine::WaitKind::Frame:
                ready = true;
                break;
            case Routine::WaitKind::Scaled:
                p.remaining -= t.deltaTime;
                // With Wait{1.0f} and steps of 0.25, the fourth tested frame reaches 0. The
                // tolerance keeps a tiny rounding remainder from costing an extra frame.
                ready = p.remaining <= 1e-6;
                break;
            case Routine::WaitKind::Real:
                p.remaining -= t.realDeltaTime;
                ready = p.remaining <= 1e-6;
                break;
            case Routine::WaitKind::Until:
                // An empty condition counts as met.
                ready = !p.until || p.until();
                break;
            case Routine::WaitKind::Child:
                break;
        }
        if (!ready) continue;
        runningRoutines().push_back(id);
        const bool done = resumeChain(inner);
        runningRoutines().pop_back();
        if (done) {
            auto again = std::find_if(routines_.begin(), routines_.end(),
                                      [id](auto& e) { return e.id == id; });
            // Only marked here; the loop below frees it.
            if (again != routines_.end()) again->ownerKey = nullptr;
        }
    }
    // Free finished and stopped routines.
    for (auto it = routines_.begin(); it != routines_.end();) {
        if (it->ownerKey == nullptr) {
            destroyChain(it->handle);
            it = routines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
