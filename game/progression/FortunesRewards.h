#pragma once
// One slot of the fortune wheel, set up with the scene, in slot order.
#include <string>

namespace ringside {

struct FortunesRewards {
    std::string sprPreview;  // sprite path of the slot's picture
    float rate = 0;          // weight of the slot in the draw
    int value = 0;           // coins the slot pays
};

}  // namespace ringside
