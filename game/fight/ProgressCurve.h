#pragma once
// A curve from progress (usually 0..1) to an offset, through keys joined smoothly (cubic
// Hermite pieces whose slopes follow the neighbouring keys, flat at both ends). Before the
// first key it holds the first value, after the last the last value.
#include <vector>

namespace ringside {

class ProgressCurve {
  public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    ProgressCurve() = default;
    explicit ProgressCurve(std::vector<Key> keys);

    // 0 at both ends and height at the middle: a throw's arc.
    static ProgressCurve Arc(float height);

    float Evaluate(float t) const;
    const std::vector<Key>& keys() const { return keys_; }

  private:
    std::vector<Key> keys_;  // ascending time
};

}  // namespace ringside
