#pragma once
// Every scene node and component is an Object with a generation-checked id. Other code keeps
// a Ref<T> to it: a weak handle that reads as empty once the object is destroyed, so no raw
// pointer outlives the call it came from.
#include <cstdint>
#include <string>
#include <type_traits>

namespace eng {

struct ObjectId {
    std::uint32_t index = 0;       // slot in the object table; 0 is never used
    std::uint32_t generation = 0;  // bumped each time the slot is reused
    constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // True once destruction was requested (the object stays alive until the end of the frame).
    bool isDestroying() const { return destroying_; }

    // Looks an id up; nullptr when the object is gone. Inline: every Ref read comes here.
    static Object* find(ObjectId id) {
        if (id.index == 0 || id.index >= slotCount_) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static std::size_t liveCount();

    // A place in the object table: who holds it now and how often it was reused.
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };

  protected:
    friend class Scene;
    friend class Node;
    bool destroying_ = false;

  private:
    // The object table's slots (owned in Object.cpp), seen here so find() needs no call.
    static const Slot* slots_;
    static std::size_t slotCount_;
    ObjectId id_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit, reads like a pointer
    Ref(T* object) : id_(object ? object->id() : ObjectId{}) {}  // NOLINT
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

    T* get() const { return static_cast<T*>(Object::find(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() { id_ = {}; }
    ObjectId id() const { return id_; }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

  private:
    ObjectId id_;
};

}  // namespace eng
