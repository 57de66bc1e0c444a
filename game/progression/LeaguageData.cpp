#include "game/progression/LeaguageData.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void LeaguageData::Describe(XmlFields<LeaguageData>& f) {
    f.Add("bases", &LeaguageData::bases);
    f.Add("player", &LeaguageData::player);
    f.Add("match", &LeaguageData::match);
}

}  // namespace ringside
