/*
 * Switches a fighter between physics and posed mode, and turns steering and knock-back into
 * velocities on its root body. OnCollision sets blockDuration, OnCyclic counts it down and takes
 * the hurt face off at zero, and SetVelocity refuses to steer until then. Both bus handlers end in
 * Return, which stills the clamped joints before the pool takes the fighter.
 */
#include "game/fight/Body.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "game/core/GameConfig.h"
#include "game/core/Singleton.h"
#include "game/fight/FightEvents.h"
#include "game/fight/GameManager.h"
#include "game/fight/PlayGate.h"
#include "game/progression/Equiptment.h"

namespace ringside {

void Body::describe(eng::Fields<Body>& f) {
    f.add("blockDuration", &Body::blockDuration);
    f.custom("jointClamps", [](Body& b, const eng::Json& j, eng::BuildContext& ctx) {
        if (!j.is_array()) eng::fields::fail(ctx, "a list of {\"rect\", \"joint\"} node paths");
        const std::string base = ctx.where;
        // Sized before the loop because the deferred callbacks write by index. A missing or null
        // key leaves its ref empty, and Clamp skips such a pair.
        b.jointClamps.assign(j.size(), JointClamp{});
        const eng::Ref<Body> self(&b);
        for (std::size_t i = 0; i < j.size(); ++i) {
            const eng::Json& e = j[i];
            ctx.where = base + "/" + std::to_string(i);
            if (!e.is_object()) eng::fields::fail(ctx, "{\"rect\", \"joint\"}");
            for (const char* key : {"rect", "joint"}) {
                if (!e.contains(key) || e[key].is_null()) continue;
                if (!e[key].is_string()) eng::fields::fail(ctx, "a node path (text)");
                const bool isRect = key[0] == 'r';
                ctx.later(b.node(), e[key].get<std::string>(), ctx.where + "/" + key,
                          [self, i, isRect](eng::Node* n) {
                              Body* body = self.get();
                              // The callback can run after this parser has returned, so it goes
                              // through a Ref and checks the index again in case the list has
                              // since become shorter.
                              if (!body || i >= body->jointClamps.size()) return;
                              (isRect ? body->jointClamps[i].rect : body->jointClamps[i].joint) = n;
                          });
            }
        }
        // Each entry extended the path for its own error messages; the caller gets its own path
        // back.
        ctx.where = base;
    });
}

ENG_REGISTER_COMPONENT(Body);

ObjectPooling* Body::Pooling() {
    if (!mPooling) mPooling = get<ObjectPooling>();
    return mPooling.get();
}

Equiptment* Body::GetEquiptment() {
    if (!mEquiptment) mEquiptment = get<Equiptment>();
    return mEquiptment.get();
}

eng::RigidBody* Body::Body2D() {
    if (!mBody2D) mBody2D = get<eng::RigidBody>();
    return mBody2D.get();
}

// GetAnimator returns only this cached ref, so it is null until this lookup has succeeded once;
// EnableAnimator in OnAppear makes the first try.
eng::Animator* Body::Animator() {
    if (!mAnimator) mAnimator = get<eng::Animator>();
    return mAnimator.get();
}

void Body::OnAppear() {
    node()->setLocalRotation(0);
    // A pooled fighter may come back with block time left from its last match, which would hold
    // off steering.
    blockDuration = 0;
    EnablePhysic(true);
    EnableAnimator(false);
    gameStateListener_.Listen();
    showClosedListener_.Listen();
}

void Body::OnDisappear() {
    gameStateListener_.Stop();
    showClosedListener_.Stop();
}

void Body::OnCyclic() {
    // Runs before the early return below, so the joints follow their rects during a block too.
    Clamp();
    blockDuration -= eng::time().deltaTime;
    // With 0.02 s left and a 0.016 s frame, 0.004 remains and the block holds; the next frame
    // reaches -0.012, clears the hurt face and resets to 0. An unblocked fighter passes through
    // here each frame, so the value never drifts further below zero.
    if (blockDuration > 0) return;
    if (Equiptment* e = GetEquiptment()) e->SetHurt(false);
    blockDuration = 0;
}

void Body::Clamp() {
    for (const JointClamp& c : jointClamps) {
        eng::Node* rect = c.rect.get();
        eng::Node* joint = c.joint.get();
        if (rect && joint) joint->setPosition(rect->position());
    }
}

void Body::SetVelocity(eng::Vec2 direction, float speed) {
    // Leaving the velocity untouched lets a knock-back play out instead of being overwritten by
    // the stick.
    if (blockDuration > 0) return;
    eng::RigidBody* body = Body2D();
    if (!body) return;
    if (!PlayGate::Counts(PlayAction::Steer)) return;
    body->setVelocity(direction.normalized() * speed);
}

// Writes the velocity directly, since SetVelocity would refuse it during a block. A new hit
// replaces the remaining block time and does not add to it.
void Body::OnCollision(eng::Vec2 direction, float duration) {
    if (Equiptment* e = GetEquiptment()) e->SetHurt(true);
    if (eng::RigidBody* body = Body2D()) body->setVelocity(direction * GameConfig::collisionPower);
    blockDuration = duration;
}

void Body::EnablePhysic(bool isEnable) {
    if (eng::RigidBody* body = Body2D()) body->setSimulated(isEnable);
    // Every limb goes with the root: a posed figure (a display model on a podium, scaled into
    // a screen) must not keep free limbs whose joints lost their anchor on the root, nor carry
    // the velocities of its last match into the next one.
    for (eng::RigidBody* limb : node()->getAllInChildren<eng::RigidBody>()) {
        if (!isEnable) limb->setVelocity({0, 0});
        limb->setSimulated(isEnable);
    }
    // The joint components must switch with the bodies they connect; a clamped node may carry a
    // hinge, a fixed joint, both or neither.
    for (const JointClamp& c : jointClamps) {
        eng::Node* joint = c.joint.get();
        if (!joint) continue;
        if (!isEnable) {
            if (auto* rb = joint->get<eng::RigidBody>()) rb->setVelocity({0, 0});
        }
        if (auto* hinge = joint->get<eng::HingeJoint>()) hinge->setEnabled(isEnable);
        if (auto* fixed = joint->get<eng::FixedJoint>()) fixed->setEnabled(isEnable);
    }
}

void Body::EnableAnimator(bool isEnable) {
    if (eng::Animator* a = Animator()) a->setEnabled(isEnable);
}

void Body::SetAnim(const std::string& anim) {
    if (eng::Animator* a = Animator()) a->Play(anim);
}

void Body::OnGameState(GameStateEvent changed) {
    const GameState param = changed.state;
    if (param == GameState::None || param == GameState::Clear) Return();
}

void Body::OnShowClosed(ShowClosedEvent) {
    GameManager* game = Singleton<GameManager>::Instance();
    // In Play the fighters belong to the match, so a closing show must not pull them out of the
    // ring.
    if (!game || game->GetState() != GameState::None) return;
    Return();
}

void Body::Return() {
    for (const JointClamp& c : jointClamps) {
        eng::Node* joint = c.joint.get();
        if (!joint) continue;
        if (auto* rb = joint->get<eng::RigidBody>()) rb->setVelocity({0, 0});
    }
    if (ObjectPooling* p = Pooling()) p->Return();
}

}  // namespace ringside
