/*
 * Flies several nodes at once, each along its own path record but all bent by the one
 * animationCurve. AddBase records the start, and onFrame advances each record and places its node.
 * Arrival is tested before moving, so a path that reaches its end is erased on a later frame.
 */
#include "game/fight/CurveParabola.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace ringside {

ENG_REGISTER_COMPONENT(CurveParabola);

void CurveParabola::describe(eng::Fields<CurveParabola>& f) {
    // "animationCurve": [[progress, value], ...]
    f.custom("animationCurve", [](CurveParabola& c, const eng::Json& j, eng::BuildContext& ctx) {
        if (!j.is_array()) eng::fields::fail(ctx, "a list of [progress, value] keys");
        std::vector<ProgressCurve::Key> keys;
        for (const eng::Json& k : j) {
            if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number())
                eng::fields::fail(ctx, "a list of [progress, value] keys");
            keys.push_back({k[0].get<float>(), k[1].get<float>()});
        }
        c.animationCurve = ProgressCurve(std::move(keys));
    });
}

// The path starts at the node's position at this moment. A second call for the same node adds
// another path, and the one added later is applied last in a frame.
void CurveParabola::AddBase(PARABOLA_KIND kind, eng::Node* transformer, eng::Vec3 endPosition,
                            float speed) {
    if (!transformer) return;
    parabolaBases.push_back(
        ParabolaBase{kind, transformer, transformer->position(), endPosition, 0, speed});
}

void CurveParabola::RemoveBase(const eng::Node* transformer) {
    // Removes all paths of that node; a null argument matches the paths whose node is gone.
    std::erase_if(parabolaBases,
                  [&](const ParabolaBase& b) { return b.transformer.get() == transformer; });
}

bool CurveParabola::IsFlying(const eng::Node* transformer) const {
    return std::any_of(parabolaBases.begin(), parabolaBases.end(), [&](const ParabolaBase& b) {
        // Null is ruled out first, since it would equal the empty ref of a node already gone.
        return transformer && b.transformer.get() == transformer;
    });
}

void CurveParabola::onFrame() {
    const float dt = eng::time().deltaTime;
    // Erasing shifts the next path into slot i, so i grows only after a path was kept.
    for (std::size_t i = 0; i < parabolaBases.size();) {
        ParabolaBase& b = parabolaBases[i];
        eng::Node* n = b.transformer.get();
        // Arrived: on the end point, or put there last frame (a node under a scaled canvas may
        // read its world position back a rounding step off).
        const bool arrived = n && (n->position() == b.endPosition ||
                                   (b.time >= 1 && animationCurve.Evaluate(b.time) == 0));
        if (!n || arrived) {
            parabolaBases.erase(parabolaBases.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Speed is progress per second: 2 covers the whole path in half a second, whatever its
        // length.
        b.time += b.speed * dt;
        const float t = std::clamp(b.time, 0.0f, 1.0f);
        // At the end the target is copied exactly, as a rounded lerp could fail the equality test
        // above.
        eng::Vec3 p = t >= 1 ? b.endPosition
                             : eng::Vec3{eng::lerp(b.startPosition.x, b.endPosition.x, t),
                                         eng::lerp(b.startPosition.y, b.endPosition.y, t),
                                         eng::lerp(b.startPosition.z, b.endPosition.z, t)};
        const float v = animationCurve.Evaluate(b.time);
        // Halfway from y 0 to y 4 with a curve value of 1, UP_Y gives 3 and DOWN_Y gives 1.
        switch (b.kind) {
            case PARABOLA_KIND::RIGHT_X:
                p.x += v;
                break;
            case PARABOLA_KIND::LEFT_X:
                p.x -= v;
                break;
            case PARABOLA_KIND::UP_Y:
                p.y += v;
                break;
            case PARABOLA_KIND::DOWN_Y:
                p.y -= v;
                break;
            case PARABOLA_KIND::FORWARD_Z:
                p.z += v;
                break;
            case PARABOLA_KIND::BACK_Z:
                p.z -= v;
                break;
        }
        n->setPosition(p);
        ++i;
    }
}

}  // namespace ringside
