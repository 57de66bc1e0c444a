#pragma once
// Where the game reads its bundled content and writes its saves.
#include <string>

namespace eng {

struct Paths {
    // The persistent data directory, as the platform reports it (no trailing separator).
    std::string persistentDataDir;
    // The install data directory (holds "Resources/"), no trailing separator.
    std::string installDataDir;
    // Root of the bundled content loaded by path ("Prefab/...", "Dataset/...").
    std::string assetDir;
};

}  // namespace eng
