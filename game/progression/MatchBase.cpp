/*
 * Gives a fighter's side and name their XML names.
 */
#include "game/progression/MatchBase.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void MatchBase::Describe(XmlFields<MatchBase>& f) {
    f.Add("side", &MatchBase::side);
    f.Add("name", &MatchBase::name);
}

}  // namespace ringside
