/*
 * Gives each Object a slot in one growing table on construction and frees it on destruction, so
 * that an id can be checked before its pointer is used.
 */
#include "engine/core/Object.h"

#include <vector>

namespace eng {

const Object::Slot* Object::slots_ = nullptr;
std::size_t Object::slotCount_ = 0;

namespace {

struct Table {
    std::vector<Object::Slot> slots = std::vector<Object::Slot>(1);  // slot 0 stays empty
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
        // Growing may move the vector's storage, so the pointer find() reads is renewed at once.
        slots_ = t.slots.data();
        slotCount_ = t.slots.size();
    }
    t.slots[index].object = this;
    id_ = ObjectId{index, t.slots[index].generation};
    ++t.live;
}

Object::~Object() {
    Table& t = table();
    Object::Slot& slot = t.slots[id_.index];
    slot.object = nullptr;
    // Ids handed out earlier now mismatch, even after the slot holds a new object.
    ++slot.generation;
    t.free.push_back(id_.index);
    --t.live;
}

std::size_t Object::liveCount() {
    return table().live;
}

}  // namespace eng
