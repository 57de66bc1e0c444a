/*
 * Gives each live object a slot in one program-wide table and turns ids back into pointers.
 * Construction takes a freed slot or appends one; destruction empties it and raises its generation
 * before offering it again.
 */
#include "engine/core/Object.h"

#include <vector>

namespace eng {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays empty
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

Object::Object() {
    Table& t = table();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    // Indexed afresh because emplace_back() may have moved the slots.
    t.slots[index].object = this;
    id_ = ObjectId{index, t.slots[index].generation};
    ++t.live;
}

Object::~Object() {
    Table& t = table();
    Slot& slot = t.slots[id_.index];
    slot.object = nullptr;
    // An id {5, 1} stops matching here, as slot 5 now holds generation 2, even after another
    // object moves in.
    ++slot.generation;
    t.free.push_back(id_.index);
    --t.live;
}

Object* Object::find(ObjectId id) {
    if (id.index == 0) return nullptr;
    Table& t = table();
    if (id.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t Object::liveCount() {
    return table().live;
}

}  // namespace eng
