#pragma once
// Named layers (0..31) for collision masks and drawing. Game code defines its own names.
#include <string>
#include <string_view>

namespace eng {

// -1 when the name is unknown.
int layerIndex(std::string_view name);
std::string layerName(int index);
void defineLayer(std::string_view name, int index);
inline unsigned layerBit(int index) {
    return index >= 0 && index < 32 ? 1u << index : 0u;
}

}  // namespace eng
