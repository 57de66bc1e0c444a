/*
 * Finds a DejaVu Sans file by building an ordered list of folders and searching them one by one,
 * the first match winning. The environment's folder comes first, then fixed font folders, then
 * those read from the fontconfig files. The answer is kept separately for the regular and the bold
 * face.
 */
#include "engine/backend/sdl/SystemFont.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace eng {
namespace fs = std::filesystem;
namespace {

// <dir>...</dir> entries of a fontconfig file ("~/" means the home folder).
void fontconfigDirs(const std::string& file, std::vector<std::string>& out) {
    std::ifstream in(file);
    if (!in) return;
    std::ostringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    // Matching "<dir" without its ">" also accepts tags with attributes; the text then starts
    // after the next ">".
    for (std::size_t at = text.find("<dir"); at != std::string::npos;
         at = text.find("<dir", at + 4)) {
        const std::size_t open = text.find('>', at);
        const std::size_t close = text.find("</dir>", at);
        if (open == std::string::npos || close == std::string::npos || close < open) break;
        std::string d = text.substr(open + 1, close - open - 1);
        const auto first = d.find_first_not_of(" \t\r\n");
        const auto last = d.find_last_not_of(" \t\r\n");
        if (first == std::string::npos) continue;
        d = d.substr(first, last - first + 1);
        if (d.rfind("~/", 0) == 0) {
            const char* home = std::getenv("HOME");
            if (!home) continue;
            // Dropping only the "~" keeps the slash: with HOME=/home/u, "~/.fonts" becomes
            // "/home/u/.fonts".
            d = std::string(home) + d.substr(1);
        }
        if (d[0] == '/') out.push_back(d);  // relative entries depend on XDG folders
    }
}

std::string searchDir(const std::string& dir, const std::string& name) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return {};
    const fs::path direct = fs::path(dir) / name;
    // A file directly in the folder is found without walking the whole tree.
    if (fs::is_regular_file(direct, ec)) return direct.string();
    // The error_code forms keep an unreadable or vanished folder from throwing; an error just ends
    // the walk of this folder.
    for (auto it = fs::recursive_directory_iterator(
             dir, fs::directory_options::skip_permission_denied, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (it->path().filename() == name && it->is_regular_file(ec)) return it->path().string();
    }
    return {};
}

}  // namespace

std::string findSystemFont(bool bold) {
    static std::string found[2];
    static bool searched[2] = {false, false};
    const int k = bold ? 1 : 0;
    if (searched[k]) return found[k];
    // Set before the search, so a miss is remembered too: later calls return the empty string
    // without walking the disk again.
    searched[k] = true;
    const std::string name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::vector<std::string> dirs;
    if (const char* d = std::getenv("RINGSIDE_FONT_DIR")) dirs.emplace_back(d);
    dirs.insert(dirs.end(), {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                             "/usr/share/fonts/TTF", "/usr/local/share/fonts"});
    fontconfigDirs("/etc/fonts/fonts.conf", dirs);
    std::error_code ec;
    if (fs::is_directory("/etc/fonts/conf.d", ec))
        for (auto& e : fs::directory_iterator("/etc/fonts/conf.d", ec))
            if (e.path().extension() == ".conf") fontconfigDirs(e.path().string(), dirs);
    for (const std::string& d : dirs)
        if (std::string f = searchDir(d, name); !f.empty()) return found[k] = f;
    return {};
}

}  // namespace eng
