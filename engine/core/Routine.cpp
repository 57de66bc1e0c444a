/*
 * Supplies pooled memory for coroutine frames, records what each co_await waits for, and tears
 * down nested routines. Every await suspends the coroutine and leaves the kind of wait in its
 * promise, with any time, condition or child that belongs to it.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace eng {

namespace {

// Frames rounded up to 64 bytes; up to 4 KiB they are kept for reuse when they end. Under
// AddressSanitizer they go straight back, so it still sees every frame's use after its end.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 64;

// The link is stored in the ended frame's own memory, so the lists need no allocation.
struct FreeFrame {
    FreeFrame* next;
};

FreeFrame*& freeList(std::size_t cls) {
    static FreeFrame* lists[kClasses] = {};
    return lists[cls];
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPool = false;
#else
constexpr bool kPool = true;
#endif

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    // A frame of 100 bytes gives class 2 and takes 128 bytes, so any frame of that class can reuse
    // it.
    const std::size_t cls = (size + kGrain - 1) / kGrain;
    if (!kPool || cls >= kClasses) return ::operator new(size);
    if (FreeFrame* f = freeList(cls)) {
        freeList(cls) = f->next;
        return f;
    }
    return ::operator new(cls* kGrain);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    // Must work out the same class as operator new, or a frame would join a list of another size.
    const std::size_t cls = (size + kGrain - 1) / kGrain;
    if (!kPool || cls >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = freeList(cls);
    freeList(cls) = f;
}

using P = Routine::promise_type;

coro::suspend_always P::await_transform(Wait w) {
    wait = WaitKind::Scaled;
    remaining = w.seconds;
    issuedFrame = time().frameCount;
    return {};
}

coro::suspend_always P::await_transform(WaitReal w) {
    wait = WaitKind::Real;
    remaining = w.seconds;
    issuedFrame = time().frameCount;
    return {};
}

coro::suspend_always P::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    issuedFrame = time().frameCount;
    return {};
}

coro::suspend_always P::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    until = std::move(w.condition);
    issuedFrame = time().frameCount;
    return {};
}

coro::suspend_always P::await_transform(Routine&& nested) {
    // release() passes ownership of the nested frame to this promise. An empty routine leaves
    // nothing to wait for and becomes a frame wait instead.
    child = nested.release();
    if (child) {
        child.promise().parent = Handle::from_promise(*this);
        wait = WaitKind::Child;
    } else {
        wait = WaitKind::Frame;
    }
    issuedFrame = time().frameCount;
    return {};
}

void Routine::reset() {
    // Destroy the innermost nested routine first: each frame owns its child.
    while (handle_) {
        Handle h = handle_;
        while (h.promise().child) h = h.promise().child;
        if (h == handle_) {
            handle_.destroy();
            handle_ = {};
        } else {
            Handle parent = h.promise().parent;
            h.destroy();
            // Cleared so that the next pass from the top stops at the parent and doesn't follow a
            // destroyed frame.
            parent.promise().child = {};
        }
    }
}

}  // namespace eng
