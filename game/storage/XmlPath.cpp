#include "game/storage/XmlPath.h"

#include "engine/platform/Log.h"
#include "engine/platform/Services.h"
#include "game/storage/PlatformPath.h"

namespace ringside {

std::string XmlPath::PlatformFile(const std::string& key) {
    return PlatformPath::GetPath(PlatformPath::GetPlatform()).value_or("") + key + ".xml";
}

std::string XmlPath::DataFile(const std::string& path) {
    return eng::services().paths.installDataDir + path + ".xml";
}

bool XmlPath::ExistsByPlatform(const std::string& key) {
    return eng::FileSystem::exists(PlatformFile(key));
}

std::string XmlPath::FileSource(const std::string& file) {
    return "save file '" + file + "'";
}

std::optional<XmlPath::Resource> XmlPath::FindResource(const std::string& path) {
    const std::string base = eng::services().paths.assetDir + "/" + path;
    for (const char* extension : {"", ".xml", ".txt"}) {
        const std::string file = base + extension;
        if (!eng::FileSystem::exists(file)) continue;
        if (auto text = eng::FileSystem::readText(file)) return Resource{file, std::move(*text)};
    }
    return std::nullopt;
}

void XmlPath::ReportUnreadable(const char* problem) {
    eng::logWarning(std::string(problem) + "; keeping the default record");
}

void XmlPath::SetAside(const std::string& file, const char* problem) {
    std::string line = problem;
    try {
        line += "; moved it to '" + eng::FileSystem::moveAside(file) + "'";
    } catch (const eng::IoError& e) {
        line += std::string("; could not move it aside: ") + e.what();
    }
    eng::logWarning(line + "; keeping the default record");
}

void XmlPath::ReportSaveFailure(const std::string& key, const char* problem) {
    eng::logError("could not save '" + key + "': " + problem + "; the previous file is kept");
}

}  // namespace ringside
