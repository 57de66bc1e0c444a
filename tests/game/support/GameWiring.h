#pragma once
// The game's wiring on its bus, as app/main.cpp makes it before the first scene loads. A test
// that puts the game together (a scene, or the match and its screens by hand) holds one
// declared before its driver, so that it outlives the scene as the game's does.
#include "game/screens/ScreenWiring.h"

namespace testsupport {

struct GameWiring {
    ringside::ScreenWiring screens;
};

}  // namespace testsupport
