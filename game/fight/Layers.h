#pragma once
// The game's physics and drawing layers, defined once at start-up.
//   Player, Enemy  the fighters' torsos (the parts the ring's walls hold in)
//   Limb           every other part of a fighter
//   Ring           the arena's floor and walls, which touch torsos only
//   Stick          the stick's allowed area, which touches nothing
namespace ringside {

struct Layers {
    static constexpr int Player = 8;
    static constexpr int Enemy = 9;
    static constexpr int Ring = 10;
    static constexpr int Stick = 11;
    static constexpr int Limb = 12;
};

}  // namespace ringside
