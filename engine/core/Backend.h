#pragma once
// What the frame loop needs of the platform: events, a clock, presenting a frame.
// The headless backend steps a fixed 1/60 s; the SDL backend opens a real window.
#include <string>

namespace eng {

class Engine;

class Backend {
  public:
    virtual ~Backend() = default;
    virtual const char* name() const = 0;
    // Called once when the engine takes the backend.
    virtual void attach(Engine&) {}
    // Polls events. Returns the real seconds since the previous frame.
    virtual float beginFrame(Engine& engine) = 0;
    // Draws and shows the frame, then waits as needed to hold the target frame rate.
    virtual void endFrame(Engine& engine) = 0;
    virtual bool quitRequested() const { return false; }
    virtual bool headless() const { return true; }
    // Writes the last shown frame as a PNG file; false when this backend cannot.
    virtual bool screenshot(const std::string& /*path*/) { return false; }
};

}  // namespace eng
