#include "game/progression/CurrencyData.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void CurrencyData::Describe(XmlFields<CurrencyData>& f) {
    f.Add("coin", &CurrencyData::coin);
}

}  // namespace ringside
