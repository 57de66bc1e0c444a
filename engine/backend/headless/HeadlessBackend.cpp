#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"

namespace eng {

void HeadlessBackend::endFrame(Engine& engine) {
    if (const RenderSystem* rs = engine.system<RenderSystem>())
        lastFrame_ = rs->drawList();
    else
        lastFrame_.clear();
    // Edges (pressed, released, back) last one frame; what a test sets before the next
    // frame stays until that frame has run.
    input().beginFrame();
}

}  // namespace eng
