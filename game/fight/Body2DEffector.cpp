/*
 * Stateless helpers that each read or change one rigid body. Those that alter a single axis read
 * the current velocity first and write the whole vector back, which preserves the other axis. The
 * Velocity overloads also leave Static bodies alone.
 */
#include "game/fight/Body2DEffector.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace ringside {

void Body2DEffector::ChangeType(eng::RigidBody* body2D, BODY_KIND kind) {
    if (!body2D) return;
    switch (kind) {
        case BODY_KIND::DYNAMIC:
            body2D->setType(eng::BodyType::Dynamic);
            break;
        case BODY_KIND::KINEMATIC:
            body2D->setType(eng::BodyType::Kinematic);
            break;
        case BODY_KIND::STATIC:
            body2D->setType(eng::BodyType::Static);
            break;
    }
}

void Body2DEffector::ChangeGravity(eng::RigidBody* body2D, float gravity) {
    if (body2D) body2D->setGravityScale(gravity);
}

// Sets one component outright instead of mirroring it: velocity (3, -5) with BOTTOM_TO_TOP and
// power 8 becomes (3, 8). The direction names assume a positive power; a negative one reverses
// them.
void Body2DEffector::Reflect(eng::RigidBody* body2D, REFELCT_KIND refelctKind, float power) {
    if (!body2D) return;
    eng::Vec2 v = body2D->velocity();
    switch (refelctKind) {
        case REFELCT_KIND::TOP_TO_BOTTOM:
            v.y = -power;
            break;
        case REFELCT_KIND::LEFT_TO_RIGHT:
            v.x = power;
            break;
        case REFELCT_KIND::RIGHT_TO_LEFT:
            v.x = -power;
            break;
        case REFELCT_KIND::BOTTOM_TO_TOP:
            v.y = power;
            break;
        case REFELCT_KIND::NONE:
            return;
    }
    body2D->setVelocity(v);
}

void Body2DEffector::Constraints(eng::RigidBody* body2D, VECTOR vector) {
    if (!body2D) return;
    const eng::Vec2 v = body2D->velocity();
    switch (vector) {
        case VECTOR::ALL:
            body2D->setVelocity({0, 0});
            body2D->moveTo(body2D->position(), 0);
            break;
        case VECTOR::X:
            body2D->setVelocity({0, v.y});
            break;
        case VECTOR::Y:
            body2D->setVelocity({v.x, 0});
            break;
        // A 2D velocity has no Z part, so this case leaves velocity alone and goes through moveTo
        // at the body's own position.
        case VECTOR::Z:
            body2D->moveTo(body2D->position(), 0);
            break;
    }
}

// The direction is not normalised, so its length counts: (3, 4) with power 2 gives (6, 8), a speed
// of 10.
void Body2DEffector::Velocity(eng::RigidBody* body2D, eng::Vec2 direction, float power) {
    if (!body2D || body2D->type() == eng::BodyType::Static) return;
    body2D->setVelocity({direction.x * power, direction.y * power});
}

void Body2DEffector::Velocity(eng::RigidBody* body2D, VECTOR vector, float power) {
    if (!body2D || body2D->type() == eng::BodyType::Static) return;
    const eng::Vec2 v = body2D->velocity();
    switch (vector) {
        case VECTOR::ALL:
            // Both axes get the full power, so the resulting speed is about 1.41 times as large.
            body2D->setVelocity({power, power});
            break;
        case VECTOR::X:
            body2D->setVelocity({power, v.y});
            break;
        case VECTOR::Y:
            body2D->setVelocity({v.x, power});
            break;
        case VECTOR::Z:
            break;
    }
}

void Body2DEffector::Velocity(eng::RigidBody* body2D, float powerX, float powerY) {
    if (!body2D || body2D->type() == eng::BodyType::Static) return;
    body2D->setVelocity({powerX, powerY});
}

// The axes are limited separately, so the heading can change: (30, 10) with max 20 becomes (20,
// 10). Expects a max of zero or more.
void Body2DEffector::ClampVelocity(eng::RigidBody* body2D, float max) {
    if (!body2D) return;
    eng::Vec2 v = body2D->velocity();
    if (v.x >= max)
        v.x = max;
    else if (v.x <= -max)
        v.x = -max;
    if (v.y >= max)
        v.y = max;
    else if (v.y <= -max)
        v.y = -max;
    body2D->setVelocity(v);
}

void Body2DEffector::Destroy(eng::RigidBody* body2D) {
    if (body2D) eng::destroy(body2D);
}

// Null comes back both for an empty node and for a node without a rigid body.
eng::RigidBody* Body2DEffector::GetBody(const eng::Node* obj) {
    return obj ? obj->get<eng::RigidBody>() : nullptr;
}

}  // namespace ringside
