#pragma once
// The one place where game units meet Box2D units.
//
// The game speaks game units, seconds, kilograms and degrees; Box2D speaks metres and radians.
// One game unit is 0.1 m. A fighter is 8-10 units tall with limbs of 1-3 units, which puts its
// parts at 0.1-1 m, where Box2D's tolerances (5 mm slop, 1 cm polygon skin) are small against the
// shapes. Box2D moves a body at most 2 m per step, 120 m/s at 60 steps a second: that is
// 1200 units/s here, well above the 350 units/s of a lunge and the few hundred of a knock-back,
// so no speed the game uses is clipped.
//
// Conversions (k = kMetresPerUnit):
//   length, velocity, acceleration, force, impulse   × k
//   torque, angular impulse, rotational inertia      × k²
//   density (kg per square unit → kg/m²)            ÷ k²
//   mass (kg), time (s), damping (1/s), friction      unchanged
//   angles: degrees ↔ radians
#include <box2d/b2_math.h>

#include "engine/core/Math.h"

namespace eng::units {

constexpr float kMetresPerUnit = 0.1f;
constexpr float kUnitsPerMetre = 1.0f / kMetresPerUnit;

inline b2Vec2 toMetres(Vec2 v) {
    return {v.x * kMetresPerUnit, v.y * kMetresPerUnit};
}
inline float toMetres(float v) {
    return v * kMetresPerUnit;
}
inline Vec2 toUnits(const b2Vec2& v) {
    return {v.x * kUnitsPerMetre, v.y * kUnitsPerMetre};
}
inline float toUnits(float v) {
    return v * kUnitsPerMetre;
}
inline float toRadians(float degrees) {
    return degrees * kDegToRad;
}
inline float toDegrees(float radians) {
    return radians * kRadToDeg;
}
// Torque, angular impulse (kg·unit²/s, kg·unit²/s²) to Box2D's kg·m² based units.
inline float torqueToBox2d(float v) {
    return v * kMetresPerUnit * kMetresPerUnit;
}
inline float torqueToUnits(float v) {
    return v * kUnitsPerMetre * kUnitsPerMetre;
}
// Density in kg per square unit to kg per square metre.
inline float densityToBox2d(float v) {
    return v * kUnitsPerMetre * kUnitsPerMetre;
}

}  // namespace eng::units
