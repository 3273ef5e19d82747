#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace platform {

using StoredValue = std::variant<int, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;
/// A key with no value is deleted.
using StoredChanges = std::map<std::string, std::optional<StoredValue>, std::less<>>;

/// One SQLite file of keys and values. The caller sees to it that no other process uses the file.
/// Every operation throws Damaged for a file that makes no sense, and std::runtime_error for any other failure.
class Database {
public:
    struct Damaged : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// Checks and reads the file without changing it, so this works on a full or read-only disk too.
    static StoredValues Read(const std::filesystem::path& file);
    /// The bytes of a file that holds these values.
    static std::string Serialize(const StoredValues& values);
    /// Where SQLite keeps the file's latest transactions.
    static std::filesystem::path JournalOf(const std::filesystem::path& file) { return file.string() + "-wal"; }

    /// Opens an existing file for writing.
    explicit Database(const std::filesystem::path& file);
    /// One transaction, which does not wait for the disk. Drop the database after a failure.
    void Write(const StoredChanges& changes);

private:
    Database(const std::string& uri, int flags);
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

}  // namespace platform
