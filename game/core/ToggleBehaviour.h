#pragma once
// Base of the game's pooled and per-frame behaviours: activation, every frame and
// deactivation become OnAppear, OnCyclic and OnDisappear. Because pooled objects are
// recycled by deactivating and reactivating them, OnAppear is where a subclass
// (re)initialises itself and subscribes to the event bus, and OnDisappear where it
// unsubscribes.
#include "engine/core/Component.h"

namespace ringside {

class ToggleBehaviour : public eng::Behaviour {
  protected:
    virtual void OnAppear() = 0;
    virtual void OnCyclic() = 0;
    virtual void OnDisappear() = 0;
    void onActivated() override { OnAppear(); }
    void onFrame() override { OnCyclic(); }
    void onDeactivated() override { OnDisappear(); }
};

// Inert: does nothing on any of the three calls.
class Tester : public ToggleBehaviour {
  protected:
    void OnAppear() override {}
    void OnCyclic() override {}
    void OnDisappear() override {}
};

}  // namespace ringside
