#pragma once
// Preferences in an SQLite database: one table, key TEXT PRIMARY KEY -> value TEXT.
//
// Keys and values only ever travel as bound parameters, so no key or value can change what a
// statement does. Each set/remove is its own committed transaction: once the call returns, the
// value survives a crash of the game.
//
// Journal: write-ahead log with synchronous=NORMAL. Some preferences are saved every second (the
// wheel's cool-down) from the frame's thread, so a commit must cost tens of microseconds, not the
// milliseconds of waiting for the disk that a synchronous rollback-journal commit takes. A commit
// in the log survives a crash or kill of the game; only a power cut can take back the last few,
// and sync() makes everything set so far last through that too (a reward's claim is synced
// before its save journal goes). While the store is open it has -wal and -shm companions; the
// last close folds them back, so a closed store is one file again. The statements are prepared
// once and kept and values are bound without a copy; the cursors and records SQLite makes for
// each run come from a pool of small blocks put under SQLite at the first open, so a steady save
// allocates nothing (SQLite's periodic checkpoint of the log still does, about once in 500).
#include <memory>
#include <string>

#include "engine/platform/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqlitePreferences : public Preferences {
  public:
    // Opens the database at path, creating the file and the table if needed. Throws IoError naming
    // the path and SQLite's reason when it cannot be opened or is not a database.
    explicit SqlitePreferences(const std::string& path);
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    // The store a game run uses. A file at path that is not a database (or is damaged) is moved
    // aside (never deleted) and a new database made in its place. When no database can be opened
    // at all, one error line is logged and a MemoryPreferences is returned, so the run goes on and
    // only its preference changes are lost.
    static std::unique_ptr<Preferences> openOrMemory(const std::string& path);
    // For a data folder the game cannot write to: a memory store holding what the database at
    // path holds (read without touching the file or its folder), empty when there is none or
    // it cannot be read (one warning).
    static std::unique_ptr<Preferences> memoryCopyOf(const std::string& path);

    bool has(const std::string& key) const override;
    std::optional<std::string> get(const std::string& key) const override;
    // These three throw IoError when the database refuses the write (disk full, read-only).
    void set(const std::string& key, const std::string& value) override;
    void remove(const std::string& key) override;
    void removeAll() override;

    void sync() override;

    const std::string& path() const { return path_; }

    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    using DbPtr = std::unique_ptr<sqlite3, DbCloser>;

    struct StatementCloser {
        void operator()(sqlite3_stmt* statement) const;
    };
    using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementCloser>;

  private:
    SqlitePreferences(std::string path, DbPtr db);
    // The statement of sql, prepared on first use and kept (reset and unbound for this use).
    sqlite3_stmt* prepared(StatementPtr& slot, const char* sql) const;

    std::string path_;
    DbPtr db_;  // declared before the statements: they are finalized first
    mutable StatementPtr has_, get_, set_, remove_, removeAll_;
};

}  // namespace eng
