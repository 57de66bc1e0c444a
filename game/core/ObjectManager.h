#pragma once
// Spawns content by asset path from a pool of earlier instances. Given-back instances are
// only deactivated and parked; the next request for the same asset reactivates the oldest
// free one instead of building a new one. Instances are never destroyed by the pool.
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "game/core/ObjectPooling.h"

namespace ringside {

class ObjectManager {
  public:
    ObjectManager() = delete;

    // Every ObjectPooling ever created here, in creation order; destroyed ones are dropped
    // at the next Call.
    static std::vector<eng::Ref<ObjectPooling>>& objs();

    // A free instance of the asset at `path` (or a new one under `pool`), placed at the world
    // position `local` and set active or not. nullptr when there is no such asset.
    template <class T = eng::Node>
    static eng::Node* Call(eng::Node* pool, eng::Vec3 local, const std::string& path,
                           bool isActive = true) {
        return CallOfKind(typeid(T), pool, local, path, isActive);
    }
    // Always builds a new instance at the position of `local` and registers it.
    template <class T = eng::Node>
    static eng::Node* Init(eng::Node* pool, eng::Node* local, const std::string& path,
                           bool isActive = true) {
        return InitOfKind(typeid(T), pool, local, path, isActive);
    }

  private:
    static eng::Node* CallOfKind(std::type_index kind, eng::Node* pool, eng::Vec3 local,
                                 const std::string& path, bool isActive);
    static eng::Node* InitOfKind(std::type_index kind, eng::Node* pool, eng::Node* local,
                                 const std::string& path, bool isActive);
    static ObjectPooling* Create(std::type_index kind, eng::Node* pool, eng::Vec3 at,
                                 const std::string& path);
};

}  // namespace ringside
