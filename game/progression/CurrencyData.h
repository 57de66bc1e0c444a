#pragma once
// The wallet record. Saved as "currency_data".
#include <string_view>

#include <string>
#include "game/storage/XmlRecord.h"

namespace ringside {

struct CurrencyData {
    double coin = 0.0;  // coin balance, never below 0

    static constexpr std::string_view kXmlName = "CurrencyData";
    static void Describe(XmlFields<CurrencyData>& f);
    // The wallet never goes below 0 and only ever holds a finite balance.
    static std::string Problem(const CurrencyData& record);
};

}  // namespace ringside
