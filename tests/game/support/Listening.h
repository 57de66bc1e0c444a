#pragma once
// Listens to one event type on the bus while it lives; the subscription goes with the scope,
// also when an assertion leaves the test early.
#include "game/core/Eventon.h"

namespace testsupport {

template <class T>
class Listening {
  public:
    using Arg = typename ringside::Eventon<T>::Arg;

    explicit Listening(void (*handler)(Arg)) : handler_(ringside::MakeHandler(handler)) {
        ringside::Eventon<T>::EventStatic += handler_;
    }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    ~Listening() { ringside::Eventon<T>::EventStatic -= handler_; }

  private:
    typename ringside::Eventon<T>::Handler handler_;
};

}  // namespace testsupport
