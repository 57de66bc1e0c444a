/*
 * Names the wheel record's stored fields and describes the first value in it that is out of range.
 */
#include "game/progression/FortunesData.h"

#include <cmath>

#include "game/storage/XmlFields.h"

namespace ringside {

void FortunesData::Describe(XmlFields<FortunesData>& f) {
    f.Add("turn", &FortunesData::turn);
    f.Add("second", &FortunesData::second);
}

std::string FortunesData::Problem(const FortunesData& record) {
    if (record.turn < 0) return "turn " + std::to_string(record.turn) + " is negative";
    // The finite test is needed besides the sign test, because NaN < 0 is false and would pass.
    if (!std::isfinite(record.second) || record.second < 0)
        return "second is negative or not a finite number";
    return "";
}

}  // namespace ringside
