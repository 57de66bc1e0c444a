#pragma once
// A small, copyable callable for the event bus: a receiver object plus one of its member
// operations, or a plain function. It owns nothing and never allocates.
//
// Two handlers compare equal when they name the same receiver and the same operation, even when
// they were built separately. That is what lets a behaviour unsubscribe in OnDisappear with a
// freshly built handler:
//
//     Eventon<GameStateEvent>::EventStatic += MakeHandler(this, &Area::OnState);   // OnAppear
//     Eventon<GameStateEvent>::EventStatic -= MakeHandler(this, &Area::OnState);   // OnDisappear
//
// Plain functions (and lambdas without captures, converted with a leading '+') are equal when
// they are the same function. Capturing lambdas are not supported: their identity is not
// comparable and storing them would allocate; bind a member operation instead.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace ringside {

template <class Arg>
class EventHandler {
  public:
    // The receiver is stored as a pointer to C, the class that declares the operation, so
    // handlers built through a derived pointer and through a base pointer compare equal.
    template <class R, class C>
    requires std::derived_from<R, C>
    static EventHandler Of(R* receiver, void (C::*operation)(Arg)) {
        return EventHandler(static_cast<C*>(receiver), operation,
                            &kMemberOps<C, decltype(operation)>);
    }

    template <class R, class C>
    requires std::derived_from<R, C>
    static EventHandler Of(R* receiver, void (C::*operation)(Arg) const) {
        return EventHandler(static_cast<C*>(receiver), operation,
                            &kMemberOps<C, decltype(operation)>);
    }

    static EventHandler Of(void (*function)(Arg)) {
        return EventHandler(static_cast<void*>(nullptr), function, &kFunctionOps);
    }

    // An empty handler does nothing when called and equals only other empty handlers.
    EventHandler() = default;

    void operator()(Arg param) const {
        if (ops_ != nullptr) ops_->invoke(receiver_, storage_, param);
    }

    explicit operator bool() const { return ops_ != nullptr; }

    // The object the handler is bound to (null for plain functions).
    void* receiver() const { return receiver_; }

    friend bool operator==(const EventHandler& a, const EventHandler& b) {
        if (a.ops_ != b.ops_ || a.receiver_ != b.receiver_) return false;
        return a.ops_ == nullptr || a.ops_->equal(a.storage_, b.storage_);
    }

  private:
    // Large enough for a pointer to member function of any class on the ABIs we build for
    // (two words on Itanium; up to three plus padding elsewhere).
    struct UnknownClass;
    static constexpr std::size_t kStorageSize = sizeof(void(UnknownClass::*)()) > 2 * sizeof(void*)
                                                    ? sizeof(void (UnknownClass::*)())
                                                    : 2 * sizeof(void*);
    using Storage = std::array<unsigned char, kStorageSize>;

    // One table per bound type: how to call the stored operation and how to compare two of
    // them. Comparing through the real type keeps equality exact even where the byte layout of
    // a member pointer has padding.
    struct Ops {
        void (*invoke)(void* receiver, const Storage& storage, Arg param);
        bool (*equal)(const Storage& a, const Storage& b);
    };

    template <class Callable>
    static Callable Load(const Storage& storage) {
        Callable callable;
        std::memcpy(&callable, storage.data(), sizeof(Callable));
        return callable;
    }

    template <class C, class Member>
    static void InvokeMember(void* receiver, const Storage& storage, Arg param) {
        (static_cast<C*>(receiver)->*Load<Member>(storage))(param);
    }

    template <class Callable>
    static bool EqualStored(const Storage& a, const Storage& b) {
        return Load<Callable>(a) == Load<Callable>(b);
    }

    static void InvokeFunction(void*, const Storage& storage, Arg param) {
        Load<void (*)(Arg)>(storage)(param);
    }

    template <class C, class Member>
    static constexpr Ops kMemberOps{&InvokeMember<C, Member>, &EqualStored<Member>};
    static constexpr Ops kFunctionOps{&InvokeFunction, &EqualStored<void (*)(Arg)>};

    template <class Callable>
    EventHandler(void* receiver, Callable callable, const Ops* ops)
        : receiver_(receiver), ops_(ops) {
        static_assert(sizeof(Callable) <= kStorageSize);
        static_assert(std::is_trivially_copyable_v<Callable>);
        std::memcpy(storage_.data(), &callable, sizeof(Callable));
    }

    void* receiver_ = nullptr;
    const Ops* ops_ = nullptr;
    Storage storage_{};
};

// Builds a handler and deduces the payload argument from the operation:
//     MakeHandler(this, &Body::OnDialogClosed)   // void Body::OnDialogClosed(Dialog*)
template <class R, class C, class Arg>
requires std::derived_from<R, C> EventHandler<Arg> MakeHandler(R* receiver,
                                                               void (C::*operation)(Arg)) {
    return EventHandler<Arg>::Of(receiver, operation);
}

template <class R, class C, class Arg>
requires std::derived_from<R, C> EventHandler<Arg> MakeHandler(R* receiver,
                                                               void (C::*operation)(Arg) const) {
    return EventHandler<Arg>::Of(receiver, operation);
}

template <class Arg>
EventHandler<Arg> MakeHandler(void (*function)(Arg)) {
    return EventHandler<Arg>::Of(function);
}

}  // namespace ringside
