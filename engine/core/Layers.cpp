/*
 * Keeps one program-wide table of 32 layer names, built with its defaults on first use; lookups
 * search or index it, and defining a layer overwrites its slot.
 */
#include "engine/core/Layers.h"

#include <array>

namespace eng {
namespace {
std::array<std::string, 32>& names() {
    static std::array<std::string, 32> n = [] {
        std::array<std::string, 32> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        return a;
    }();
    return n;
}
}  // namespace

// Unnamed slots are skipped, so an empty name finds nothing; if two slots share a name, the lower
// index wins.
int layerIndex(std::string_view name) {
    auto& n = names();
    for (int i = 0; i < 32; ++i)
        if (!n[static_cast<std::size_t>(i)].empty() && n[static_cast<std::size_t>(i)] == name)
            return i;
    return -1;
}

std::string layerName(int index) {
    return index >= 0 && index < 32 ? names()[static_cast<std::size_t>(index)] : std::string();
}

void defineLayer(std::string_view name, int index) {
    if (index >= 0 && index < 32) names()[static_cast<std::size_t>(index)] = std::string(name);
}

}  // namespace eng
