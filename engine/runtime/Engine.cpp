/*
 * Drives the game one frame at a time and owns what a frame touches. A frame clamps the backend's
 * measured step into the global clock, then runs systems and scene in a fixed order, with physics
 * advancing in equal steps drawn from an accumulator. Scene requests wait in pendingScene_ until
 * deferred destroys are done. The newest engine is the global one, and on destruction it hands
 * that place back to its predecessor.
 */
#include "engine/runtime/Engine.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {
Engine* gEngine = nullptr;
constexpr int kMaxPhysicsStepsPerFrame = 8;  // a slow frame never spirals
}  // namespace

Engine* Engine::current() {
    return gEngine;
}

Engine::Engine(std::unique_ptr<Backend> backend)
    : backend_(std::move(backend)), scene_(std::make_unique<Scene>("Empty")), previous_(gEngine) {
    gEngine = this;
    time() = Time{};
    input() = Input{};
    Scene::setCurrent(scene_.get());
    backend_->attach(*this);
}

// The scene goes before the systems, so code run by its destruction can still reach them through
// Engine::current().
Engine::~Engine() {
    tearingDown_ = true;
    for (auto& e : systems_) e.system->sceneUnloading(*this, *scene_);
    scene_.reset();
    systems_.clear();
    backend_.reset();
    gEngine = previous_;
    Scene::setCurrent(previous_ ? &previous_->scene() : nullptr);
}

void Engine::loadScene(const std::string& name) {
    pendingScene_ = name;
}

void Engine::swapScene(const std::string& name) {
    // Systems hear of the unload while the old scene is still in place.
    for (auto& e : systems_) e.system->sceneUnloading(*this, *scene_);
    scene_->clear();
    scene_ = std::make_unique<Scene>(name);
    Scene::setCurrent(scene_.get());
    physicsAccumulator_ = 0;
    assets().buildScene(name, *scene_);
}

bool Engine::loadSceneNow(const std::string& name) {
    try {
        swapScene(name);
        logInfo("scene '" + name + "' loaded");
        return true;
    } catch (const AssetError& e) {
        logError(std::string("cannot load scene: ") + e.what());
        return false;
    }
}

void Engine::runFrame() {
    Time& t = time();
    const float measured = backend_->beginFrame(*this);
    const float real = std::clamp(measured, 0.0f, t.maxDeltaTime);
    t.realDeltaTime = real;
    t.deltaTime = real * std::max(0.0f, t.timeScale);
    t.time += t.deltaTime;
    t.realTime += real;
    ++t.frameCount;

    for (auto& e : systems_) e.system->frameBegin(*this);

    scene_->runStarts();
    scene_->runFrame();
    scene_->runRoutines();

    if (t.deltaTime > 0) {
        physicsAccumulator_ += t.deltaTime;
        int steps = 0;
        // The tolerance lets a sum rounded just below a full step count. With a 0.02 step, 0.05
        // gives two steps and keeps 0.01.
        while (physicsAccumulator_ >= t.fixedDeltaTime - 1e-6f &&
               steps < kMaxPhysicsStepsPerFrame) {
            for (auto& e : systems_) e.system->fixedStep(*this, t.fixedDeltaTime);
            physicsAccumulator_ -= t.fixedDeltaTime;
            ++steps;
        }
        // At the cap the backlog is dropped: with a 0.02 step, 0.2 runs 8 steps and discards 0.04.
        if (steps == kMaxPhysicsStepsPerFrame) physicsAccumulator_ = 0;
        if (physicsAccumulator_ < 0) physicsAccumulator_ = 0;
    }
    for (auto& e : systems_) e.system->afterPhysics(*this);

    scene_->runLateFrame();
    scene_->flushDestroys();

    if (!pendingScene_.empty()) {
        // Emptied first, so a load requested while this one builds survives to the next frame's
        // end.
        const std::string name = std::exchange(pendingScene_, {});
        loadSceneNow(name);
    }

    for (auto& e : systems_) e.system->render(*this);
    backend_->endFrame(*this);
}

long long Engine::run(long long maxFrames) {
    long long frames = 0;
    while (!quitting() && (maxFrames <= 0 || frames < maxFrames)) {
        runFrame();
        ++frames;
    }
    return frames;
}

}  // namespace eng
