#pragma once
// Which way a spectator of the arena is moving.
namespace ringside {

enum class ConfetiState { Up = 0, Down = 1 };

}  // namespace ringside
