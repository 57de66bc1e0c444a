#pragma once
// The storage roots. Saves go to the ANDROID root, which is the persistent data directory exactly
// as the platform reports it, with NO separator appended: "player_data.xml" is joined straight
// onto it, so the file lies beside that directory (in its parent), not inside it. Saves already on
// players' devices are at those paths; do not "fix" the join.
#include <cstdint>
#include <optional>
#include <string>

namespace ringside {

enum class PLATFORM : std::int32_t {
    RESOURCES = 0,  // install data directory + "/Resources/"
    ANDROID = 1,    // persistent data directory, nothing appended
    IOS = 2,        // persistent data directory + "/"
    ELSE = 3,       // install data directory + "/"
};

class PlatformPath {
  public:
    // Always ANDROID.
    static PLATFORM GetPlatform() { return PLATFORM::ANDROID; }
    // The root of platform, from eng::services().paths; nothing for a value outside the enum.
    static std::optional<std::string> GetPath(PLATFORM platform);
};

}  // namespace ringside
