#pragma once
// The full-screen card a stand-in ad service shows in place of a real video: a top-most
// canvas with a dimmed backdrop and a panel with a sample advertisement in the game's art, a
// count-down of the seconds left and a close button; the caption naming the placement goes to
// the debug log only. It counts in real time (ads play on while the game is paused). Run
// to the end it is "watched"; the close button ends it early. The service that opened it
// reads the outcome (ended(), watchedToEnd()) and destroys it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace eng {

class UiText;

class AdCard : public Behaviour {
  public:
    static constexpr int kSortingOrder = 30000;  // above every screen of the game

    // Builds the card as a new root node "AdCard" of the scene, running for `seconds`.
    static AdCard* Open(Scene& scene, float seconds, const std::string& caption);

    AdCard();
    ~AdCard() override;

    // Whether a card is on screen in the scene (only one ad plays at a time).
    static bool AnyOpen(const Scene& scene) { return Find(scene) != nullptr; }
    // The card on screen in the scene (the first in the scene's order), or nullptr. Cards
    // are kept in a short list of their own, so asking every frame walks no tree.
    static AdCard* Find(const Scene& scene);

    float remaining() const { return remaining_; }
    bool ended() const { return ended_; }
    bool watchedToEnd() const { return watched_; }
    // The close button's action: ends the card now, not watched (once it has ended, no-op).
    void Close();

  protected:
    void onFrame() override;

  private:
    void ShowRemaining();
    float remaining_ = 0;  // real seconds
    bool ended_ = false;
    bool watched_ = false;
    Ref<UiText> txtCount_;
};

}  // namespace eng
