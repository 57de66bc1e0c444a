#pragma once
// A subscription that is a member of its owner: it names the handler once, Listen() and Stop()
// turn it on and off (OnAppear and OnDisappear), and it ends with its owner, so a destroyed
// receiver is never left on the bus.
//
//     EventListener<GameStateEvent> stateListener_{this, &Area::OnGameState};
//     void Area::OnAppear() { stateListener_.Listen(); }
//     void Area::OnDisappear() { stateListener_.Stop(); }
//
// Listen() while listening, and Stop() while not, do nothing: a member is on the list once.
#include "game/core/Eventon.h"

namespace ringside {

template <BusEvent T>
class EventListener {
  public:
    using Arg = typename Eventon<T>::Arg;
    using Handler = typename Eventon<T>::Handler;

    template <class R, class C>
    requires std::derived_from<R, C> EventListener(R* receiver, void (C::*operation)(Arg))
        : handler_(MakeHandler(receiver, operation)) {}
    explicit EventListener(void (*function)(Arg)) : handler_(MakeHandler(function)) {}

    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;
    ~EventListener() { Stop(); }

    void Listen() {
        if (listening_) return;
        Eventon<T>::EventStatic += handler_;
        listening_ = true;
    }

    void Stop() {
        if (!listening_) return;
        Eventon<T>::EventStatic -= handler_;
        listening_ = false;
    }

    bool Listening() const { return listening_; }

  private:
    Handler handler_;
    bool listening_ = false;
};

}  // namespace ringside
