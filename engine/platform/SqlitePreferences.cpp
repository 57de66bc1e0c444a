#include "engine/platform/SqlitePreferences.h"

#include <sqlite3.h>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Host.h"
#include "engine/platform/IoError.h"
#include "engine/platform/Log.h"
#include "engine/platform/MemoryPreferences.h"

namespace eng {
namespace {

// How long a statement waits for another connection's lock before failing, milliseconds.
constexpr int kBusyTimeoutMs = 2000;

std::string failure(const std::string& path, const char* what, sqlite3* db) {
    return "preferences database '" + path + "': " + what + ": " +
           (db != nullptr ? sqlite3_errmsg(db) : "out of memory");
}

// One prepared statement, finalized on every path out of the call that uses it.
class Statement {
  public:
    Statement(sqlite3* db, const std::string& path, const char* sql) : db_(db), path_(path) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            throw IoError(failure(path, "cannot prepare a statement", db));
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt_); }

    void bind(int index, const std::string& text) {
        if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK) {
            throw IoError(failure(path_, "cannot bind a value", db_));
        }
    }
    // True while a row is available; false when done. Throws on error.
    bool step(const char* what) {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw IoError(failure(path_, what, db_));
    }
    std::string columnText(int column) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        const int n = sqlite3_column_bytes(stmt_, column);
        return p != nullptr ? std::string(p, static_cast<std::size_t>(n)) : std::string();
    }

  private:
    sqlite3* db_;
    const std::string& path_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Opens and prepares the database; on failure returns SQLite's primary result code and the
// message, with out left empty.
int openDatabase(const std::string& path, SqlitePreferences::DbPtr& out, std::string& message) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqlitePreferences::DbPtr db(raw);
    if (rc != SQLITE_OK) {
        message = failure(path, "cannot open", raw);
        return rc & 0xff;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // The schema statement is the first to touch the file, so a file that is not a database
    // fails here (SQLITE_NOTADB) rather than on the first read.
    const char* setup =
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS preferences ("
        "key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";
    rc = sqlite3_exec(raw, setup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        message = failure(path, "cannot set up the table", raw);
        return rc & 0xff;
    }
    out = std::move(db);
    return SQLITE_OK;
}

}  // namespace

void SqlitePreferences::DbCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

SqlitePreferences::SqlitePreferences(const std::string& path) : path_(path) {
    std::string message;
    if (openDatabase(path, db_, message) != SQLITE_OK) throw IoError(message);
}

SqlitePreferences::SqlitePreferences(std::string path, DbPtr db)
    : path_(std::move(path)), db_(std::move(db)) {}

SqlitePreferences::~SqlitePreferences() = default;

std::unique_ptr<Preferences> SqlitePreferences::openOrMemory(const std::string& path) {
    DbPtr db;
    std::string message;
    int rc = openDatabase(path, db, message);
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) {
        try {
            const std::string aside = FileSystem::moveAside(path);
            // A left-over journal belongs to the damaged file; SQLite would otherwise roll it
            // back into the new database.
            if (FileSystem::exists(path + "-journal")) FileSystem::moveAside(path + "-journal");
            logWarning(message + "; moved it to '" + aside + "' and started a new one");
            rc = openDatabase(path, db, message);
        } catch (const IoError& e) {
            message += std::string("; ") + e.what();
        }
    }
    if (rc != SQLITE_OK) {
        logError(message + "; preferences are kept in memory for this run only");
        return std::make_unique<MemoryPreferences>();
    }
    return std::unique_ptr<Preferences>(new SqlitePreferences(path, std::move(db)));
}

bool SqlitePreferences::has(const std::string& key) const {
    Statement st(db_.get(), path_, "SELECT 1 FROM preferences WHERE key = ?1");
    st.bind(1, key);
    return st.step("cannot read");
}

std::optional<std::string> SqlitePreferences::get(const std::string& key) const {
    Statement st(db_.get(), path_, "SELECT value FROM preferences WHERE key = ?1");
    st.bind(1, key);
    if (!st.step("cannot read")) return std::nullopt;
    return st.columnText(0);
}

void SqlitePreferences::set(const std::string& key, const std::string& value) {
    Statement st(db_.get(), path_,
                 "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                 "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    st.bind(1, key);
    st.bind(2, value);
    st.step("cannot store a value");
    host::savesCommitted();
}

void SqlitePreferences::remove(const std::string& key) {
    Statement st(db_.get(), path_, "DELETE FROM preferences WHERE key = ?1");
    st.bind(1, key);
    st.step("cannot remove a value");
    host::savesCommitted();
}

void SqlitePreferences::removeAll() {
    Statement st(db_.get(), path_, "DELETE FROM preferences");
    st.step("cannot remove all values");
    host::savesCommitted();
}

}  // namespace eng
