#pragma once
// An engine service that takes part in the frame loop (physics, drawing, input, sound, ui).
namespace eng {

class Engine;
class Scene;

class System {
  public:
    virtual ~System() = default;
    // After events were polled, before any behaviour runs.
    virtual void frameBegin(Engine&) {}
    // One fixed physics step of dt game seconds (never called at time scale 0).
    virtual void fixedStep(Engine&, float /*dt seconds*/) {}
    // After the fixed steps of this frame: nodes follow their bodies.
    virtual void afterPhysics(Engine&) {}
    // Draw the frame (before the backend presents it).
    virtual void render(Engine&) {}
    // The scene is about to be destroyed.
    virtual void sceneUnloading(Engine&, Scene&) {}
};

}  // namespace eng
