#pragma once
// The frame loop of the browser build. A page may not block: the browser draws, delivers input
// and runs timers only between calls into the game. runInPage hands the engine to the
// browser's display-frame callback and returns at once; the engine then lives on the heap and
// runs one frame per display frame (the browser paces it, so nothing waits for the frame
// rate) until the game quits. After its first frame it tells the page (host::firstFramePresented).
//
// Elsewhere it is the plain loop: engine->run() until quit.
//
// alongside is what must live as long as the engine runs (the game's wiring on its bus): it
// ends right after the engine, in the page as on the desktop.
#include <memory>

#include "engine/runtime/Engine.h"

namespace eng {

void runInPage(std::unique_ptr<Engine> engine, std::shared_ptr<void> alongside = nullptr);

}  // namespace eng
