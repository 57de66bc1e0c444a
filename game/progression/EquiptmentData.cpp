/*
 * Registers the two fields of a slot record under their XML names.
 */
#include "game/progression/EquiptmentData.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void EquiptmentData::Describe(XmlFields<EquiptmentData>& f) {
    f.Add("unlockeds", &EquiptmentData::unlockeds);
    f.Add("equipted", &EquiptmentData::equipted);
}

}  // namespace ringside
