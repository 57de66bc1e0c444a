#pragma once
// Records saved as XML text under keys of the preferences store (eng::services().prefs).
//
// GetPrefs answers a fresh T for a missing key and throws XmlParseError for a value that cannot be
// parsed; SetPrefs throws eng::IoError when the store refuses the write. Owners use TryLoadPrefs /
// TrySavePrefs, which log instead of throwing and keep the record they were given.
//
// Keys(): the keys GetPrefs found and read during this run, each once, in the order first read.
// SetPrefs alone never adds to it, and the list is never cleared during a run.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/IoError.h"
#include "engine/platform/Preferences.h"
#include "game/storage/XmlParseError.h"
#include "game/storage/XmlReader.h"
#include "game/storage/XmlWriter.h"

namespace ringside {

class XmlPrefs {
  public:
    // Inside a SaveBatch the write is held and committed with the batch's records (see
    // XmlPath::PreferenceKeys for the keys that may be).
    // The text is made in a buffer kept per record type, so a steady save (the wheel's cool-down,
    // once a second) allocates nothing.
    template <XmlRecord T>
    static void SetPrefs(const std::string& key, const T& obj) {
        static std::string text;
        XmlWriter::WriteInto(text, obj, XmlEncoding::Utf16);
        SetText(key, text);
    }
    static void SetText(const std::string& key, const std::string& text);
    // Stores text under key at once (for a commit writing out its preferences).
    static void StoreText(const std::string& key, const std::string& text);
    // Makes every value stored so far survive a power cut.
    static void Sync();

    template <XmlRecord T>
    static T GetPrefs(const std::string& key) {
        const std::optional<std::string> text = Store().get(key);
        if (!text) return T{};
        T record = XmlReader::Read<T>(*text, Source(key));
        RememberKey(key);
        return record;
    }

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Removes every key in Keys() from the store; the list itself stays as it is.
    static void DeleteSavedKeys();
    // Removes every key of the store.
    static void DeleteAllKey();
    static const std::vector<std::string>& Keys();

    // Replaces record with the stored one and answers true. Answers false, leaving record as it
    // was, when the key is missing (silently), the store cannot be read (one warning), or the value
    // cannot be used: it cannot be parsed or holds values the game could not have written (one
    // warning naming the key and what is wrong; the bad text is kept under key + ".bad" and key is
    // removed, so the next save starts clean).
    template <XmlRecord T>
    static bool TryLoadPrefs(const std::string& key, T& record) {
        return TryLoadPrefs(key, record, [](const T&) { return std::string(); });
    }
    // The same, with the owner's own check of what its settings allow (a cycle's length, a
    // table's entries): check answers "" for a record it can use, else what is wrong with it,
    // and a record it refuses is set aside like one that cannot be parsed.
    template <XmlRecord T, class Check>
    static bool TryLoadPrefs(const std::string& key, T& record, const Check& check) {
        std::optional<std::string> text;
        try {
            text = Store().get(key);
        } catch (const eng::IoError& e) {
            ReportUnreadable(e.what());
            return false;
        }
        if (!text) return false;
        try {
            T read = XmlReader::Read<T>(*text, Source(key));
            if (const std::string problem = check(read); !problem.empty()) {
                throw XmlParseError(Source(key) + ": " + std::string(T::kXmlName) + ": " + problem);
            }
            record = std::move(read);
        } catch (const XmlParseError& e) {
            SetAside(key, *text, e.what());
            return false;
        }
        RememberKey(key);
        return true;
    }

    // Stores record and answers true; on failure logs one error line and answers false (the
    // previous value stays).
    template <XmlRecord T>
    static bool TrySavePrefs(const std::string& key, const T& record) {
        try {
            SetPrefs(key, record);
            return true;
        } catch (const std::exception& e) {
            ReportSaveFailure(key, e.what());
            return false;
        }
    }

  private:
    // The services' store; when none is installed, a memory store is put there (with a warning)
    // so the run goes on.
    static eng::Preferences& Store();
    static std::string Source(const std::string& key);
    static void RememberKey(const std::string& key);
    static void ReportUnreadable(const char* problem);
    static void SetAside(const std::string& key, const std::string& text, const char* problem);
    static void ReportSaveFailure(const std::string& key, const char* problem);
};

}  // namespace ringside
