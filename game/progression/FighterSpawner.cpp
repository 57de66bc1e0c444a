/*
 * Takes a fighter from the pool by character name and resets its rotation, which a reused instance
 * may still carry.
 */
#include "game/progression/FighterSpawner.h"

#include "engine/core/Node.h"
#include "game/core/ObjectManager.h"

namespace ringside {

eng::Node* FighterSpawner::Spawn(const std::string& character, eng::Vec3 position) const {
    if (!owner_) return nullptr;
    eng::Node* instance =
        ObjectManager::Call(owner_, position, "Prefab/Object/Gameplay/" + character, true);
    if (instance) instance->setRotation(0);
    return instance;
}

}  // namespace ringside
