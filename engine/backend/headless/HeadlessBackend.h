#pragma once
// No window: every frame is exactly 1/60 s, so runs repeat exactly.
#include "engine/core/Backend.h"

namespace eng {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(float step = 1.0f / 60.0f) : step_(step) {}
    const char* name() const override { return "headless"; }
    float beginFrame(Engine&) override { return step_; }
    void endFrame(Engine&) override {}
    bool headless() const override { return true; }
    void setStep(float seconds) { step_ = seconds; }

private:
    float step_;
};

}  // namespace eng
