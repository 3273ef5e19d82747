/*
 * Appends records to a size-limited log, reopening the file for each call, so no handle or size is
 * held in between.
 */
#include "platform/services/JsonLines.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace platform {

bool JsonLines::IsWritable() const {
    return std::ofstream(m_file, std::ios::app).good();
}

void JsonLines::Append(const nlohmann::json& record) const {
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    if (line.size() > m_limitBytes) return;

    // A missing file sets the error, which skips the rename, and the append then creates it.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_file, error);
    if (!error && size + line.size() > m_limitBytes) {
        std::filesystem::rename(m_file, m_file.string() + ".old", error);
        if (error) return;
    }
    std::ofstream(m_file, std::ios::app) << line;
}

}  // namespace platform
