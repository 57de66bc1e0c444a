/*
 * Stores the game's records as XML files and lets several record writes land as one commit. A
 * write passes from WriteRecordText, or from JoinCommit for a preference, either straight to its
 * file or through Commit, which writes a journal first and then hands the entries to WriteOut.
 * Held collects what an open batch defers, Outstanding keeps a commit that did not finish, and
 * LeftAlone names files that must not be overwritten. This state is static and unlocked, so all
 * saving has to happen on one thread. RecoverSaves must run before any record is loaded, because
 * it may replace record files from a leftover journal.
 */
#include "game/storage/XmlPath.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/platform/Host.h"
#include "engine/platform/Log.h"
#include "engine/platform/Services.h"
#include "game/storage/PlatformPath.h"
#include "game/storage/XmlPrefs.h"

namespace ringside {
namespace {

// This key is not in RecordKeys, so a journal cannot name itself as one of its records, and
// RemoveStaleTemporaries has to add it by hand.
constexpr const char* kJournalKey = "save_journal";

// "123-45": what writeTextAtomic puts after ".tmp-" (process id, counter).
bool IsPidAndCount(std::string_view rest) {
    // The split is at the first dash: "123-45" gives "123" and "45". "-45" and "123-" are refused
    // for an empty half, and "1-2-3" because its second half still holds a dash.
    const auto dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return false;
    const auto digits = [](std::string_view t) {
        return t.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return digits(rest.substr(0, dash)) && digits(rest.substr(dash + 1));
}

std::string KeyList(const XmlPath::Entries& all) {
    std::string keys;
    for (const auto& entry : all) keys += (keys.empty() ? "'" : ", '") + entry.first + "'";
    return keys;
}

// Keeps one entry per key. A later text replaces the earlier one in its place, so the write order
// stays that of each key's first appearance.
void Put(XmlPath::Entries& entries, const std::string& key, std::string text) {
    for (auto& entry : entries) {
        if (entry.first == key) {
            entry.second = std::move(text);
            return;
        }
    }
    entries.emplace_back(key, std::move(text));
}

}  // namespace

// The strings are the element names in the journal file. After a rename, the reader would skip the
// old element in a journal left by an earlier run and the field would stay empty.
void SavedRecord::Describe(XmlFields<SavedRecord>& f) {
    f.Add("key", &SavedRecord::key);
    f.Add("text", &SavedRecord::text);
}

void SaveJournal::Describe(XmlFields<SaveJournal>& f) {
    f.Add("folder", &SaveJournal::folder);
    f.Add("records", &SaveJournal::records);
}

// Answers the first problem found, or an empty string for a usable journal. Keys are held to the
// two lists because WriteEntry turns any key that is not a preference into a file name.
std::string SaveJournal::Problem(const SaveJournal& journal) {
    const auto& keys = XmlPath::RecordKeys();
    const auto& prefs = XmlPath::PreferenceKeys();
    for (const auto& record : journal.records) {
        if (std::find(keys.begin(), keys.end(), record.key) == keys.end() &&
            std::find(prefs.begin(), prefs.end(), record.key) == prefs.end())
            return "'" + record.key + "' is no record of the game";
        if (record.text.empty()) return "the record '" + record.key + "' is empty";
    }
    return journal.records.empty() ? "it holds no record" : "";
}

const std::vector<std::string>& XmlPath::RecordKeys() {
    // Each string is part of a file name on disk, so changing a spelling would leave the existing
    // save unread. SaveJournal::Problem and RemoveStaleTemporaries also work from this list, so a
    // new record file must be added here.
    static const std::vector<std::string> keys = {"player_data",   "league_data", "leaguage_data",
                                                  "currency_data", "store_data",  "tutorial_data",
                                                  "audio_data"};
    return keys;
}

const std::vector<std::string>& XmlPath::PreferenceKeys() {
    static const std::vector<std::string> keys = {"checkin_data", "fortune_data", "quest_data"};
    return keys;
}

bool XmlPath::IsPreferenceKey(const std::string& key) {
    const auto& keys = PreferenceKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Gives one spelling per folder, so that a journal compares equal however the root was written:
// "/data/files/" and "/data/files" both end as "/data/files". A lone "/" is kept. If the path
// cannot be resolved, the root is used as reported.
std::string XmlPath::FolderId() {
    const std::string root = PlatformPath::GetPath(PlatformPath::GetPlatform()).value_or("");
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::weakly_canonical(root, ec);
    std::string id = ec ? root : absolute.string();
    while (id.size() > 1 && id.back() == '/') id.pop_back();
    return id;
}

std::string XmlPath::JournalFile() {
    return PlatformFile(kJournalKey);
}

bool& XmlPath::SavesOffFlag() {
    static bool off = false;
    return off;
}

void XmlPath::TurnSavesOff() {
    SavesOffFlag() = true;
}

bool XmlPath::SavesOff() {
    return SavesOffFlag();
}

int& XmlPath::BatchDepth() {
    static int depth = 0;
    return depth;
}

XmlPath::Entries& XmlPath::Held() {
    static Entries held;
    return held;
}

XmlPath::Entries& XmlPath::Outstanding() {
    static Entries owed;
    return owed;
}

// Keys are added by SetAside and not removed again, so a record left alone stays unsaved until the
// program ends.
std::set<std::string>& XmlPath::LeftAlone() {
    static std::set<std::string> keys;
    return keys;
}

std::string XmlPath::PlatformFile(const std::string& key) {
    return PlatformPath::GetPath(PlatformPath::GetPlatform()).value_or("") + key + ".xml";
}

std::string XmlPath::DataFile(const std::string& path) {
    return eng::services().paths.installDataDir + path + ".xml";
}

bool XmlPath::ExistsByPlatform(const std::string& key) {
    // Anything in the record's place counts, so that a folder or an unreadable entry there is
    // reported and moved aside by the load instead of being taken for a first run.
    struct stat st {};
    // lstat does not follow links, so even a symbolic link whose target is gone counts as present.
    return ::lstat(PlatformFile(key).c_str(), &st) == 0;
}

std::string XmlPath::FileSource(const std::string& file) {
    return "save file '" + file + "'";
}

std::optional<XmlPath::Resource> XmlPath::FindResource(const std::string& path) {
    const std::string base = eng::services().paths.assetDir + "/" + path;
    for (const char* extension : {"", ".xml", ".txt"}) {
        const std::string file = base + extension;
        if (!eng::FileSystem::exists(file)) continue;
        // A file that yields no text, for instance because it vanished after the check, lets the
        // search go on to the next extension.
        if (auto text = eng::FileSystem::readText(file)) return Resource{file, std::move(*text)};
    }
    return std::nullopt;
}

void XmlPath::SetAside(const std::string& key, const char* problem) {
    const std::string file = PlatformFile(key);
    std::string line = problem;
    try {
        line += "; moved it to '" + eng::FileSystem::moveAside(file) + "'";
    } catch (const eng::IoError& e) {
        // Never write over what could not be read: it may be the only copy of the progress.
        LeftAlone().insert(key);
        line += std::string("; could not move it aside (") + e.what() +
                "), so it is left as it is and this run's changes to it are not saved";
    }
    eng::logWarning(line + "; keeping the default record");
}

bool XmlPath::IsLeftAlone(const std::string& key) {
    return LeftAlone().count(key) > 0;
}

void XmlPath::ReportSaveFailure(const std::string& key, const char* problem) {
    eng::logError("could not save '" + key + "': " + problem + "; the previous file is kept");
}

// --- one commit for several records ------------------------------------------------------------

void XmlPath::WriteRecordText(const std::string& key, std::string text) {
    // Returning without an error makes TrySaveByPlatform answer true, so owners carry on as if the
    // record had been saved.
    if (SavesOff()) return;
    if (BatchDepth() > 0) {
        Put(Held(), key, std::move(text));
        return;
    }
    // With no batch open and nothing owed, one atomic file write is a complete commit and needs no
    // journal. Its failure is thrown to the caller, unlike that of a held or joined write.
    if (Outstanding().empty()) {
        eng::FileSystem::writeTextAtomic(PlatformFile(key), text);
        eng::host::savesCommitted();
        return;
    }
    // An earlier unit is still owed: this write joins it (Commit logs a failure itself).
    Entries one;
    Put(one, key, std::move(text));
    Commit(std::move(one));
}

// True means the commit machinery has taken the text over, not that it is on disk: the result of
// Commit is not passed on, and a failure there is only logged.
bool XmlPath::JoinCommit(const std::string& key, const std::string& text) {
    if (!IsPreferenceKey(key)) return false;
    if (BatchDepth() > 0) {
        Put(Held(), key, text);
        return true;
    }
    if (Outstanding().empty()) return false;
    Entries one;
    Put(one, key, text);
    Commit(std::move(one));
    return true;
}

void XmlPath::WriteEntry(const std::string& key, const std::string& text) {
    if (IsPreferenceKey(key)) {
        XmlPrefs::StoreText(key, text);
        eng::FileSystem::writeStepDone();
    } else {
        eng::FileSystem::writeTextAtomic(PlatformFile(key), text);
    }
}

void XmlPath::BeginBatch() {
    ++BatchDepth();
}

void XmlPath::EndBatch() {
    // Only the outermost batch commits: with two nested batches the depth goes from 2 to 1 here
    // and the inner one returns, leaving its writes in Held.
    if (--BatchDepth() > 0) return;
    Entries held = std::move(Held());
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before the next
    // batch uses it.
    Held().clear();
    if (!held.empty()) Commit(std::move(held));
}

bool XmlPath::Commit(Entries entries) {
    if (SavesOff()) return true;
    // Whatever is still owed from an earlier commit goes along, newest text of each record first.
    Entries all = std::move(Outstanding());
    Outstanding().clear();
    // New texts go on top of the owed ones. If player_data A and currency_data B are owed and
    // currency_data C arrives, the unit becomes player_data A and currency_data C.
    for (auto& [key, text] : entries) Put(all, key, std::move(text));
    std::erase_if(all, [](const auto& entry) { return IsLeftAlone(entry.first); });
    if (all.empty()) return true;
    // A single entry can skip the journal only when none is on disk. A journal still there may
    // hold an older text of this record, which the next start would write back over the new one.
    if (all.size() == 1 && !eng::FileSystem::exists(JournalFile())) {
        try {
            WriteEntry(all.front().first, all.front().second);
            eng::host::savesCommitted();
            return true;
        } catch (const std::exception& e) {
            ReportSaveFailure(all.front().first, e.what());
            return false;
        }
    }
    SaveJournal journal;
    journal.folder = FolderId();
    // The texts are copied, not moved, because WriteOut still needs them and a failed journal
    // write keeps them in Outstanding.
    for (const auto& [key, text] : all) journal.records.push_back({key, text});
    try {
        eng::FileSystem::writeTextAtomic(JournalFile(),
                                         XmlWriter::Write(journal, XmlEncoding::Utf8));
    } catch (const std::exception& e) {
        // Nothing of the unit reached the disk; it stays owed and goes with the next save.
        eng::logError(std::string("could not save ") + KeyList(all) + " as one unit: " + e.what() +
                      "; the previous files are kept");
        Outstanding() = std::move(all);
        return false;
    }
    return WriteOut(std::move(all));
}

// Expects the journal on disk to hold these same entries already. One failed entry does not stop
// the others, but it keeps the journal in place and the whole unit owed.
bool XmlPath::WriteOut(Entries all) {
    bool written = true;
    for (const auto& [key, text] : all) {
        try {
            WriteEntry(key, text);
        } catch (const std::exception& e) {
            ReportSaveFailure(
                key,
                (std::string(e.what()) + "; the save journal keeps it for the next start").c_str());
            written = false;
        }
    }
    // The preferences a commit carried must be as lasting as its files before the journal,
    // which could write them again, goes.
    if (written && std::any_of(all.begin(), all.end(),
                               [](const auto& entry) { return IsPreferenceKey(entry.first); })) {
        try {
            XmlPrefs::Sync();
        } catch (const std::exception& e) {
            ReportSaveFailure(KeyList(all), e.what());
            written = false;
        }
    }
    // A journal that is already gone is the wanted result, so ENOENT counts as success.
    if (written && ::unlink(JournalFile().c_str()) != 0 && errno != ENOENT) {
        eng::logError("could not remove the save journal '" + JournalFile() +
                      "': " + std::strerror(errno));
        written = false;
    }
    // This also applies when every record was written and only the removal failed. The remaining
    // journal would otherwise bring these texts back at the next start, over anything saved later,
    // so later saves must go through it and renew it.
    if (!written) Outstanding() = std::move(all);
    // The journal, and whatever of the unit followed it, reached the folder either way.
    eng::host::savesCommitted();
    return written;
}

void XmlPath::RecoverSaves(const RecordCheck& check) {
    if (SavesOff()) return;  // nothing can be finished or removed; the records load as they are
    RemoveStaleTemporaries();
    const std::string file = JournalFile();
    std::optional<std::string> text;
    std::string unreadable;
    try {
        text = eng::FileSystem::readText(file);
    } catch (const eng::IoError& e) {
        // An empty text, unlike no text, gets past the missing-journal return below, so the read
        // error is thrown and handled with the other bad journals.
        text = std::string();  // handled as a bad journal below
        unreadable = e.what();
    }
    if (!text) return;
    SaveJournal journal;
    try {
        if (!unreadable.empty()) throw XmlParseError(unreadable);
        // The limit is 8 x 1,048,576 = 8,388,608 bytes for the whole journal, tested before any
        // parsing.
        if (text->size() > kMaxRecordBytes * 8)
            throw XmlParseError(FileSource(file) + ": too large");
        journal = XmlReader::Read<SaveJournal>(*text, FileSource(file));
        if (!journal.folder) throw XmlParseError(FileSource(file) + ": it names no data folder");
        if (*journal.folder != FolderId()) {
            throw XmlParseError(FileSource(file) + ": it is the journal of another data folder ('" +
                                *journal.folder + "')");
        }
        // Each text must be one its owner would load; a journal with any other is not written.
        for (const auto& record : journal.records) {
            // Size is tested first, so check is not called on an oversized text. Without a check
            // function, any text within the limit passes.
            const std::string problem =
                record.text.size() > kMaxRecordBytes
                    ? "larger than any record the game writes"
                    : (check ? check(record.key, record.text) : std::string());
            if (!problem.empty()) {
                throw XmlParseError(FileSource(file) + ": its record '" + record.key +
                                    "' cannot be used: " + problem);
            }
        }
    } catch (const XmlParseError& e) {
        std::string line = e.what();
        try {
            line += "; moved it to '" + eng::FileSystem::moveAside(file) + "'";
        } catch (const eng::IoError& moveError) {
            line += std::string("; could not move it aside: ") + moveError.what();
        }
        eng::logWarning(line + "; the records stay as they are");
        return;
    }
    Entries all;
    for (auto& record : journal.records) Put(all, record.key, std::move(record.text));
    eng::logInfo("finishing the save of " + KeyList(all) + " that the last run left unfinished");
    // If an entry fails again, WriteOut leaves the unit in Outstanding, and this run's later saves
    // carry it along.
    WriteOut(std::move(all));
}

void XmlPath::RemoveStaleTemporaries() {
    // The lock on the data folder is held, so no other run is writing: every temporary file of
    // ours there is left over from a run that was killed.
    const std::string root = PlatformFile("");  // root + ".xml"
    const std::string folder = eng::FileSystem::parentDir(root);
    // Takes the part of the root after its last slash, since that part begins every record's file
    // name. For the root "/data/files" the string is "/data/files.xml", 15 characters with the
    // last slash at 5, so the prefix is substr(6, 5) = "files". A root ending in a slash gives an
    // empty prefix.
    const std::string prefix =
        root.substr(root.find_last_of('/') + 1, root.size() - 4 - root.find_last_of('/') - 1);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    int removed = 0;
    std::vector<std::string> keys = RecordKeys();
    keys.push_back(kJournalKey);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        for (const std::string& key : keys) {
            const std::string stem = prefix + key + ".xml.tmp-";
            // The whole name must match, down to the two numbers at its end, because this folder
            // can also hold files that are not the game's. With the prefix "files",
            // "filesplayer_data.xml.tmp-123-45" is removed and "filesplayer_data.xml" stays.
            if (name.size() > stem.size() && name.substr(0, stem.size()) == stem &&
                IsPidAndCount(name.substr(stem.size()))) {
                if (::unlink((folder + "/" + std::string(name)).c_str()) == 0) ++removed;
                break;
            }
        }
    }
    ::closedir(dir);
    if (removed > 0) {
        eng::logInfo("removed " + std::to_string(removed) +
                     " temporary save file(s) left by an earlier run");
    }
}

}  // namespace ringside
