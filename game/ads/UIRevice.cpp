/*
 * Registers the revive offer's component type with the engine, nothing more.
 */
#include "game/ads/UIRevice.h"

namespace ringside {

ENG_REGISTER_COMPONENT(UIRevice);

}  // namespace ringside
