/*
 * Sizes and centres a 16:9 window for a display, and turns such a rectangle into four numbers of
 * preference text and back.
 */
#include "engine/platform/WindowPlacement.h"

#include <algorithm>
#include <sstream>

#include "engine/platform/Preferences.h"

namespace eng {

WindowRect WindowPlacement::fit(const WindowRect& usable, int frameW, int frameH, int wantW,
                                int wantH) {
    const int roomW = std::max(0, usable.w - std::max(0, frameW));
    const int roomH = std::max(0, usable.h - std::max(0, frameH));
    // Width from the height that fits and the other way round; the smaller pair fits both.
    int w = std::min({wantW, wantH * 16 / 9, roomW, roomH * 16 / 9});
    // With 1024x700 usable and a 30 point title bar, the candidates are 1280, 1280, 1024 and 1191,
    // which gives 1024x576.
    int h = w * 9 / 16;
    // Both sides are raised together to keep 16:9, so on a tiny display the result may overhang
    // the usable area, evenly on both sides.
    if (w < kMinWidth || h < kMinHeight) {
        w = kMinWidth;
        h = kMinHeight;
    }
    return centred(usable, w, h);
}

WindowRect WindowPlacement::centred(const WindowRect& usable, int w, int h) {
    return {usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2, w, h};
}

std::optional<WindowRect> WindowPlacement::load(const Preferences& prefs) {
    const std::optional<std::string> text = prefs.get(kPrefsKey);
    if (!text) return std::nullopt;
    std::istringstream in(*text);
    WindowRect r;
    if (!(in >> r.x >> r.y >> r.w >> r.h)) return std::nullopt;
    in >> std::ws;
    // Needing the end of the text refuses a fifth item, as in "10 20 1280 720 5".
    if (!in.eof() || r.w < kMinWidth || r.h < kMinHeight) return std::nullopt;
    return r;
}

void WindowPlacement::save(Preferences& prefs, const WindowRect& r) {
    prefs.set(kPrefsKey, std::to_string(r.x) + " " + std::to_string(r.y) + " " +
                             std::to_string(r.w) + " " + std::to_string(r.h));
}

}  // namespace eng
