#include "support/BuildPaths.h"

#include <filesystem>
#include <system_error>

namespace testsupport {

std::string bundledAssets() {
    return RINGSIDE_DEFAULT_ASSETS;
}

std::string testSourceDir() {
    return RINGSIDE_TEST_SOURCE_DIR;
}

std::string testBinaryDir() {
    // The program's own folder, so a copy of the binaries elsewhere (an unprivileged run of
    // the permission tests) runs the game beside it; the build folder when that is unknown.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return RINGSIDE_TEST_BINARY_DIR;
    return exe.parent_path().string();
}

}  // namespace testsupport
