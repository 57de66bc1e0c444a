#include "engine/platform/SqlitePreferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Host.h"
#include "engine/platform/IoError.h"
#include "engine/platform/Log.h"
#include "engine/platform/MemoryPreferences.h"

namespace eng {
namespace {

// SQLite's small blocks, kept for reuse. Each run of a statement allocates its cursors and the
// records it builds and frees them when it finishes; Debian's SQLite is built without lookaside,
// so without this every save would make those calls to malloc. Blocks up to kLargest bytes come
// back here when freed and the next request of their size takes them; larger ones go straight
// to SQLite's own allocator. Nothing is given back to the C library, so the pool holds at most
// the most small blocks SQLite ever had live at once.
class SmallBlocks {
  public:
    // Puts the pool under SQLite before its first use in the process. False when SQLite was
    // already started (by other code), which then keeps its own allocator, and under the
    // sanitizers, which are to see each of SQLite's blocks freed.
    static bool install() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        return false;
#else
        static const bool installed = [] {
            if (sqlite3_config(SQLITE_CONFIG_GETMALLOC, &base_) != SQLITE_OK) return false;
            sqlite3_mem_methods methods{&allocate, &release, &resize, &size,
                                        &roundUp,  &start,   &stop,   nullptr};
            return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
        }();
        return installed;
#endif
    }

  private:
    static constexpr int kStep = 64;
    static constexpr int kClasses = 8;
    static constexpr int kLargest = kStep * kClasses;
    // Before each block: the size asked for, and its class + 1 (0: not pooled). Two words keep
    // the block as aligned as SQLite's allocator leaves it.
    struct Header {
        std::size_t size;
        std::size_t pooled;
    };
    struct FreeBlock {
        FreeBlock* next;
    };

    static Header* header(void* block) {
        return static_cast<Header*>(block) - 1;
    }

    static void* allocate(int bytes) {
        if (bytes <= 0) bytes = 1;
        const int cls = (bytes - 1) / kStep;
        if (bytes <= kLargest) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (FreeBlock* free = free_[cls]) {
                free_[cls] = free->next;
                auto* h = reinterpret_cast<Header*>(free);
                h->size = static_cast<std::size_t>(bytes);
                return h + 1;
            }
        }
        const int capacity = cls < kClasses ? (cls + 1) * kStep : bytes;
        auto* h = static_cast<Header*>(base_.xMalloc(capacity + static_cast<int>(sizeof(Header))));
        if (h == nullptr) return nullptr;
        h->size = static_cast<std::size_t>(bytes);
        h->pooled = cls < kClasses ? static_cast<std::size_t>(cls + 1) : 0;
        return h + 1;
    }

    static void release(void* block) {
        if (block == nullptr) return;
        Header* h = header(block);
        if (h->pooled == 0) {
            base_.xFree(h);
            return;
        }
        auto* free = reinterpret_cast<FreeBlock*>(h);
        std::lock_guard<std::mutex> lock(mutex_);
        free->next = free_[h->pooled - 1];
        free_[h->pooled - 1] = free;
    }

    static void* resize(void* block, int bytes) {
        if (block == nullptr) return allocate(bytes);
        Header* h = header(block);
        if (h->pooled != 0 && bytes > 0 && bytes <= static_cast<int>(h->pooled) * kStep) {
            h->size = static_cast<std::size_t>(bytes);
            return block;
        }
        void* moved = allocate(bytes);
        if (moved == nullptr) return nullptr;
        std::memcpy(moved, block, std::min(h->size, static_cast<std::size_t>(bytes)));
        release(block);
        return moved;
    }

    static int size(void* block) {
        return block != nullptr ? static_cast<int>(header(block)->size) : 0;
    }
    static int roundUp(int bytes) {
        return bytes;
    }
    static int start(void*) {
        return base_.xInit(base_.pAppData);
    }
    static void stop(void*) {
        base_.xShutdown(base_.pAppData);
    }

    static inline sqlite3_mem_methods base_{};
    static inline std::mutex mutex_;
    static inline FreeBlock* free_[kClasses]{};
};

// How long a statement waits for another connection's lock before failing, milliseconds.
constexpr int kBusyTimeoutMs = 2000;

std::string failure(const std::string& path, const char* what, sqlite3* db) {
    return "preferences database '" + path + "': " + what + ": " +
           (db != nullptr ? sqlite3_errmsg(db) : "out of memory");
}

// One use of a kept statement: binds its parameters without copying them and resets it on
// every path out of the call, so it holds no value after.
class Use {
  public:
    Use(sqlite3* db, const std::string& path, sqlite3_stmt* stmt)
        : db_(db), path_(path), stmt_(stmt) {}
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    ~Use() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

    // text must outlive the use.
    void bind(int index, const std::string& text) {
        if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                              SQLITE_STATIC) != SQLITE_OK) {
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
    sqlite3_stmt* stmt_;
};

// Opens and prepares the database; on failure returns SQLite's primary result code and the
// message, with out left empty.
int openDatabase(const std::string& path, SqlitePreferences::DbPtr& out, std::string& message) {
    SmallBlocks::install();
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
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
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

void SqlitePreferences::StatementCloser::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

sqlite3_stmt* SqlitePreferences::prepared(StatementPtr& slot, const char* sql) const {
    if (!slot) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
            SQLITE_OK) {
            sqlite3_finalize(raw);
            throw IoError(failure(path_, "cannot prepare a statement", db_.get()));
        }
        slot.reset(raw);
    }
    return slot.get();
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
            for (const char* companion : {"-journal", "-wal"})
                if (FileSystem::exists(path + companion)) FileSystem::moveAside(path + companion);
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

std::unique_ptr<Preferences> SqlitePreferences::memoryCopyOf(const std::string& path) {
    auto copy = std::make_unique<MemoryPreferences>();
    if (!FileSystem::exists(path)) return copy;
    // immutable=1: no lock, no journal, no -shm: nothing is made beside the file.
    const std::string uri = "file:" + path + "?immutable=1";
    SmallBlocks::install();
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    DbPtr db(raw);
    sqlite3_stmt* stmt = nullptr;
    if (rc != SQLITE_OK || sqlite3_prepare_v2(raw, "SELECT key, value FROM preferences", -1, &stmt,
                                              nullptr) != SQLITE_OK) {
        logWarning(failure(path, "cannot read", raw) + "; starting from no preferences");
        sqlite3_finalize(stmt);
        return copy;
    }
    StatementPtr rows(stmt);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        if (key && value)
            copy->set(std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0))),
                      std::string(value, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1))));
    }
    if (step != SQLITE_DONE) {
        logWarning(failure(path, "cannot read", raw) + "; starting from no preferences");
        return std::make_unique<MemoryPreferences>();
    }
    return copy;
}

bool SqlitePreferences::has(const std::string& key) const {
    Use st(db_.get(), path_, prepared(has_, "SELECT 1 FROM preferences WHERE key = ?1"));
    st.bind(1, key);
    return st.step("cannot read");
}

std::optional<std::string> SqlitePreferences::get(const std::string& key) const {
    Use st(db_.get(), path_, prepared(get_, "SELECT value FROM preferences WHERE key = ?1"));
    st.bind(1, key);
    if (!st.step("cannot read")) return std::nullopt;
    return st.columnText(0);
}

void SqlitePreferences::set(const std::string& key, const std::string& value) {
    Use st(db_.get(), path_,
           prepared(set_,
                    "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                    "ON CONFLICT (key) DO UPDATE SET value = excluded.value"));
    st.bind(1, key);
    st.bind(2, value);
    st.step("cannot store a value");
    host::savesCommitted();
}

void SqlitePreferences::remove(const std::string& key) {
    Use st(db_.get(), path_, prepared(remove_, "DELETE FROM preferences WHERE key = ?1"));
    st.bind(1, key);
    st.step("cannot remove a value");
    host::savesCommitted();
}

void SqlitePreferences::removeAll() {
    Use st(db_.get(), path_, prepared(removeAll_, "DELETE FROM preferences"));
    st.step("cannot remove all values");
    host::savesCommitted();
}

void SqlitePreferences::sync() {
    // Folds the log into the database file with both synced to the disk.
    if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                  nullptr) != SQLITE_OK) {
        throw IoError(failure(path_, "cannot write the values through to the disk", db_.get()));
    }
}

}  // namespace eng
