/*
 * Ties KnockOut's static handler to fighter deaths while the object lives.
 */
#include "game/ads/AdWiring.h"

#include "game/ads/KnockOut.h"

namespace ringside {

AdWiring::AdWiring() : knockOut_(&KnockOut::OnUnitDeath) {
    knockOut_.Listen();
}

}  // namespace ringside
