/*
 * Lists the rating as the record's stored field and reports a value outside the permitted range.
 */
#include "game/fight/StoreData.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void StoreData::Describe(XmlFields<StoreData>& f) {
    f.Add("rated", &StoreData::rated);
}

std::string StoreData::Problem(const StoreData& record) {
    return record.rated >= -1 && record.rated <= 4 ? "" : "rated is outside -1..4";
}
}  // namespace ringside
