/*
 * Runs the wheel's economy: a spin is drawn by FindReward, paid for by Reward, and spending the
 * last turn starts a cool-down that ends in a reset. The turns and remaining seconds live in
 * fortuneData, which is saved after each change. One routine at most counts the seconds down,
 * guarded by counting_, and activation restarts it when the loaded record still has time left.
 */
#include "game/progression/FortuneManager.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/Services.h"
#include "game/progression/SceneTable.h"
#include "game/storage/XmlPrefs.h"

namespace ringside {

ENG_REGISTER_COMPONENT(FortuneManager);

void FortuneManager::describe(eng::Fields<FortuneManager>& f) {
    f.add("playTurn", &FortuneManager::playTurn);
    f.add("resetMinute", &FortuneManager::resetMinute);
    f.custom("rewards", [](FortuneManager& m, const eng::Json& j, eng::BuildContext& ctx) {
        SceneTable::ReadList(j, ctx, "a wheel slot", m.rewards,
                             [](const eng::Json& o, FortunesRewards& r, eng::BuildContext& c) {
                                 SceneTable::Member(o, "sprPreview", r.sprPreview, c);
                                 SceneTable::Member(o, "rate", r.rate, c);
                                 SceneTable::Member(o, "value", r.value, c);
                                 // FindReward starts its best value at -1 and relies on no draw
                                 // being below 0, so that the first slot always replaces it.
                                 if (r.rate < 0) eng::fields::fail(c, "a rate of 0 or more");
                             });
    });
}

FortuneManager* FortuneManager::Instance() {
    // The cached reference is tested each time, so once it no longer points to a live manager the
    // current scene is searched again.
    if (!mInstance)
        if (eng::Scene* scene = eng::Scene::current())
            mInstance = scene->findActive<FortuneManager>();
    return mInstance.get();
}

void FortuneManager::onActivated() {
    // Full turns and no cool-down are set first, as the starting record for the load.
    fortuneData = FortunesData{playTurn, 0};
    XmlPrefs::TryLoadPrefs(kKey, fortuneData, [this](const FortunesData& stored) {
        if (stored.turn > playTurn)
            return "turn " + std::to_string(stored.turn) + " is more than the " +
                   std::to_string(playTurn) + " a reset gives";
        // The limit is in seconds: a resetMinute of 5 allows up to 300.
        if (stored.second > resetMinute * 60.0f)
            return "second " + std::to_string(static_cast<long long>(stored.second)) +
                   " is longer than the cool-down";
        return std::string();
    });
    if (fortuneData.second > 0) BeginCountDown();
}

void FortuneManager::onDeactivated() {
    // Without this the flag would stay set after the routine is gone, and BeginCountDown would
    // refuse to start another on the next activation.
    counting_ = false;
}  // routines end with the node

void FortuneManager::AddTurn(int value) {
    fortuneData.turn += value;
    Save();
}

void FortuneManager::Reset() {
    fortuneData.turn = playTurn;
    fortuneData.second = 0;
    Save();
}

// A rate is the top of a slot's draw, not its share of the wins. With two slots rated 10 and 30,
// the first wins about 1 time in 6, not 1 in 4, because it must draw low numbers against a wider
// range.
void FortuneManager::FindReward() {
    if (rewards.empty()) return;
    eng::Random& random = eng::services().random;
    float best = -1;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const float draw = random.range(0.0f, rewards[i].rate);
        if (draw > best) {
            best = draw;
            index = static_cast<int>(i);
        }
    }
}

void FortuneManager::Reward() {
    PayTurn(1);
}

float FortuneManager::GetPercent(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= rewards.size()) return 0;
    return rewards[static_cast<std::size_t>(slot)].rate;
}

void FortuneManager::PayTurn(int value) {
    fortuneData.turn -= value;
    // Going from 1 turn to 0 with a resetMinute of 5 sets 300 seconds; going from 2 to 1 leaves
    // the time alone.
    if (fortuneData.turn <= 0) fortuneData.second = resetMinute * 60.0f;
    Save();
    // The cool-down runs down from the moment it is set, so the wheel's timer moves at once
    // instead of waiting for the next launch.
    if (fortuneData.second > 0) BeginCountDown();
}

void FortuneManager::Save() {
    XmlPrefs::TrySavePrefs(kKey, fortuneData);
}

void FortuneManager::BeginCountDown() {
    // A second routine would take two seconds off per second. A running one needs no restart,
    // since it reads fortuneData.second afresh on each tick.
    if (counting_ || !isActiveAndEnabled()) return;
    counting_ = true;
    startRoutine(CountDown());
}

eng::Routine FortuneManager::CountDown() {
    for (;;) {
        co_await eng::WaitReal{1.0f};
        if (fortuneData.second <= 0) break;  // reset meanwhile (a watched video)
        fortuneData.second -= 1;
        // Reset also sets the seconds to 0, so a fractional remainder such as 0.5, which falls to
        // -0.5, is saved as 0 and the loop ends below.
        if (fortuneData.second <= 0) Reset();
        Save();
        if (fortuneData.second <= 0) break;
    }
    counting_ = false;
}

}  // namespace ringside
