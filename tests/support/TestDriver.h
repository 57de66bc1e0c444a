#pragma once
// Drives the engine headless for tests: a fixed 1/60 s step, the bundled content, a fresh
// data directory per driver, and helpers to run frames and look into the scene. It has a
// RenderSystem (what was drawn: drawList()), an AudioSystem on the silent device (what
// was played: sounds()), a UiSystem (screens; eng::UiDriver taps and drags them) and an
// AdSystem (the stand-in ad services, on their default settings).
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Engine.h"
#include "support/BuildPaths.h"

namespace eng {

class TestDriver {
  public:
    // withPhysics adds a PhysicsWorld (game tests); physics tests that set up their own world
    // leave it off.
    explicit TestDriver(std::string assetRoot = testsupport::bundledAssets(),
                        bool withPhysics = false);
    // The bundled content with a physics world.
    static std::unique_ptr<TestDriver> withPhysics() {
        return std::make_unique<TestDriver>(testsupport::bundledAssets(), true);
    }
    ~TestDriver();

    Engine& engine() { return *engine_; }
    HeadlessBackend& backend() { return static_cast<HeadlessBackend&>(engine_->backend()); }
    // What the last frame drew.
    const DrawList& drawList() { return backend().lastFrame(); }
    // Every clip started since the driver was made (or the log was cleared).
    const std::vector<PlayedSound>& sounds() const;
    Scene& scene() { return engine_->scene(); }
    const std::string& dataDir() const { return dataDir_; }

    void frames(int n);
    // Runs whole frames until at least `s` game-independent (real) seconds have passed.
    void seconds(float s);
    Node* find(const std::string& path) const { return engine_->scene().find(path); }
    template <class T>
    T* findActive() const {
        return engine_->scene().findActive<T>();
    }

  private:
    std::string dataDir_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace eng
