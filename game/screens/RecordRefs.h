#pragma once
// Reads a node path inside a record field of a screen template (a tab's button, a cell's
// picture slot) into a reference, resolved once the whole screen is built, like the plain
// reference fields of a component.
#include <string>
#include <type_traits>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace ringside {

template <class T, class Owner>
void ReadRecordRef(const eng::Json& j, eng::Ref<T>* slot, Owner& owner, eng::BuildContext& ctx) {
    if (j.is_null()) return;
    if (!j.is_string()) eng::fields::fail(ctx, "a node path (text)");
    const eng::Ref<Owner> self(&owner);
    ctx.later(owner.node(), j.get<std::string>(), ctx.where,
              [slot, self, where = ctx.where](eng::Node* n) {
                  if (!self) return;
                  if constexpr (std::is_same_v<T, eng::Node>) {
                      *slot = eng::Ref<eng::Node>(n);
                  } else {
                      T* t = n->get<T>();
                      if (!t)
                          eng::fields::failAt(where,
                                              "a node that carries the referenced component");
                      *slot = eng::Ref<T>(t);
                  }
              });
}

}  // namespace ringside
