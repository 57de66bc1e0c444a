#pragma once
// The platform services every part of the game may reach: paths, preferences, the local
// clock and the shared random generator. One set per process; the engine fills it at
// start-up and tests replace pieces of it.
#include <memory>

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
};

Services& services();

}  // namespace eng
