#pragma once
// Moves nodes from where they are to a target point along a straight line bent by a shared
// curve (a parabolic flight). Each frame a path's progress grows by speed × the frame step
// (game time), the node is put on the line at that progress and moved by the curve's value
// along the path's axis. A path ends when its node is gone or sits on its end point; with a
// curve that is 0 at progress 1 that is the frame after it arrives.
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "game/fight/ParabolaBase.h"
#include "game/fight/ProgressCurve.h"

namespace ringside {

class CurveParabola : public eng::Behaviour {
  public:
    std::vector<ParabolaBase> parabolaBases;
    ProgressCurve animationCurve = ProgressCurve::Arc(1);

    static void describe(eng::Fields<CurveParabola>& f);

    void AddBase(PARABOLA_KIND kind, eng::Node* transformer, eng::Vec3 endPosition, float speed);
    void RemoveBase(const eng::Node* transformer);
    void ClearBases() { parabolaBases.clear(); }
    // Whether a path of that node is still flying.
    bool IsFlying(const eng::Node* transformer) const;

  protected:
    void onFrame() override;
};

}  // namespace ringside
