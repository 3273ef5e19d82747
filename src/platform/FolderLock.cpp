/*
 * Holds an flock on a folder from construction to destruction, through a descriptor kept open for
 * that long.
 */
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace platform {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The folder itself is locked, since a read-only one has no room for a lock file.
    m_descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0) {
        // When making the folder failed, that error explains more than the failed open that
        // follows from it.
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), reason));
    }
    // LOCK_NB reports a held lock at once instead of waiting for it.
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws.
        close(m_descriptor);
        throw std::runtime_error(
            fmt::format("another copy of the game is already running on the data folder {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(m_descriptor);
}

}  // namespace platform
