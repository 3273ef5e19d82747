#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>

namespace platform {

/// A file of one JSON object a line. When it is full it becomes <name>.old and a new one starts, so the two together
/// stay within twice the limit.
class JsonLines {
public:
    static constexpr std::uintmax_t DEFAULT_LIMIT_BYTES = 256 << 10;

    explicit JsonLines(std::filesystem::path file, std::uintmax_t limitBytes = DEFAULT_LIMIT_BYTES)
        : m_file(std::move(file)), m_limitBytes(limitBytes) {}

    bool IsWritable() const;
    /// A line that cannot be written is lost: these records are never worth stopping the game for.
    void Append(const nlohmann::json& record) const;

private:
    std::filesystem::path m_file;
    std::uintmax_t m_limitBytes;
};

}  // namespace platform
