#pragma once
// What a behaviour learns when one of its node's colliders starts touching another.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Node;
class Component;

// The points of one contact: two at most (Box2D's manifolds hold no more), kept inline so a
// contact costs no allocation. Points past the second are dropped.
class ContactPoints {
  public:
    static constexpr std::size_t kMax = 2;
    ContactPoints() = default;
    ContactPoints(std::initializer_list<Vec2> points) {
        for (Vec2 p : points) push_back(p);
    }
    void push_back(Vec2 p) {
        if (count_ < kMax) points_[count_++] = p;
    }
    void clear() { count_ = 0; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const Vec2& operator[](std::size_t i) const { return points_[i]; }
    const Vec2& front() const { return points_[0]; }
    const Vec2* begin() const { return points_.data(); }
    const Vec2* end() const { return points_.data() + count_; }

  private:
    std::array<Vec2, kMax> points_{};
    std::uint8_t count_ = 0;
};

struct Contact {
    Ref<Node> other;               // node that carries the other collider
    Ref<Component> otherCollider;  // the other collider itself
    Ref<Component> ownCollider;    // the collider of this node that was touched
    ContactPoints points;          // world contact points, game units
    Vec2 normal;                   // from this collider toward the other
    Vec2 relativeVelocity;         // other minus own, game units per second
};

}  // namespace eng
