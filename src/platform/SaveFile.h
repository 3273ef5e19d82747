#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Database.h"
#include "platform/FolderLock.h"

namespace platform {

/// The player's save in a data folder, with a last good copy beside it. Whatever happens to the process or the disk,
/// the folder holds the values of one complete Commit. A damaged file is renamed, never overwritten.
class SaveFile {
public:
    static constexpr const char* FILE_NAME = "save.db";
    static constexpr const char* COPY_NAME = "save-last-good.db";

    /// Reads the save; `warn` hears of any damage. Throws when the folder is in use, or when a file cannot be read that
    /// may well be whole: starting afresh would lose it.
    SaveFile(const std::filesystem::path& folder, std::function<void(const std::string&)> warn);
    /// Brings the last good copy up to date.
    ~SaveFile();

    const StoredValues& Values() const { return m_values; }
    /// All or nothing. Throws on failure, after which it may be called again.
    void Commit(const StoredChanges& changes);

private:
    bool TryRead(const std::filesystem::path& file);
    void SetAsideDamagedFiles();
    void Connect();
    void RefreshCopy();

    FolderLock m_lock;
    std::filesystem::path m_file;
    std::filesystem::path m_copy;
    std::function<void(const std::string&)> m_warn;
    StoredValues m_values;
    std::vector<std::filesystem::path> m_damagedFiles;
    std::optional<Database> m_database;
};

}  // namespace platform
