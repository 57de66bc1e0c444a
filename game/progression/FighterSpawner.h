#pragma once
// Takes fighters out of their pool for a match: "Prefab/Object/Gameplay/<character>" placed at
// a position, active and unrotated, under the pool's owner.
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Node;
}

namespace ringside {

class FighterSpawner {
  public:
    explicit FighterSpawner(eng::Node* owner = nullptr) : owner_(owner) {}
    void SetOwner(eng::Node* owner) { owner_ = owner; }

    eng::Node* Spawn(const std::string& character, eng::Vec3 position) const;

  private:
    eng::Node* owner_;
};

}  // namespace ringside
