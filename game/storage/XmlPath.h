#pragma once
// Records saved as XML files.
//
// The plain operations raise their errors to the caller: Get* throws eng::FileNotFoundError for a
// missing file, eng::IoError when the file cannot be read, XmlParseError when it cannot be parsed;
// Set* throws eng::IoError when the write fails (the previous file then stays as it was: every
// write goes to a temporary file that is flushed and renamed over the old one).
//
// Owners load and save through TryLoadByPlatform / TrySaveByPlatform, which never throw for a bad
// or missing file: the owner builds its default record, and a missing, unreadable or unparsable
// file leaves it untouched (an unparsable file is moved aside and the problem logged in one line).
#include <optional>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/platform/IoError.h"
#include "game/storage/XmlParseError.h"
#include "game/storage/XmlReader.h"
#include "game/storage/XmlWriter.h"

namespace ringside {

class XmlPath {
  public:
    // root(GetPlatform()) + key + ".xml", joined with no separator.
    static std::string PlatformFile(const std::string& key);
    // The install data directory + path + ".xml".
    static std::string DataFile(const std::string& path);
    // Whether the record file of key is there.
    static bool ExistsByPlatform(const std::string& key);

    template <XmlRecord T>
    static void SetByPlatform(const std::string& path, const T& obj) {
        WriteFile(PlatformFile(path), obj);
    }
    template <XmlRecord T>
    static T GetByPlatform(const std::string& path) {
        return ReadFile<T>(PlatformFile(path));
    }
    template <XmlRecord T>
    static void SetByPath(const std::string& path, const T& obj) {
        WriteFile(DataFile(path), obj);
    }
    template <XmlRecord T>
    static T GetByPath(const std::string& path) {
        return ReadFile<T>(DataFile(path));
    }

    // The packaged text asset at path under the asset folder (path as given, then path + ".xml",
    // then path + ".txt"); a fresh T when there is none. A malformed asset throws XmlParseError.
    template <XmlRecord T>
    static T GetByResources(const std::string& path) {
        const auto asset = FindResource(path);
        if (!asset) return T{};
        return XmlReader::Read<T>(asset->text, "asset '" + asset->file + "'");
    }

    // Replaces record with the saved one and answers true. Answers false, leaving record as it
    // was, when the file is missing (silently), cannot be read (one warning), or cannot be parsed
    // (one warning; the file is moved aside to "<file>.bad-<time>" so the next save starts clean
    // and the bad one is still there to look at).
    template <XmlRecord T>
    static bool TryLoadByPlatform(const std::string& key, T& record) {
        const std::string file = PlatformFile(key);
        std::optional<std::string> text;
        try {
            text = eng::FileSystem::readText(file);
        } catch (const eng::IoError& e) {
            ReportUnreadable(e.what());
            return false;
        }
        if (!text) return false;
        try {
            record = XmlReader::Read<T>(*text, FileSource(file));
            return true;
        } catch (const XmlParseError& e) {
            SetAside(file, e.what());
            return false;
        }
    }

    // Saves record and answers true; on failure logs one error line and answers false, and the
    // previous file stays intact.
    template <XmlRecord T>
    static bool TrySaveByPlatform(const std::string& key, const T& record) {
        try {
            SetByPlatform(key, record);
            return true;
        } catch (const std::exception& e) {
            ReportSaveFailure(key, e.what());
            return false;
        }
    }

  private:
    struct Resource {
        std::string file;
        std::string text;
    };

    template <XmlRecord T>
    static void WriteFile(const std::string& file, const T& obj) {
        eng::FileSystem::writeTextAtomic(file, XmlWriter::Write(obj, XmlEncoding::Utf8));
    }
    template <XmlRecord T>
    static T ReadFile(const std::string& file) {
        const std::string text = eng::FileSystem::readTextOrThrow(file);
        return XmlReader::Read<T>(text, FileSource(file));
    }

    static std::string FileSource(const std::string& file);
    static std::optional<Resource> FindResource(const std::string& path);
    static void ReportUnreadable(const char* problem);
    static void SetAside(const std::string& file, const char* problem);
    static void ReportSaveFailure(const std::string& key, const char* problem);
};

}  // namespace ringside
