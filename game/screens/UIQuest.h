#pragma once
// The quests panel, opened from the league hub: a row per quest with its story, a progress bar,
// "progress/goal", the reward and a claim button that is live once the goal is reached.
// Claiming pays the reward in coins (they fly to the screen's wallet label); the quest's goal
// and reward then grow.
#include "engine/core/Object.h"
#include "engine/ui/UiButton.h"
#include "game/core/EventListener.h"
#include "game/core/Events.h"
#include "game/ui/DialogOf.h"

namespace ringside {

class CoinFlight;

class UIQuest : public DialogOf<UIQuest> {
  public:
    // The first claim that can be taken now.
    eng::UiButton* MainButton() override;
    // One child per quest definition: imgAvatar, txtStory, frame/imgProgress, txtProgress,
    // txtReward, btnClaim.
    eng::Ref<eng::Node> list;
    eng::Ref<eng::UiButton> btnClose;
    eng::Ref<CoinFlight> flight;

    static void describe(eng::Fields<UIQuest>& f);

    static void Show() { Open(); }
    static void Hide() { Close(); }
    void OnClose() { Hide(); }
    // Claims quest row i if its goal is reached; answers the coins paid.
    int OnClaim(std::size_t i);

  protected:
    void onActivated() override;
    void onDeactivated() override;
    void onFrame() override;

  private:
    void Display();
    void OnReward(QuestRewardEvent* event);

    bool bound_ = false;
    int paid_ = 0;  // coins heard from the claim being made
    const eng::Node* claimFrom_ = nullptr;
    std::uint64_t shownStamp_ = 0;  // progress last drawn (sum of counts), to redraw on change

  private:
    // The bus subscriptions, on while the behaviour is active.
    EventListener<QuestRewardEvent> rewardListener_{this, &UIQuest::OnReward};
};

}  // namespace ringside
