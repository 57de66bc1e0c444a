#include "game/progression/FortuneManager.h"

#include "engine/core/Scene.h"
#include "engine/platform/Services.h"
#include "game/core/Eventon.h"
#include "game/storage/XmlPrefs.h"

namespace ringside {

ENG_REGISTER_COMPONENT(FortuneManager);

void FortuneManager::describe(eng::Fields<FortuneManager>& f) {
    f.add("playTurn", &FortuneManager::playTurn);
    f.add("resetMinute", &FortuneManager::resetMinute);
    f.custom("rewards", [](FortuneManager& m, const eng::Json& j, eng::BuildContext& ctx) {
        if (!j.is_array()) eng::fields::fail(ctx, "a list of wheel slots");
        m.rewards.clear();
        const std::string base = ctx.where;
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.where = base + "/" + std::to_string(i);
            const eng::Json& item = j[i];
            if (!item.is_object()) eng::fields::fail(ctx, "a wheel slot object");
            FortunesRewards r;
            if (item.contains("sprPreview"))
                eng::fields::read(item["sprPreview"], r.sprPreview, ctx);
            if (item.contains("rate")) eng::fields::read(item["rate"], r.rate, ctx);
            if (item.contains("value")) eng::fields::read(item["value"], r.value, ctx);
            if (r.rate < 0) eng::fields::fail(ctx, "a rate of 0 or more");
            m.rewards.push_back(std::move(r));
        }
        ctx.where = base;
    });
}

FortuneManager* FortuneManager::Instance() {
    if (!mInstance)
        if (eng::Scene* scene = eng::Scene::current())
            mInstance = scene->findActive<FortuneManager>();
    return mInstance.get();
}

void FortuneManager::onActivated() {
    fortuneData = FortunesData{playTurn, 0};
    XmlPrefs::TryLoadPrefs(kKey, fortuneData);
    if (fortuneData.second > 0) BeginCountDown();
}

void FortuneManager::onDeactivated() {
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
    Eventon<bool>::Trigger(true);
}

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
    Eventon<bool>::Trigger(true);
}

void FortuneManager::Reward() {
    PayTurn(1);
    Eventon<bool>::Trigger(false);
}

float FortuneManager::GetPercent(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= rewards.size()) return 0;
    return rewards[static_cast<std::size_t>(slot)].rate;
}

void FortuneManager::PayTurn(int value) {
    fortuneData.turn -= value;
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
    if (counting_ || !isActiveAndEnabled()) return;
    counting_ = true;
    startRoutine(CountDown());
}

eng::Routine FortuneManager::CountDown() {
    for (;;) {
        co_await eng::WaitReal{1.0f};
        if (fortuneData.second <= 0) break;  // reset meanwhile (a watched video)
        fortuneData.second -= 1;
        if (fortuneData.second <= 0) Reset();
        Save();
        if (fortuneData.second <= 0) break;
    }
    counting_ = false;
}

}  // namespace ringside
