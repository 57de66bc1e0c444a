#pragma once
// A button: a tap (pressed and released over it) calls its click handlers, unless it is not
// interactable. While held it tints its graphic darker; while not interactable it tints it
// grey and ignores the pointer (it still blocks what lies under it).
//
//   button->AddListener([this] { OnClose(); });
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiGraphic.h"

namespace eng {

class UiGroup;

class UiButton : public Behaviour,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler {
  public:
    bool interactable = true;
    Ref<UiGraphic> targetGraphic;  // tinted for the looks; empty: the graphic on this node
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.55f, 0.55f, 0.55f, 1};
    // While not interactable, a UiGroup on the button's own node fades the whole button (its
    // caption and icon too, which the tint leaves bright) to this alpha. 1: no fading.
    float disabledAlpha = 1;
    std::vector<std::function<void()>> onClick;

    static void describe(Fields<UiButton>& f);

    void AddListener(std::function<void()> listener);
    void RemoveAllListeners();
    // Runs the click handlers now, in the order they were added. A handler that throws is
    // logged and the others still run.
    void invokeClick();

    // interactable, and no group above turns interaction off.
    bool isInteractable() const;
    bool isPressed() const { return pressed_; }
    UiGraphic* graphic() const;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;

  protected:
    void onActivated() override { applyLook(); }
    void onDeactivated() override;
    void onLateFrame() override { applyLook(); }

  private:
    void applyLook();
    // The groups at and above the node and the graphic on it, looked up again only when the
    // tree's structure changes (the look is set every frame).
    void refreshLookups() const;
    static constexpr int kGroupsKept = 8;
    mutable std::array<const UiGroup*, kGroupsKept> groups_{};
    mutable int groupCount_ = -1;  // -1: more than are kept; walked each time
    mutable UiGraphic* ownGraphic_ = nullptr;
    mutable UiGroup* ownGroup_ = nullptr;
    mutable std::uint64_t lookupsVersion_ = ~std::uint64_t{0};
    bool pressed_ = false;    // held down over it now (drives the pressed look)
    bool tookPress_ = false;  // the current press began on it while it was interactable
};

}  // namespace eng
