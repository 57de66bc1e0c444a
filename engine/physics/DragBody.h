#pragma once
// Lets the pointer grab the dynamic body under it and pull it around (demo and debugging):
// pressing over a body grabs it at that point, holding pulls the point toward the pointer with
// a spring, releasing lets go. Reads the primary pointer and the main camera.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace eng {

class DragBody : public Behaviour {
  public:
    static void describe(Fields<DragBody>& f);

    // The pull tops out at this many units/s² times the grabbed body's mass.
    float forcePerMass = 1000;
    float frequency = 5;        // Hz of the spring
    float dampingRatio = 0.7f;  // 0 = none, 1 = critical

  protected:
    void onFrame() override;
    void onDeactivated() override;

  private:
    bool dragging_ = false;
};

}  // namespace eng
