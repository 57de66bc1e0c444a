#pragma once
// What the unit-based network is asked for when an ad is loaded. The stand-in serves every
// request alike; the keywords are kept so a caller's request reads like a real one.
#include <string>
#include <vector>

namespace eng {

struct AdRequest {
    std::vector<std::string> keywords;
};

}  // namespace eng
