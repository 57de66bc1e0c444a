#pragma once
// The window's drawable size in pixels, and the reference layout the screens are made for.
namespace eng {

struct Screen {
    int width = 1280;  // pixels
    int height = 720;  // pixels
    // Screens are laid out against this landscape reference and scaled to fit the window;
    // what does not fill the window is letterboxed.
    static constexpr float kReferenceWidth = 1920;
    static constexpr float kReferenceHeight = 1080;
    bool minimised = false;
};

Screen& screen();

}  // namespace eng
