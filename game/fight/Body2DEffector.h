#pragma once
// Small operations on a 2D rigid body. Each does nothing when the body is empty.
#include "engine/core/Math.h"
#include "engine/physics/RigidBody.h"
#include "game/fight/BODY_KIND.h"

namespace ringside {

class Body2DEffector {
  public:
    Body2DEffector() = delete;
    static void ChangeType(eng::RigidBody* body2D, BODY_KIND kind);
    static void ChangeGravity(eng::RigidBody* body2D, float gravity);
    static void Reflect(eng::RigidBody* body2D, REFELCT_KIND refelctKind, float power);
    static void Constraints(eng::RigidBody* body2D, VECTOR vector);
    static void Velocity(eng::RigidBody* body2D, eng::Vec2 direction, float power);
    static void Velocity(eng::RigidBody* body2D, VECTOR vector, float power);
    static void Velocity(eng::RigidBody* body2D, float powerX, float powerY);
    // Each axis limited to [-max, max] (units/s), x first, then y.
    static void ClampVelocity(eng::RigidBody* body2D, float max);
    static void Destroy(eng::RigidBody* body2D);
    static eng::RigidBody* GetBody(const eng::Node* obj);
};

}  // namespace ringside
