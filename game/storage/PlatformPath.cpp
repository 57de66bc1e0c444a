/*
 * Builds each storage root from the install or persistent data directory, read afresh from the
 * platform services on every call.
 */
#include "game/storage/PlatformPath.h"

#include "engine/platform/Services.h"

namespace ringside {

std::optional<std::string> PlatformPath::GetPath(PLATFORM platform) {
    const eng::Paths& paths = eng::services().paths;
    switch (platform) {
        case PLATFORM::RESOURCES:
            return paths.installDataDir + "/Resources/";
        case PLATFORM::ANDROID:
            return paths.persistentDataDir;
        case PLATFORM::IOS:
            return paths.persistentDataDir + "/";
        case PLATFORM::ELSE:
            return paths.installDataDir + "/";
    }
    // Reached only by a number cast to PLATFORM that matches no enumerator.
    return std::nullopt;
}

}  // namespace ringside
