#pragma once
// Drives screens in tests the way a player does: taps by node path, presses, drags and
// releases at window points, the back key, and reads labels. Each action takes whole frames
// (1/60 s each) and clears the pointer's per-frame edges afterwards, so later plain frames
// see no press or release.
//
//   eng::TestDriver driver(assets);
//   eng::UiDriver ui(driver);             // adds a UiSystem to the engine if it has none
//   ui.tap("UIManager/UIPause/btnPlay");  // press in one frame, release in the next
//   EXPECT_EQ(ui.text("UIManager/UIFinish/txtCoin"), "170");
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiSystem.h"
#include "support/TestDriver.h"

namespace eng {

class UiDriver {
  public:
    explicit UiDriver(TestDriver& driver);

    UiSystem& system() { return *system_; }
    // What the last frame drew (the world and the screens).
    const DrawList& drawn() const;

    // Presses and releases at the centre of the node's window rect, over two frames. False,
    // and no frame run, when the path names no active node with a UiRect.
    bool tap(const std::string& nodePath);
    // The centre of the node's window rect, if it has one.
    std::optional<Vec2> centreOf(const std::string& nodePath) const;

    void press(Vec2 screenPx);           // one frame
    void moveTo(Vec2 screenPx);          // one frame, pointer held
    void drag(Vec2 to, int frames = 1);  // held pointer to `to` in equal steps
    void release(Vec2 screenPx);         // one frame
    void release();                      // where the pointer is
    void pressBack();                    // one frame with the back key
    void pressPause();                   // one frame with the pause key (P, Start)
    void pressConfirm();                 // one frame with Enter (a pad's A)

    // The text of the UiText at the path; "<no label at PATH>" when there is none.
    std::string text(const std::string& labelPath) const;

  private:
    void step();

    TestDriver& driver_;
    UiSystem* system_ = nullptr;
};

}  // namespace eng
