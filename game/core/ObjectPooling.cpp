/*
 * Parks a used instance under the pool and at the scale that Init stored beforehand.
 */
#include "game/core/ObjectPooling.h"

namespace ringside {

void ObjectPooling::Init(std::type_index kind, eng::Node* poolNode, std::string name) {
    type = kind;
    pool = poolNode;
    objName = std::move(name);
    scale = node()->localScale();
}

void ObjectPooling::Return() {
    eng::Node* self = node();
    if (eng::Node* p = pool.get()) {
        self->setPosition(p->position());
        self->setParent(p, true);
    }
    // Comes after the reparenting, and runs even when the pool is gone.
    self->setLocalScale(scale);
    self->setActive(false);
}

}  // namespace ringside
