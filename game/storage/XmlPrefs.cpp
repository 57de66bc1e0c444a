/*
 * Carries record text between the header's templates and the preferences store. SetText first
 * offers a write to XmlPath::JoinCommit and writes it itself only if that declines; StoreText, the
 * reads and the removals go straight to the store. One process-wide key list, filled after
 * successful reads, tells DeleteSavedKeys what to remove.
 */
#include "game/storage/XmlPrefs.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Services.h"
#include "game/storage/XmlPath.h"

namespace ringside {
namespace {

std::vector<std::string>& keyList() {
    static std::vector<std::string> keys;
    return keys;
}

}  // namespace

eng::Preferences& XmlPrefs::Store() {
    auto& prefs = eng::services().prefs;
    if (!prefs) {
        eng::logWarning("no preferences store installed; preferences are kept in memory");
        // prefs is a reference to the services' own pointer, so the new store stays installed and
        // later calls find it without warning again.
        prefs = std::make_unique<eng::MemoryPreferences>();
    }
    return *prefs;
}

std::string XmlPrefs::Source(const std::string& key) {
    return "preference '" + key + "'";
}

void XmlPrefs::RememberKey(const std::string& key) {
    auto& keys = keyList();
    // The search keeps first-read order without repeats: reading a, b, a leaves a, b.
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
}

void XmlPrefs::SetText(const std::string& key, const std::string& text) {
    if (!XmlPath::JoinCommit(key, text)) Store().set(key, text);
}

void XmlPrefs::StoreText(const std::string& key, const std::string& text) {
    Store().set(key, text);
}

void XmlPrefs::Sync() {
    Store().sync();
}

bool XmlPrefs::HasKey(const std::string& key) {
    return Store().has(key);
}

void XmlPrefs::DeleteKey(const std::string& key) {
    if (Store().has(key)) Store().remove(key);
}

void XmlPrefs::DeleteSavedKeys() {
    // DeleteKey changes only the store, so the list does not shift under this loop.
    for (const auto& key : keyList()) DeleteKey(key);
}

void XmlPrefs::DeleteAllKey() {
    Store().removeAll();
}

const std::vector<std::string>& XmlPrefs::Keys() {
    return keyList();
}

void XmlPrefs::ReportUnreadable(const char* problem) {
    eng::logWarning(std::string(problem) + "; keeping the default record");
}

void XmlPrefs::SetAside(const std::string& key, const std::string& text, const char* problem) {
    std::string line = problem;
    try {
        // The copy is written before the key is removed, so if this write throws, the original
        // text is still under its key.
        Store().set(key + ".bad", text);
        Store().remove(key);
        line += "; kept the text under '" + key + ".bad' and removed the key";
    } catch (const eng::IoError& e) {
        line += std::string("; could not set the text aside: ") + e.what();
    }
    eng::logWarning(line + "; keeping the default record");
}

void XmlPrefs::ReportSaveFailure(const std::string& key, const char* problem) {
    eng::logError("could not save preference '" + key + "': " + problem +
                  "; the previous value is kept");
}

}  // namespace ringside
