#pragma once
// What the screen toolkit tells behaviours about the pointer. A behaviour that implements one
// of these interfaces gets the call when the pointer acts on the topmost screen element under
// it: on that element's node, or the nearest node above it with a behaviour that implements
// the interface (so a label inside a button does not swallow the button's press).
//
//   down   the pointer went down over the element
//   up     the pointer that went down over it was released (wherever it is now)
//   click  it was released over the same element that received the press
//   drag   begin once the pointer has moved past the drag threshold while held, then one
//          call per frame in which it moved, and end when it is released
#include "engine/core/Math.h"

namespace eng {

class Canvas;

struct PointerEvent {
    Vec2 position;             // window pixels, y down
    Vec2 pressPosition;        // where this press began, window pixels
    Vec2 delta;                // window pixels moved since the previous event of this press
    Vec2 canvasPosition;       // position in canvas units of the receiver's canvas (y up)
    Canvas* canvas = nullptr;  // the receiver's canvas; nullptr when it has none
};

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& event) = 0;
};

class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEvent& event) = 0;
};

class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& event) = 0;
};

class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent& event) = 0;
    virtual void onEndDrag(const PointerEvent&) {}
    // False: dragging starts with the first movement, without waiting for the threshold.
    virtual bool usesDragThreshold() const { return true; }
};

}  // namespace eng
