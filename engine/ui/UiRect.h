#pragma once
// Where a screen element sits inside its parent's rect, in canvas units (reference pixels,
// y up). The anchors are fractions (0..1) of the parent rect; apart, they stretch the element
// with the parent. The pivot (0..1 of the element's own rect) is the node's origin: its scale
// and rotation turn around it, and anchoredPosition is the pivot's offset from the anchors'
// reference point (the anchors' box at the pivot's fractions).
//
//   size = (anchorMax - anchorMin) * parent size + sizeDelta
//
// The layout writes the node's local position (x, y; z is left alone), so world queries on
// screen nodes work. Moving the node directly (setLocalPosition, setPosition, a reparent that
// keeps the world position) is taken over into anchoredPosition at the next layout.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/ui/Rect.h"

namespace eng {

class Canvas;
class UiGroup;
class UiGraphic;

// What else a screen node carries, looked up once per change of its components.
struct UiParts {
    Canvas* canvas = nullptr;
    UiGroup* group = nullptr;
    std::vector<UiGraphic*> graphics;
};

class UiRect : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;     // canvas units
    Vec2 sizeDelta{100, 100};  // canvas units

    static void describe(Fields<UiRect>& f);

    // The rect's size in canvas units, before the node's scale. The canvas's own rect when
    // the node carries the canvas.
    Vec2 size() const;
    // The rect in the node's own units: the pivot at the origin.
    Rect localRect() const;
    // The canvas this element is drawn on: the nearest one at or above its node.
    Canvas* canvas() const;
    const UiParts& parts() const;

    // The rect children are laid out in: its size in canvas units and its pivot.
    struct Frame {
        Vec2 size;
        Vec2 pivot{0.5f, 0.5f};
        bool operator==(const Frame&) const = default;
    };

    // Puts the node at its anchored place. The UI system runs it every frame from the canvas
    // down (with the parent's frame, below); the geometry queries below run it along their
    // chain.
    void applyLayout();
    // The same with the parent's frame already known (the UI system's pass works them out
    // top-down). Does nothing when neither the fields, the parent frame, the parent nor the
    // node's position changed since the last layout it did.
    void applyLayout(const Frame& parent);
    // The same for a rect on a node known to carry no canvas (the UI system's pass, whose
    // entries are gathered again whenever a component comes or goes).
    void applyLayoutBelowCanvas(const Frame& parent);
    // The size for a parent frame, as size() gives it for the real parent.
    Vec2 sizeIn(const Frame& parent) const;
    // How many layouts did any work, over the whole program (tests watch it move).
    static std::uint64_t layoutsDone() { return layoutsDone_; }

    // Own units -> window pixels, with the layout of the chain brought up to date.
    Affine2 localToScreen();
    // Corners in window pixels: bottom left, top left, top right, bottom right of the rect.
    std::array<Vec2, 4> screenCorners();
    // The smallest window-pixel rect around the corners.
    Rect screenRect();
    bool containsScreenPoint(Vec2 screenPx);
    Vec2 screenToLocal(Vec2 screenPx);

    void setAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Fill the parent: anchors 0..1, no offsets.
    void stretchToParent();

  private:
    Frame parentFrame() const;
    Vec2 anchorReference(const Frame& parent) const;  // in the parent's units
    mutable ObjectId parentId_;  // what parentRect_ and parentCanvas_ were found for
    mutable std::uint32_t parentVersion_ = 0;
    mutable Ref<UiRect> parentRect_;
    mutable Ref<Canvas> parentCanvas_;

    mutable UiParts parts_;
    mutable std::uint32_t partsVersion_ = UINT32_MAX;

    Vec2 written_;            // the local position the last layout wrote
    ObjectId writtenParent_;  // the parent at that time
    bool hasWritten_ = false;
    // What the last layout read besides those: the fields and the parent's frame.
    struct Inputs {
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Frame parent;
        bool operator==(const Inputs&) const = default;
    };
    Inputs laidFrom_;
    static std::uint64_t layoutsDone_;
};

}  // namespace eng
