#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"

namespace eng {

const DrawList& HeadlessBackend::lastFrame() const {
    static const DrawList none;
    return lastFrame_ ? *lastFrame_ : none;
}

void HeadlessBackend::endFrame(Engine& engine) {
    // The render system's list stays as drawn until its next render: shown as it is, not copied.
    const RenderSystem* rs = engine.system<RenderSystem>();
    lastFrame_ = rs ? &rs->drawList() : nullptr;
    // Edges (pressed, released, back) last one frame; what a test sets before the next
    // frame stays until that frame has run.
    input().beginFrame();
}

}  // namespace eng
