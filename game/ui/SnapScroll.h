#pragma once
// A row (or column) of equal items at a fixed spacing that the player drags: it glides to a
// stop, then pulls the item nearest the centre onto the centre and draws it larger. It moves
// its items itself every frame (no platform scroll view) and gets the pointer press, drag and
// release of its own object (and of the items under it).
//
// The items are the children of `grid`, whose position is the centre. With an item template
// (`content`, an asset path) it makes `contents` copies when it becomes active; without one it
// arranges whatever children another part of the screen put there (the shop's cells).
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"

namespace ringside {

enum class SCROLL_KIND { HORIZONTAL = 0, VERTICAL = 1 };
enum class SCROLL_STATE { NONE = 0, MOVING = 1, SNAPPING = 2 };

class SnapScroll : public eng::Behaviour,
                   public eng::PointerDownHandler,
                   public eng::PointerUpHandler,
                   public eng::DragHandler {
  public:
    SCROLL_STATE state = SCROLL_STATE::NONE;
    float moveSpeed = 0;   // speed factor now; while MOVING it also counts the glide down
    int snap = 0;          // the item nearest the centre
    eng::Vec2 clickPoint;  // where the gesture began, canvas units; (0, 0): no gesture
    eng::Vec2 dragPoint;
    eng::Vec2 direction;  // movement, canvas units
    SCROLL_KIND kind = SCROLL_KIND::HORIZONTAL;
    float speed = 1;     // speed factor of a drag; the glide lasts this many seconds
    float margin = 150;  // reference units between neighbouring items
    float scale = 0.5f;  // extra scale of the selected item
    int contents = 10;   // items made from the template
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::Node> grid;
    std::string content;  // asset path of the item template (may be empty)
    // The shown stretch of the row, as reference-unit offsets from the centre along the axis (after
    // the centre is right, or down): items outside it are faded out and let the pointer through
    // (their node needs a UiGroup). Equal bounds keep every item shown.
    float visibleFrom = 0, visibleTo = 0;

    static void describe(eng::Fields<SnapScroll>& f);

    void Clear();
    void ReInit();
    void SetSnap(int value) { snap = value; }
    int GetSnap() const { return snap; }
    void SetState(SCROLL_STATE param, float value) {
        state = param;
        moveSpeed = value;
    }
    // Puts item `index` on the centre at once and stops any movement.
    void ScrollTo(int index);
    bool IsClamped() const;

    void onPointerDown(const eng::PointerEvent& event) override { OnDrag(event.canvasPosition); }
    void onPointerUp(const eng::PointerEvent& event) override { OnRelease(event.canvasPosition); }
    void onDrag(const eng::PointerEvent& event) override { OnDrag(event.canvasPosition); }
    void onEndDrag(const eng::PointerEvent& event) override { OnRelease(event.canvasPosition); }
    bool usesDragThreshold() const override { return false; }

    // The gesture itself, with pointer positions in canvas units (y up).
    void OnDrag(eng::Vec2 p);
    void OnRelease(eng::Vec2 p);

  protected:
    void onActivated() override;
    void onFrame() override;

  private:
    void Create();
    void Layout();
    float Factor() const;
    float baseScale_ = 1;  // the template's scale along the axis
    float Axis(eng::Vec2 v) const { return kind == SCROLL_KIND::HORIZONTAL ? v.x : v.y; }
};

}  // namespace ringside
