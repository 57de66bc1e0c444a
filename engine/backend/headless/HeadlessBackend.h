#pragma once
// No window: every frame is exactly 1/60 s, so runs repeat exactly. It keeps what the last
// frame drew, for tests to inspect; what was played is kept by the AudioSystem (its
// played() log works on every backend).
//
// Scripted input: set eng::input() between frames (pressPointer, setTouches, pressBack...);
// the next frame sees it, and the per-frame edges are cleared once that frame has ended.
#include "engine/core/Backend.h"
#include "engine/render/DrawList.h"

namespace eng {

class HeadlessBackend : public Backend {
  public:
    explicit HeadlessBackend(float step = 1.0f / 60.0f) : step_(step) {}
    const char* name() const override { return "headless"; }
    float beginFrame(Engine&) override { return step_; }
    void endFrame(Engine& engine) override;
    bool headless() const override { return true; }
    void setStep(float seconds) { step_ = seconds; }

    // What the last frame drew (empty before the first frame, or without a RenderSystem).
    const DrawList& lastFrame() const;

  private:
    float step_;
    const DrawList* lastFrame_ = nullptr;  // the render system's, after a frame
};

}  // namespace eng
