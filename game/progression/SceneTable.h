#pragma once
// Reading the tables that come with the scene (calendar rewards, wheel slots, quest
// definitions): a template list of objects, each member optional, errors naming the place.
//
//   f.custom("rewards", [](Manager& m, const eng::Json& j, eng::BuildContext& ctx) {
//       SceneTable::ReadList(j, ctx, "a wheel slot", m.rewards, [](const eng::Json& o, Slot& s,
//       auto& c) {
//           SceneTable::Member(o, "value", s.value, c);
//       });
//   });
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"

namespace ringside::SceneTable {

// Replaces out with one item per object of the list j, each filled by read(object, item, ctx).
template <class Item, class Read>
void ReadList(const eng::Json& j, eng::BuildContext& ctx, const std::string& what,
              std::vector<Item>& out, Read read) {
    if (!j.is_array()) eng::fields::fail(ctx, "a list, each entry " + what);
    out.clear();
    const std::string base = ctx.where;
    for (std::size_t i = 0; i < j.size(); ++i) {
        ctx.where = base + "/" + std::to_string(i);
        if (!j[i].is_object()) eng::fields::fail(ctx, what);
        Item item{};
        read(j[i], item, ctx);
        out.push_back(std::move(item));
    }
    ctx.where = base;
}

// Sets out from the member key of the object, when it has one.
template <class V>
void Member(const eng::Json& object, const char* key, V& out, eng::BuildContext& ctx) {
    if (object.contains(key)) eng::fields::read(object[key], out, ctx);
}

// An enumeration member, by member name.
template <class E>
void EnumMember(const eng::Json& object, const char* key, E& out, const eng::EnumNames<E>& names,
                eng::BuildContext& ctx) {
    if (!object.contains(key)) return;
    const eng::Json& v = object[key];
    if (v.is_string())
        for (const auto& [name, value] : names)
            if (v.get<std::string>() == name) {
                out = value;
                return;
            }
    eng::fields::fail(ctx, std::string("one of the names of ") + key);
}

}  // namespace ringside::SceneTable
