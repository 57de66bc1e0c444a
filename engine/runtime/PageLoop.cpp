#include "engine/runtime/PageLoop.h"

#include <exception>
#include <string>

#include "engine/platform/Host.h"
#include "engine/platform/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

#ifdef __EMSCRIPTEN__

namespace {

struct PageRun {
    std::shared_ptr<void> alongside;  // declared first: it ends after the engine
    std::unique_ptr<Engine> engine;
    bool announced = false;
};

void stop(PageRun* run) {
    emscripten_cancel_main_loop();
    delete run;
}

void pageFrame(void* arg) {
    auto* run = static_cast<PageRun*>(arg);
    try {
        run->engine->runFrame();
    } catch (const std::exception& e) {
        // What the desktop's main() reports on its way out; the page keeps its last picture.
        logError(std::string("the game stopped: ") + e.what());
        stop(run);
        return;
    }
    if (!run->announced) {
        run->announced = true;
        host::firstFramePresented();
    }
    if (run->engine->quitting()) stop(run);
}

}  // namespace

void runInPage(std::unique_ptr<Engine> engine, std::shared_ptr<void> alongside) {
    // 0 frames per second: the browser's display-frame callback sets the pace. The last
    // argument false returns from here, so the caller's locals end normally.
    emscripten_set_main_loop_arg(pageFrame, new PageRun{std::move(alongside), std::move(engine)}, 0,
                                 false);
}

#else

void runInPage(std::unique_ptr<Engine> engine, std::shared_ptr<void> alongside) {
    engine->run();
    engine.reset();
    alongside.reset();
}

#endif

}  // namespace eng
