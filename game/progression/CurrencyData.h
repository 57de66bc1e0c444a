#pragma once
// The wallet record. Saved as "currency_data".
#include <string_view>

#include "game/storage/XmlRecord.h"

namespace ringside {

struct CurrencyData {
    double coin = 0.0;  // coin balance, never below 0

    static constexpr std::string_view kXmlName = "CurrencyData";
    static void Describe(XmlFields<CurrencyData>& f);
};

}  // namespace ringside
