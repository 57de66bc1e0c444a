#include "game/fight/StoreData.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void StoreData::Describe(XmlFields<StoreData>& f) {
    f.Add("rated", &StoreData::rated);
}

}  // namespace ringside
