/*
 * Reads and writes whole files. A write goes to a draft beside the target, which is renamed over
 * it once its bytes are on the disk, so a reader finds either the old content or the new.
 */
#include "platform/Files.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>

namespace platform {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

bool WriteThrough(const std::filesystem::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wbe"));
    if (!file) return false;
    // Writing one item of no bytes would return 0 and look like a failure.
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
    // The sync must precede the rename, or a power cut could leave the final name on missing
    // content.
    return written && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
        bytes.append(chunk.data(), count);
    }
    // A read that breaks off also returns 0, so the loop's end alone does not prove that the file
    // is complete.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path draft = path.string() + ".part";
    if (WriteThrough(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    std::filesystem::remove(draft, error);
    return false;
}

}  // namespace platform
