#pragma once
// Records every bool raised on the bus while it is alive.
#include <vector>

#include "game/core/Eventon.h"

namespace testsupport {

struct BoolListener {
    BoolListener() {
        ringside::Eventon<bool>::EventStatic += ringside::MakeHandler(this, &BoolListener::On);
    }
    ~BoolListener() {
        ringside::Eventon<bool>::EventStatic -= ringside::MakeHandler(this, &BoolListener::On);
    }
    BoolListener(const BoolListener&) = delete;
    BoolListener& operator=(const BoolListener&) = delete;
    void On(bool v) { heard.push_back(v); }
    std::vector<bool> heard;
};

}  // namespace testsupport
