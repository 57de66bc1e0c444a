#pragma once
// The fortune wheel's turns and cool-down, and the draw of the winning slot. The record is
// the preference "fortune_data" (never gated). A paid spin is announced by the bookkeeper
// (SpinBookedEvent).
//
// When the last turn is spent a cool-down of resetMinute minutes begins; it ticks once per
// second of real time (also while the game is paused) and gives playTurn turns back at its end.
// A cool-down left over from an earlier run goes on when the manager becomes active again.
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/progression/FortunesData.h"
#include "game/progression/FortunesRewards.h"

namespace ringside {

class FortuneManager : public eng::Behaviour {
  public:
    static constexpr const char* kKey = "fortune_data";

    FortunesData fortuneData;
    int index = 0;          // the slot chosen by the last draw
    int playTurn = 5;       // turns granted by a reset
    float resetMinute = 5;  // length of the cool-down, minutes
    std::vector<FortunesRewards> rewards;

    static void describe(eng::Fields<FortuneManager>& f);

    // The scene's manager, searched for on first use; nullptr when the scene has none.
    static FortuneManager* Instance();

    FortunesData& GetData() { return fortuneData; }
    void AddTurn(int value);
    // Full turns again and no cool-down.
    void Reset();
    // Draws the winning slot into index: one uniform draw in [0, rate] per slot, the highest
    // wins (the first of equal ones). An empty table changes nothing.
    void FindReward();
    // A finished spin: one turn spent.
    void Reward();
    int GetNowIndex() const { return index; }
    float GetPercent(int slot) const;
    // Whether the cool-down routine is ticking.
    bool IsCounting() const { return counting_; }

  protected:
    void onActivated() override;
    void onDeactivated() override;

  private:
    void PayTurn(int value);
    void Save();
    void BeginCountDown();
    eng::Routine CountDown();

    bool counting_ = false;

    static inline eng::Ref<FortuneManager> mInstance;
};

}  // namespace ringside
