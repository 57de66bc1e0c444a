#pragma once
// A development aid: once the league screen is up, opens one more screen by class name
// (the league's own screens, the gym, the shop, settings, the daily rewards, the wheel and the
// quests), so it can be looked at or screenshotted. The app counts --frames from that opening,
// so a short run still reaches the screen.
#include <string>

#include "engine/core/System.h"

namespace ringside {

class ScreenOpener : public eng::System {
  public:
    explicit ScreenOpener(std::string screen) : screen_(std::move(screen)) {}
    // False for a name it cannot open.
    static bool Knows(const std::string& screen);
    // The names it knows, comma separated, for the help text.
    static std::string Names();
    void frameBegin(eng::Engine&) override;
    // True from the frame the screen was opened.
    bool Opened() const { return opened_; }

  private:
    std::string screen_;
    bool opened_ = false;
};

}  // namespace ringside
