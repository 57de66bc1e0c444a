#pragma once
// The root of a screen's drawing: everything below it with a UiRect is laid out in canvas
// units (reference pixels, y up) and drawn in the order of the canvases' sortingOrder.
//
// Render modes:
//   Overlay  drawn over the screen, letterboxed into the window. The canvas's node is placed
//            so that world positions below it are window pixels with y up.
//   Camera   letterboxed into the view of worldCamera (or the main camera): the node is placed
//            at the camera, scaled so that world positions below it are world units; sprites
//            parented into the screen therefore stand where the screen shows them.
//   World    placed by its own node like any object: canvas units times the node's scale
//            give world units; drawn through the main camera.
// A canvas below another canvas is a canvas of its own (own order, own mode).
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"

namespace eng {

enum class CanvasMode { Overlay = 0, Camera = 1, World = 2 };

class Canvas : public Behaviour {
  public:
    int sortingOrder = 0;  // higher draws above lower
    CanvasMode renderMode = CanvasMode::Overlay;
    Ref<Camera> worldCamera;  // Camera mode: the camera it is drawn through (empty: the main one)

    static void describe(Fields<Canvas>& f);

    // Size of the canvas rect in canvas units: the reference resolution on the screen modes,
    // the node's UiRect size (or the reference) in the world mode.
    Vec2 size() const;
    // 0..1 within the rect; the node's origin. The centre on the screen modes.
    Vec2 pivot() const;
    // The camera that turns world units into window pixels; nullptr on overlay canvases and
    // when the scene has no camera (a camera canvas then behaves as an overlay one).
    Camera* camera() const;
    // The mode in effect: Camera without any camera falls back to Overlay.
    CanvasMode effectiveMode() const;

    // Puts the node where its mode says (screen modes). The UI system calls it every frame;
    // the conversions below call it too, so they are right between frames.
    void applyPlacement();

    // Canvas units: origin at the rect's bottom left, y up.
    Vec2 canvasToScreen(Vec2 canvasPoint);
    Vec2 screenToCanvas(Vec2 screenPx);
    Vec2 canvasToWorld(Vec2 canvasPoint);
    Vec2 worldToCanvas(Vec2 world);
    // World units of this canvas (overlay: window pixels, y up) <-> window pixels.
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 screenPx) const;
    // Window pixels per canvas unit.
    float scaleFactor();

    // The node's local units (origin at the pivot) to world units and to window pixels.
    Affine2 nodeToWorld();
    Affine2 nodeToScreen();
    Affine2 worldToScreenMap() const;

  protected:
    void onActivated() override;
    void onDeactivated() override;

  private:
    Affine2 placement() const;  // the node's world transform the screen modes want
    // What the last placement was worked out from (bit for bit) and the node's transform
    // stamp after it: while all three hold, it would write nothing again.
    Affine2 placedParent_, placedAt_;
    std::uint64_t placedStamp_ = 0;
    bool placed_ = false;
};

}  // namespace eng
