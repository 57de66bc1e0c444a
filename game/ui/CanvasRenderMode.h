#pragma once
// Sets the render mode of the canvas on its object each time the object becomes active;
// for the camera and world modes it also gives the canvas the camera of the object tagged
// "MainCamera".
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

namespace ringside {

class CanvasRenderMode : public eng::Behaviour {
  public:
    // 0 = over the screen, 1 = through a camera, 2 = in the world.
    eng::CanvasMode mode = eng::CanvasMode::Overlay;

    static void describe(eng::Fields<CanvasRenderMode>& f);

    // The canvas on the same object (looked up once), or nullptr.
    eng::Canvas* ThisCanvas();

  protected:
    void onActivated() override;

  private:
    eng::Ref<eng::Canvas> mThisCanvas;
};

}  // namespace ringside
