#pragma once
// The platform services every part of the game may reach: paths, preferences, the local
// clock, the shared random generator and network reachability. One set per process; the engine
// fills it at start-up and tests replace pieces of it.
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"

namespace eng {

struct Services {
    Paths paths;
    std::unique_ptr<Preferences> prefs;
    Clock clock;
    Random random;
    // Whether the internet is reachable by any route right now (no request is sent). Empty:
    // always online. The app's --offline option and tests replace it.
    std::function<bool()> online;

    // Opens an address in the platform's browser or store; false when it could not. Empty:
    // nothing opens (headless runs). The SDL backend installs the system's opener; tests
    // replace it to see what was asked for.
    std::function<bool(const std::string&)> openUrl;

    // Whether the screen takes touches (a phone or a tablet), so hints speak of touching rather
    // than of the mouse and the keys. Empty: no touch screen (headless runs). The SDL backend
    // installs the system's answer; tests replace it.
    std::function<bool()> touchScreen;

    bool isOnline() const { return !online || online(); }
    bool hasTouchScreen() const { return touchScreen && touchScreen(); }
    bool OpenUrl(const std::string& address) const { return openUrl && openUrl(address); }
};

Services& services();

}  // namespace eng
