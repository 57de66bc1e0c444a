#pragma once
// Where the game's window opens: the size that fits a display, and the size and position
// remembered from the last run (kept in the preferences as "x y w h", screen points).
#include <optional>
#include <string>

namespace eng {

class Preferences;

struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const WindowRect&) const = default;
};

struct WindowPlacement {
    static constexpr const char* kPrefsKey = "window.placement";
    static constexpr int kMinWidth = 640;  // the smallest window the screens stay legible in
    static constexpr int kMinHeight = 360;

    // The largest 16:9 size, no larger than wanted, whose window with its frame (frameW and
    // frameH: borders and title bar, points) fits the usable area; never below the minimum.
    static WindowRect fit(const WindowRect& usable, int frameW, int frameH, int wantW = 1280,
                          int wantH = 720);
    // Centred in the usable area.
    static WindowRect centred(const WindowRect& usable, int w, int h);

    // The remembered placement; nothing when none was stored or the entry is not four whole
    // numbers with a size of at least the minimum.
    static std::optional<WindowRect> load(const Preferences& prefs);
    static void save(Preferences& prefs, const WindowRect& r);
};

}  // namespace eng
