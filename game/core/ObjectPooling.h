#pragma once
// Remembers where a pooled instance belongs, so it can be given back and reused.
#include <string>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace ringside {

class ObjectPooling : public eng::Component {
  public:
    std::type_index type = typeid(eng::Node);  // the kind requested at creation (part of the key)
    eng::Ref<eng::Node> pool;            // parent it was created under; parked there on return
    eng::Vec3 scale = eng::Vec3::one();  // local scale right after creation
    std::string objName;                 // the asset's name (part of the key)

    void Init(std::type_index kind, eng::Node* poolNode, std::string name);
    // Parks the instance under its pool with its original scale and deactivates it.
    void Return();
    std::type_index GetTypeOf() const { return type; }
    const std::string& GetName() const { return objName; }
};

}  // namespace ringside
