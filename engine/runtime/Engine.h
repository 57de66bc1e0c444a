#pragma once
// The frame loop and what it owns: the loaded scene, the backend, the engine systems.
//
// Frame order: events → systems' frameBegin → start calls → frame calls → routines →
// fixed physics steps (none at time scale 0) → nodes from bodies → late frame calls →
// deferred destroys and scene loads → draw.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace eng {

class Engine {
  public:
    explicit Engine(std::unique_ptr<Backend> backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine running now (the last one created and not yet destroyed).
    static Engine* current();

    Scene& scene() { return *scene_; }
    Backend& backend() { return *backend_; }

    // Loads "Scene/<name>" at the end of this frame; the current scene is destroyed first.
    void loadScene(const std::string& name);
    // Loads at once (start-up and tests). Returns false (and logs) when the scene is bad.
    bool loadSceneNow(const std::string& name);
    const std::string& sceneName() const { return scene_->name(); }

    template <class S>
    S* addSystem(std::unique_ptr<S> system) {
        S* raw = system.get();
        systems_.push_back({std::type_index(typeid(S)), std::move(system)});
        return raw;
    }
    template <class S>
    S* system() const {
        for (auto& e : systems_)
            if (auto* s = dynamic_cast<S*>(e.system.get())) return s;
        return nullptr;
    }

    // One frame. realDelta < 0 takes the backend's measured step.
    void runFrame();
    // Runs until quit, or maxFrames frames when > 0. Returns the number of frames run.
    long long run(long long maxFrames = 0);
    void quit() { quit_ = true; }
    bool quitting() const { return quit_ || backend_->quitRequested(); }

  private:
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<System> system;
    };
    void swapScene(const std::string& name);

    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Scene> scene_;
    std::vector<SystemEntry> systems_;
    std::string pendingScene_;
    float physicsAccumulator_ = 0;  // game seconds not yet stepped
    bool quit_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace eng
