/*
 * Reads arbitrary bytes as a saved game and, when they are accepted, writes the entries and
 * compares them with a second reading.
 */
#include "core/prefs/SaveBlob.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

std::vector<tibba::GameSaveEntry> Read(std::string_view bytes) {
    tibba::SaveBlob::Reader reader(bytes, [](std::string_view) {});
    std::vector<tibba::GameSaveEntry> entries;
    // A missing count is taken as zero, so such input yields no entries.
    for (int left = reader.ReadCount().value_or(0); left > 0; --left) entries.push_back(reader.ReadEntry());
    return entries;
}

}  // namespace

/// A cloud saved game is either refused, or survives being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::vector<tibba::GameSaveEntry> entries;
    try {
        entries = Read({reinterpret_cast<const char*>(bytes), size});
    } catch (const std::runtime_error&) {
        return 0;
    }
    // This reading is outside the try block: an exception here ends the run as a failure, since
    // whatever Write produces must be readable.
    if (Read(tibba::SaveBlob::Write(entries)) != entries) std::abort();
    return 0;
}
