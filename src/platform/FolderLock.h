#pragma once

#include <filesystem>

namespace platform {

/// Keeps other copies of the game out of a folder. The system lets go of it however the process ends.
class FolderLock {
public:
    /// Makes the folder when needed. Throws when that fails, or when somebody else holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_descriptor = -1;
};

}  // namespace platform
