#include "game/progression/LuckySpin.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/Services.h"

namespace ringside {

ENG_REGISTER_COMPONENT(LuckySpin);

void LuckySpin::describe(eng::Fields<LuckySpin>& f) {
    f.add("slotContainer", &LuckySpin::slotContainer);
    f.add("spinSpeed", &LuckySpin::spinSpeed);
    f.add("spinAngle", &LuckySpin::spinAngle);
    f.add("slotRates", &LuckySpin::slotRates);
}

void LuckySpin::OnSpin() {
    isSpin = true;
    // One uniform draw in [0, weight] per slot; the highest wins, the last of equal ones.
    result = 0;
    float best = -1;
    eng::Random& random = eng::services().random;
    for (std::size_t i = 0; i < slotRates.size(); ++i) {
        const float draw = random.range(0.0f, slotRates[i]);
        if (draw >= best) {
            best = draw;
            result = static_cast<int>(i);
        }
    }
    targetAngle +=
        spinAngle * static_cast<float>(result) + static_cast<float>(slotRates.size()) * 360.0f;
    currenSpeed = spinSpeed;
}

void LuckySpin::onFrame() {
    eng::Node* wheel = slotContainer.get();
    if (!isSpin || !wheel || !(eng::time().timeScale > 0)) return;
    if (currentAngle < targetAngle) {
        const float speed =
            std::max(1.0f, (100.0f - currentAngle * 100.0f / targetAngle) * spinSpeed / 100.0f);
        currenSpeed = speed;
        currentAngle += speed;
        wheel->setRotation(currentAngle);
        return;
    }
    // At rest: both angles restart from the z part of the wheel's rotation as a unit
    // quaternion (sin of half the angle), a small number, so the next spin's target is again
    // "slot angle plus whole turns" from about 0.
    const float rest = std::sin(wheel->rotation() * 3.14159265358979f / 360.0f);
    targetAngle = rest;
    currentAngle = rest;
    isSpin = false;
}

}  // namespace ringside
