#include "game/fight/Layers.h"

#include "engine/core/Layers.h"

namespace ringside {
namespace {

// Templates name layers by text, so the names must exist before any template is read.
const bool kLayersDefined = [] {
    eng::defineLayer("Player", Layers::Player);
    eng::defineLayer("Enemy", Layers::Enemy);
    eng::defineLayer("Ring", Layers::Ring);
    eng::defineLayer("Stick", Layers::Stick);
    eng::defineLayer("Limb", Layers::Limb);
    return true;
}();

}  // namespace
}  // namespace ringside
