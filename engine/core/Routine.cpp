#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace eng {

using P = Routine::promise_type;

std::suspend_always P::await_transform(Wait w) {
    wait = WaitKind::Scaled;
    remaining = w.seconds;
    issuedFrame = time().frameCount;
    return {};
}

std::suspend_always P::await_transform(WaitReal w) {
    wait = WaitKind::Real;
    remaining = w.seconds;
    issuedFrame = time().frameCount;
    return {};
}

std::suspend_always P::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    issuedFrame = time().frameCount;
    return {};
}

std::suspend_always P::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    until = std::move(w.condition);
    issuedFrame = time().frameCount;
    return {};
}

std::suspend_always P::await_transform(Routine&& nested) {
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
            parent.promise().child = {};
        }
    }
}

}  // namespace eng
