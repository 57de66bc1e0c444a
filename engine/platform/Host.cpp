/*
 * Picks one of two sets of the same functions at compile time, so callers need no platform checks
 * of their own.
 */
#include "engine/platform/Host.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng::host {

#ifdef __EMSCRIPTEN__

bool inBrowser() {
    return true;
}
bool canQuit() {
    return false;
}
void savesCommitted() {
    // The hook is tested first because calling an undefined Module entry would throw in
    // JavaScript.
    EM_ASM({
        if (Module["ringsideSync"]) Module["ringsideSync"]();
    });
}
void firstFramePresented() {
    EM_ASM({
        if (Module["ringsideFirstFrame"]) Module["ringsideFirstFrame"]();
    });
}

#else

bool inBrowser() {
    return false;
}
bool canQuit() {
    return true;
}
void savesCommitted() {}
void firstFramePresented() {}

#endif

}  // namespace eng::host
