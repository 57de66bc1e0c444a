/*
 * Delegates coin formatting to the text utilities, so the header needn't include them.
 */
#include "game/core/GameConfig.h"

#include "game/text/GameUtilities.h"

namespace ringside {

std::string GameConfig::GetCurrency(double num) {
    return GameUtilities::Currencies::Convert(num);
}

}  // namespace ringside
