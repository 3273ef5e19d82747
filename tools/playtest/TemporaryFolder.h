/*
 * Creates a uniquely named folder under the system's temporary directory and deletes the whole
 * tree when the owning object goes out of scope.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace playtest {

/// A fresh, empty folder that is removed again with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "tibba-XXXXXX";
        // mkdtemp writes the chosen name over the six X's in place, so the path can be stored only
        // after it succeeds.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the temporary folder " + pattern);
        m_path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace playtest
