/*
 * Sorts keys by time and samples a smooth curve through them. Evaluate relies on the constructor's
 * ascending order for its end checks and its search, and otherwise only reads the keys.
 */
#include "game/fight/ProgressCurve.h"

#include <algorithm>

namespace ringside {

ProgressCurve::ProgressCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order: between the ends, the curve arrives
    // at the first one's value and leaves from the last one's.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

ProgressCurve ProgressCurve::Arc(float height) {
    return ProgressCurve({{0, 0}, {0.5f, height}, {1, 0}});
}

float ProgressCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    std::size_t i = 1;
    while (keys_[i].time < t) ++i;
    const Key& a = keys_[i - 1];
    const Key& b = keys_[i];
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    // Slopes: the chord through the neighbours, flat at the curve's ends and at a peak.
    auto slope = [&](std::size_t k) {
        if (k == 0 || k + 1 >= keys_.size()) return 0.0f;
        const Key& p = keys_[k - 1];
        const Key& n = keys_[k + 1];
        if ((keys_[k].value - p.value) * (n.value - keys_[k].value) <= 0) return 0.0f;
        return (n.value - p.value) / (n.time - p.time);
    };
    const float u = (t - a.time) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    // Arc(2) at t = 0.25: u is 0.5, both slopes are 0 (end and peak), so the result is 0.5 * 2 =
    // 1.
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * span * slope(i - 1) +
           (-2 * u3 + 3 * u2) * b.value + (u3 - u2) * span * slope(i);
}

}  // namespace ringside
