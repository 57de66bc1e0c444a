#pragma once
// Routines: timed sequences written as C++ coroutines and stepped once per frame.
//
//   eng::Routine CountDown(Label* label) {
//       for (int i = 10; i > 0; --i) {
//           label->setText(std::to_string(i));
//           co_await eng::Wait{1.0f};          // game time: stops while the time scale is 0
//       }
//       co_await eng::WaitReal{0.1f};          // real time
//       co_await eng::NextFrame{};
//       co_await OtherRoutine();               // runs a nested routine to its end
//   }
//
// A routine is started by a behaviour (Behaviour::startRoutine) and is ended when that
// behaviour's node is deactivated or destroyed, or by stopRoutine.
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include "engine/compat/Coroutine.h"

namespace eng {

struct Wait {
    float seconds = 0;  // game time
};
struct WaitReal {
    float seconds = 0;  // real time, ignores the time scale
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;  // checked once per frame
};

class Routine {
  public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    enum class WaitKind { None, Frame, Scaled, Real, Until, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double remaining = 0;        // seconds left for Scaled / Real
        long long issuedFrame = -1;  // frame in which the wait was issued
        std::function<bool()> until;
        Handle child;   // nested routine being awaited
        Handle parent;  // set on a nested routine

        // Routine frames come from free lists kept per size, so a routine started every
        // second (a clock's tick) allocates nothing once one of its size has ended.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        coro::suspend_always await_transform(Wait w);
        coro::suspend_always await_transform(WaitReal w);
        coro::suspend_always await_transform(NextFrame);
        coro::suspend_always await_transform(WaitUntil w);
        coro::suspend_always await_transform(Routine&& nested);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    // Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    void reset();
    Handle handle_;
};

// Names a started routine so it can be stopped. Empty when the routine never started.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const RoutineHandle&) const = default;

  private:
    std::uint64_t id_ = 0;
};

}  // namespace eng
