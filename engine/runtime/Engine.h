#pragma once
// The frame loop and what it owns: the loaded scene, the backend, the engine systems.
//
// Frame order: events → systems' frameBegin → start calls → frame calls → routines →
// fixed physics steps (none at time scale 0) → nodes from bodies → late frame calls →
// deferred destroys and scene loads → draw.
#include <array>
#include <cstddef>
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
        found_ = {};  // an earlier miss may be a hit now
        return raw;
    }
    // The first system that is an S, or nullptr. Asked every frame (PhysicsWorld::current()
    // and the like): the answer is kept per type until a system is added.
    template <class S>
    S* system() const {
        const std::size_t slot = systemSlot<S>();
        if (slot < found_.size() && found_[slot].known && !tearingDown_)
            return static_cast<S*>(found_[slot].system);
        S* s = nullptr;
        for (auto& e : systems_)
            if ((s = dynamic_cast<S*>(e.system.get()))) break;
        if (slot < found_.size() && !tearingDown_) found_[slot] = {s, true};
        return s;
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
    // A small number for each system type asked about, in the order first asked.
    static std::size_t nextSystemSlot() {
        static std::size_t next = 0;
        return next++;
    }
    template <class S>
    static std::size_t systemSlot() {
        static const std::size_t slot = nextSystemSlot();
        return slot;
    }
    struct Found {
        void* system = nullptr;  // the S* itself (not its System base)
        bool known = false;
    };
    // Types past the first 16 asked are searched each time.
    mutable std::array<Found, 16> found_{};
    bool tearingDown_ = false;  // the systems are going: nothing kept is trusted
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
