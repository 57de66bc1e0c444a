#pragma once
// On the root of a jointed figure: every collider below it gets one collision group of its own,
// negative, so the figure's own parts never collide with each other while they still collide
// with everything else (another figure included). Each instance has its own group, so two
// figures made from one template still hit each other.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace eng {

class RagdollGroup : public Behaviour {
  public:
    static void describe(Fields<RagdollGroup>& f);
    // The group of this figure: negative and unique, taken on first use.
    int group() const;

  protected:
    void onActivated() override;
    void onDeactivated() override;

  private:
    mutable int group_ = 0;
};

}  // namespace eng
