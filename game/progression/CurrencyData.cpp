/*
 * Ties the balance to its stored element and checks whether a record is acceptable, with empty
 * text meaning no problem.
 */
#include "game/progression/CurrencyData.h"

#include <cmath>
#include "game/storage/XmlFields.h"

namespace ringside {

void CurrencyData::Describe(XmlFields<CurrencyData>& f) {
    f.Add("coin", &CurrencyData::coin);
}

std::string CurrencyData::Problem(const CurrencyData& record) {
    // This test comes first because NaN is not below 0 and would pass the next one.
    if (!std::isfinite(record.coin)) return "coin is not a finite number";
    if (record.coin < 0) return "coin is negative";
    return "";
}
}  // namespace ringside
