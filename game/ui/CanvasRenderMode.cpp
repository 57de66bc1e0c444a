/*
 * Writes the chosen mode to the canvas, then, unless it is Overlay, walks the scene's roots in
 * order to find the tagged camera. When no tagged node turns up, the canvas keeps the worldCamera
 * it had.
 */
#include "game/ui/CanvasRenderMode.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace ringside {
namespace {

// Depth-first, parent before children. An inactive node cuts off its whole subtree, so an active
// tagged node below it is not found.
eng::Node* FindActiveWithTag(eng::Node* n, const std::string& tag) {
    if (!n->activeSelf()) return nullptr;
    if (n->tag() == tag) return n;
    for (const auto& child : n->children())
        if (eng::Node* found = FindActiveWithTag(child.get(), tag)) return found;
    return nullptr;
}

}  // namespace

void CanvasRenderMode::describe(eng::Fields<CanvasRenderMode>& f) {
    f.addEnum("mode", &CanvasRenderMode::mode,
              {{"Overlay", eng::CanvasMode::Overlay},
               {"Camera", eng::CanvasMode::Camera},
               {"World", eng::CanvasMode::World}});
}
ENG_REGISTER_COMPONENT(CanvasRenderMode);

eng::Canvas* CanvasRenderMode::ThisCanvas() {
    if (!mThisCanvas) mThisCanvas = get<eng::Canvas>();
    return mThisCanvas.get();
}

void CanvasRenderMode::onActivated() {
    eng::Canvas* canvas = ThisCanvas();
    if (!canvas) return;
    canvas->renderMode = mode;
    if (mode == eng::CanvasMode::Overlay) return;
    eng::Scene* scene = node()->scene();
    if (!scene) return;
    for (const auto& root : scene->roots())
        if (eng::Node* tagged = FindActiveWithTag(root.get(), "MainCamera")) {
            // The first tagged node ends the search even when it carries no camera.
            if (eng::Camera* camera = tagged->get<eng::Camera>()) canvas->worldCamera = camera;
            return;
        }
}

}  // namespace ringside
