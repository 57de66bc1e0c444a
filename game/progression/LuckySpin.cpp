#include "game/progression/LuckySpin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

int LuckySpin::SpinFrames(float from, float to, float speed) {
    int frames = 0;
    // The same steps as onFrame.
    for (float at = from; at < to && frames < 100000; ++frames)
        at += std::max(1.0f, (100.0f - at * 100.0f / to) * speed / 100.0f);
    return frames;
}

void LuckySpin::SpinTo(int slot, float seconds) {
    eng::Node* wheel = slotContainer.get();
    if (!wheel || spinAngle <= 0) return;
    result = slot;
    const float start = std::fmod(std::fmod(wheel->rotation(), 360.0f) + 360.0f, 360.0f);
    const float rest = std::fmod(spinAngle * static_cast<float>(slot), 360.0f);
    const float ahead = std::fmod(rest - start + 720.0f, 360.0f);
    const int wanted = static_cast<int>(std::lround(std::max(0.0f, seconds) * 60.0f));
    int bestTurns = 0;
    int bestMiss = -1;
    for (int turns = 0; turns <= 20; ++turns) {
        const float to = start + ahead + 360.0f * static_cast<float>(turns);
        const int miss = std::abs(SpinFrames(start, to, spinSpeed) - wanted);
        if (bestMiss < 0 || miss < bestMiss) {
            bestMiss = miss;
            bestTurns = turns;
        }
    }
    currentAngle = start;
    targetAngle = start + ahead + 360.0f * static_cast<float>(bestTurns);
    currenSpeed = spinSpeed;
    isSpin = targetAngle > currentAngle;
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
