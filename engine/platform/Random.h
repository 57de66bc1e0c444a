#pragma once
// The one shared random generator. Seedable, so a run with --seed repeats exactly.
#include <cstdint>
#include <random>

namespace eng {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0x5eed);
    void seed(std::uint64_t seed);
    // An int in [min, max); returns min when max <= min.
    int range(int min, int max);
    // A float in [min, max] (both ends possible); returns min when max <= min.
    float range(float min, float max);

  private:
    std::mt19937_64 engine_;
};

}  // namespace eng
