#include "game/audio/AudioDataStore.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <system_error>

#include "engine/platform/Log.h"
#include "engine/platform/Services.h"

namespace ringside {
namespace fs = std::filesystem;
namespace {

// The shortest text that reads back to the same float ("1", "0.25", "1E-05").
std::string floatText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

bool readBool(const pugi::xml_node& n, bool fallback) {
    const std::string t = n.text().get();
    if (t == "true") return true;
    if (t == "false") return false;
    return fallback;
}

float readFloat(const pugi::xml_node& n, float fallback) {
    const std::string t = n.text().get();
    float v = fallback;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc() ? v : fallback;
}

}  // namespace

std::string AudioDataToXml(const AudioData& d) {
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    auto root = doc.append_child("AudioData");
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    root.append_child("isSound").text() = d.isSound ? "true" : "false";
    root.append_child("isMusic").text() = d.isMusic ? "true" : "false";
    root.append_child("sound").text() = floatText(d.sound).c_str();
    root.append_child("music").text() = floatText(d.music).c_str();
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

std::optional<AudioData> AudioDataFromXml(const std::string& text) {
    pugi::xml_document doc;
    if (!doc.load_string(text.c_str())) return std::nullopt;
    const auto root = doc.child("AudioData");
    if (!root || root != doc.document_element()) return std::nullopt;
    AudioData d;
    // Fields whose element is missing keep the record's own defaults.
    if (auto n = root.child("isSound")) d.isSound = readBool(n, d.isSound);
    if (auto n = root.child("isMusic")) d.isMusic = readBool(n, d.isMusic);
    if (auto n = root.child("sound")) d.sound = readFloat(n, d.sound);
    if (auto n = root.child("music")) d.music = readFloat(n, d.music);
    return d;
}

std::string audioDataFile() {
    return eng::services().paths.persistentDataDir + "audio_data.xml";
}

AudioDataStore fileAudioDataStore() {
    AudioDataStore s;
    s.exists = [] {
        std::error_code ec;
        return fs::is_regular_file(audioDataFile(), ec);
    };
    s.load = []() -> std::optional<AudioData> {
        const std::string file = audioDataFile();
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (in) {
            if (auto d = AudioDataFromXml(text.str())) return d;
        }
        // Unreadable: keep the defaults and move the file aside (never delete it).
        std::error_code ec;
        const std::string aside = file + ".bad";
        fs::rename(file, aside, ec);
        eng::logWarning("audio settings '" + file + "' cannot be read; defaults used" +
                        (ec ? std::string() : ", the file was moved to '" + aside + "'"));
        return std::nullopt;
    };
    s.save = [](const AudioData& d) {
        // Written beside the old file first, then renamed over it: a crash never leaves half
        // a record, and a failed write leaves the previous one intact.
        const std::string file = audioDataFile();
        const std::string temp = file + ".tmp";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << AudioDataToXml(d);
            out.flush();
            if (!out) {
                eng::logError("audio settings cannot be written to '" + temp + "'");
                std::error_code ec;
                fs::remove(temp, ec);
                return;
            }
        }
        std::error_code ec;
        fs::rename(temp, file, ec);
        if (ec) {
            eng::logError("audio settings cannot be written to '" + file + "': " + ec.message());
            fs::remove(temp, ec);
        }
    };
    s.announce = [](const AudioData&) {};
    return s;
}

AudioDataStore& audioDataStore() {
    static AudioDataStore s = fileAudioDataStore();
    return s;
}

}  // namespace ringside
