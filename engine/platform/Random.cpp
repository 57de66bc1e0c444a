/*
 * Draws ints and floats from one engine, so each draw advances the sequence the next one sees.
 */
#include "engine/platform/Random.h"

#include <cmath>

namespace eng {

Random::Random(std::uint64_t s) : engine_(s) {}

void Random::seed(std::uint64_t s) {
    engine_.seed(s);
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // This distribution includes both ends: range(0, 3) draws from 0 to 2.
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(engine_);
}

float Random::range(float min, float max) {
    if (!(max > min)) return min;
    // 24 random bits over [0, 2^24] inclusive give every float step and both ends.
    constexpr std::uint64_t kSteps = 1u << 24;
    std::uniform_int_distribution<std::uint64_t> dist(0, kSteps);
    const double t = static_cast<double>(dist(engine_)) / static_cast<double>(kSteps);
    // Computed in double, since max - min can overflow a float.
    const double v = static_cast<double>(min) + (static_cast<double>(max) - min) * t;
    return std::fmin(max, std::fmax(min, static_cast<float>(v)));
}

}  // namespace eng
