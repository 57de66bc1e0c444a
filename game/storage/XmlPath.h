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
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/platform/IoError.h"
#include "game/storage/XmlParseError.h"
#include "game/storage/XmlReader.h"
#include "game/storage/XmlWriter.h"

namespace ringside {

// The save journal: the full texts of the records of one commit (see SaveBatch).
struct SavedRecord {
    std::string key;   // record key, e.g. "currency_data"
    std::string text;  // the record's whole file text
    static constexpr std::string_view kXmlName = "SavedRecord";
    static void Describe(XmlFields<SavedRecord>& f);
};
struct SaveJournal {
    // The data folder whose commit it is (its absolute path): a journal found in another folder
    // is none of that folder's business.
    std::optional<std::string> folder;
    std::vector<SavedRecord> records;
    static constexpr std::string_view kXmlName = "SaveJournal";
    static void Describe(XmlFields<SaveJournal>& f);
    // Only the game's own record keys, each with a text.
    static std::string Problem(const SaveJournal& journal);
};

class XmlPath {
  public:
    // root(GetPlatform()) + key + ".xml", joined with no separator.
    static std::string PlatformFile(const std::string& key);
    // The install data directory + path + ".xml".
    static std::string DataFile(const std::string& path);
    // Whether anything is at the record file's path of key (a file, or a folder in its place).
    static bool ExistsByPlatform(const std::string& key);

    // Inside a SaveBatch the write is held until the batch ends and then committed with the
    // others as one unit; the failure of a held write is logged then, not thrown.
    template <XmlRecord T>
    static void SetByPlatform(const std::string& path, const T& obj) {
        WriteRecordText(path, XmlWriter::Write(obj, XmlEncoding::Utf8));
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
    // was, when the file is missing (silently) or cannot be used: it cannot be read, is larger
    // than any record the game writes, cannot be parsed, or holds values the game could not have
    // written. A file that cannot be used is moved aside to "<file>.bad-<time>" (one warning), so
    // the next save starts clean and the bad one is still there to look at; if even that fails,
    // the file is left alone and never written over during this run (one warning), and the
    // owner's changes live in memory only.
    template <XmlRecord T>
    static bool TryLoadByPlatform(const std::string& key, T& record) {
        return TryLoadByPlatform(key, record, [](const T&) { return std::string(); });
    }
    // The same, with the owner's own check of what its data sets allow (the season's champions,
    // the catalogue's items): check answers "" for a record it can use, else what is wrong with
    // it, and a refused record is handled as one holding values the game could not have written.
    template <XmlRecord T, class Check>
    static bool TryLoadByPlatform(const std::string& key, T& record, const Check& check) {
        const std::string file = PlatformFile(key);
        std::optional<std::string> text;
        try {
            text = eng::FileSystem::readText(file);
        } catch (const eng::IoError& e) {
            SetAside(key, e.what());
            return false;
        }
        if (!text) return false;
        if (text->size() > kMaxRecordBytes) {
            SetAside(key, (FileSource(file) + ": larger than any record the game writes").c_str());
            return false;
        }
        try {
            T read = XmlReader::Read<T>(*text, FileSource(file));
            if (const std::string problem = check(read); !problem.empty()) {
                throw XmlParseError(FileSource(file) + ": " + std::string(T::kXmlName) + ": " +
                                    problem);
            }
            record = std::move(read);
            return true;
        } catch (const XmlParseError& e) {
            SetAside(key, e.what());
            return false;
        }
    }

    // Saves record and answers true; on failure logs one error line and answers false, and the
    // previous file stays intact. A file that could not be read nor moved aside is not written
    // (answers false; its load already said so).
    template <XmlRecord T>
    static bool TrySaveByPlatform(const std::string& key, const T& record) {
        if (IsLeftAlone(key)) return false;
        try {
            SetByPlatform(key, record);
            return true;
        } catch (const std::exception& e) {
            ReportSaveFailure(key, e.what());
            return false;
        }
    }

    // What is wrong with a record's text for its key, as its owner's load would find it ("" when
    // nothing).
    using RecordCheck = std::function<std::string(const std::string& key, const std::string& text)>;

    // Start-up, before any owner loads: removes the temporary files a killed run left beside the
    // records, and finishes a save unit that a killed run had committed but not fully written
    // (see SaveBatch). Logs what it did in one line each. A journal of another data folder, or
    // one with a text that check refuses, is moved aside whole and nothing of it is written.
    static void RecoverSaves(const RecordCheck& check = {});
    // The absolute path of the data folder, as a journal names it.
    static std::string FolderId();

    // For a data folder the game cannot write to: from now on no record, journal or temporary
    // file is written and the start-up replay leaves everything as it is; records still load.
    static void TurnSavesOff();
    static bool SavesOff();

    // Of the record files only: the keys the game saves or reads under the storage root.
    static const std::vector<std::string>& RecordKeys();
    // The preference records (XmlPrefs) a commit may carry along with the files: a reward's
    // claim is committed together with the coins it pays.
    static const std::vector<std::string>& PreferenceKeys();

    // For XmlPrefs: a preference write made inside a SaveBatch (or while an earlier commit is
    // still owed) joins that commit and answers true; otherwise answers false and the caller
    // stores it at once.
    static bool JoinCommit(const std::string& key, const std::string& text);

    // No record the game writes comes near this; a larger file is treated as a bad one.
    static constexpr std::size_t kMaxRecordBytes = 1 << 20;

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
    static void SetAside(const std::string& key, const char* problem);
    static bool IsLeftAlone(const std::string& key);
    static void WriteRecordText(const std::string& key, std::string text);
    // Writes one entry of a commit: a record file, or a preference of PreferenceKeys().
    static void WriteEntry(const std::string& key, const std::string& text);
    static bool IsPreferenceKey(const std::string& key);

  public:
    using Entries = std::vector<std::pair<std::string, std::string>>;  // key, file text

  private:
    friend class SaveBatch;
    static void BeginBatch();
    static void EndBatch();
    static bool Commit(Entries entries);
    static bool WriteOut(Entries all);
    static void RemoveStaleTemporaries();
    static std::string JournalFile();
    static int& BatchDepth();
    static bool& SavesOffFlag();
    static Entries& Held();                     // writes held by the open batch
    static Entries& Outstanding();              // a commit not yet fully on disk
    static std::set<std::string>& LeftAlone();  // keys that could not be read nor moved aside
    static void ReportSaveFailure(const std::string& key, const char* problem);
};

}  // namespace ringside
