#pragma once
// Plays whole matches of the fight scene headless with a FightBot on the player's side and
// tells what happened: who won, how, when, how many punches each side landed, and whether any
// body misbehaved (not a number, outside the arena, a limb torn from its fighter).
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace ringside {

struct MatchResult {
    bool victory = false;
    bool knockOut = false;  // ended by hit points, not by the clock
    float seconds = 0;      // game time from the bell of the match to its result
    int playerPunches = 0;  // punches the player landed
    int enemyPunches = 0;   // punches the enemy landed
    int badFrames = 0;      // frames with a body not finite, outside the arena or torn
};

class MatchReport {
  public:
    // Runs one match in the engine's loaded fight scene, one engine frame at a time: starts
    // it, plays it out (at most maxSeconds of game time at 60 frames a second) and closes the
    // result screen. The engine needs a physics world.
    static MatchResult PlayOne(eng::Engine& engine, float maxSeconds = 75);
    // A few lines of figures over many matches.
    static std::string Summary(const std::vector<MatchResult>& results);
};

}  // namespace ringside
