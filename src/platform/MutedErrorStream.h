#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace platform {

/// Keeps the terminal quiet while it lives: sound and video libraries complain there of every driver that they try.
class MutedErrorStream {
public:
    MutedErrorStream() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedErrorStream() {
        dup2(m_original, STDERR_FILENO);
        close(m_original);
    }
    MutedErrorStream(const MutedErrorStream&) = delete;
    MutedErrorStream& operator=(const MutedErrorStream&) = delete;

private:
    int m_original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace platform
