#pragma once
// The frame loop of the browser build. A page may not block: the browser draws, delivers input
// and runs timers only between calls into the game. runInPage hands the engine to the
// browser's display-frame callback and returns at once; the engine then lives on the heap and
// runs one frame per display frame (the browser paces it, so nothing waits for the frame
// rate) until the game quits. After its first frame it tells the page (host::firstFramePresented).
//
// Elsewhere it is the plain loop: engine->run() until quit.
#include <memory>

#include "engine/runtime/Engine.h"

namespace eng {

void runInPage(std::unique_ptr<Engine> engine);

}  // namespace eng
