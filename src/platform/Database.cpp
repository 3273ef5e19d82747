/*
 * Stores string keys with integer or text values in one table of an SQLite file. Read opens the
 * file read-only, checks it and copies the table into a map, while Serialize builds the same table
 * in memory and returns the bytes of its file image. A Database made from a path does not create
 * the table, so the file has to come from such an image. Write then applies a set of changes as
 * one transaction on the open connection.
 */
#include "platform/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <climits>

namespace platform {
namespace {

// Returns the three results that are no failure, so that NextRow can tell a row from the end.
int Checked(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // The statements are fixed, so one that SQLite cannot make sense of means that the table is gone.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw Database::Damaged(sqlite3_errstr(result));
    }
    throw std::runtime_error(sqlite3_errstr(result));
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) {
        // On failure SQLite leaves the handle null, so a throw from here, which skips the
        // destructor, leaks nothing.
        Checked(sqlite3_prepare_v2(connection, sql, -1, &m_handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(m_handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool NextRow() { return Checked(sqlite3_step(m_handle)) == SQLITE_ROW; }

    template <class... Values>
    void Run(const Values&... values) {
        // SQLite counts parameters from 1, and the fold binds from left to right: in Run(key,
        // value) the key is 1 and the value 2.
        int index = 0;
        (Bind(++index, values), ...);
        NextRow();
        // SQLite refuses to bind to a statement that has been stepped and not reset, so the next
        // Run depends on this.
        sqlite3_reset(m_handle);
    }

    std::string Text(int column) const {
        // The pointer is fetched before the length, because the fetch may convert the value and so
        // change its length.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_handle, column));
        return {bytes, bytes + sqlite3_column_bytes(m_handle, column)};
    }

    StoredValue Value(int column) const {
        if (sqlite3_column_type(m_handle, column) != SQLITE_INTEGER) return Text(column);
        // SQLite integers have 64 bits: a stored 3000000000 comes back as 2147483647 instead of
        // wrapping round.
        return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(m_handle, column), INT_MIN, INT_MAX));
    }

private:
    void Bind(int index, int value) { Checked(sqlite3_bind_int(m_handle, index, value)); }
    void Bind(int index, const std::string& text) {
        // SQLITE_STATIC makes no copy, so the text must live until the step, which Run takes
        // before it returns.
        Checked(sqlite3_bind_text64(m_handle, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    sqlite3_stmt* m_handle = nullptr;
};

// Escapes all but letters and digits, so that a "?" or "%" in a path is not taken for URI syntax:
// "/my save" becomes "file:%2Fmy%20save".
std::string Uri(const std::filesystem::path& file, std::string_view options) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        uri += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return fmt::format("{}?{}", uri, options);
}

}  // namespace

Database::Database(const std::string& uri, int flags) : m_connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
    // Even a failed open can hand back a connection that needs closing, so it is owned before the
    // result is checked.
    m_connection.reset(connection);
    Checked(result);
    // Spares SQLite its shared-memory file, which a full or read-only disk could not give it.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
}

Database::Database(const std::filesystem::path& file) : Database(Uri(file, "mode=rw"), SQLITE_OPEN_READWRITE) {
    Execute("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
}

void Database::Execute(const char* sql) {
    Checked(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr));
}

StoredValues Database::Read(const std::filesystem::path& file) {
    // "immutable" makes no journal but overlooks one that is there; "unix-none" reads it without taking a write lock.
    std::error_code error;
    const bool hasJournal = std::filesystem::exists(JournalOf(file), error);
    const Database database(Uri(file, hasJournal ? "vfs=unix-none" : "immutable=1"), SQLITE_OPEN_READONLY);
    // Closing the last connection would otherwise fold the journal into the file and delete it.
    sqlite3_db_config(database.m_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    Statement check(database.m_connection.get(), "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") throw Damaged("it fails its integrity check");

    StoredValues values;
    Statement rows(database.m_connection.get(), "SELECT key, value FROM preferences");
    while (rows.NextRow()) values.emplace(rows.Text(0), rows.Value(1));
    return values;
}

std::string Database::Serialize(const StoredValues& values) {
    Database database(":memory:", SQLITE_OPEN_READWRITE);
    // The value column has no declared type, so SQLite keeps what was bound: the text "12" stays
    // text, and Value can tell it from the integer 12.
    database.Execute("CREATE TABLE preferences (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID");
    database.Write({values.begin(), values.end()});
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
        sqlite3_serialize(database.m_connection.get(), "main", &size, 0), sqlite3_free);
    if (!bytes) throw std::bad_alloc();
    return {bytes.get(), bytes.get() + size};
}

void Database::Write(const StoredChanges& changes) {
    Statement put(m_connection.get(), "REPLACE INTO preferences VALUES (?, ?)");
    Statement erase(m_connection.get(), "DELETE FROM preferences WHERE key = ?");
    // A throw after this leaves the transaction open, and closing the connection is what rolls it
    // back.
    Execute("BEGIN");
    for (const auto& change : changes) {
        if (change.second) {
            std::visit([&](const auto& value) { put.Run(change.first, value); }, *change.second);
        } else {
            erase.Run(change.first);
        }
    }
    Execute("COMMIT");
}

}  // namespace platform
