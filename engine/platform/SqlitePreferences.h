#pragma once
// Preferences in an SQLite database: one table, key TEXT PRIMARY KEY -> value TEXT.
//
// Keys and values only ever travel as bound parameters, so no key or value can change what a
// statement does. Each set/remove is its own committed transaction: once the call returns, the
// value survives a crash of the game (and, with synchronous=FULL, a power cut).
//
// Journal: SQLite's default rollback journal, not WAL. Preference writes are rare (a few per button
// press), so WAL's cheaper commits buy nothing, while the rollback journal keeps the whole store in
// one file with no -wal/-shm companions: a copied or backed-up data folder is always complete, and
// no shared-memory mapping is needed on file systems that handle it badly.
#include <memory>
#include <string>

#include "engine/platform/Preferences.h"

struct sqlite3;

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

    bool has(const std::string& key) const override;
    std::optional<std::string> get(const std::string& key) const override;
    // These three throw IoError when the database refuses the write (disk full, read-only).
    void set(const std::string& key, const std::string& value) override;
    void remove(const std::string& key) override;
    void removeAll() override;

    const std::string& path() const { return path_; }

    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    using DbPtr = std::unique_ptr<sqlite3, DbCloser>;

  private:
    SqlitePreferences(std::string path, DbPtr db);

    std::string path_;
    DbPtr db_;
};

}  // namespace eng
