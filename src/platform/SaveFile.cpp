/*
 * Keeps a save's values in memory, backed by a database file and a copy of it. The constructor
 * loads the file or, failing that, the copy. The database is opened at the first Commit, and the
 * values in memory follow once a transaction has succeeded. Damaged files are noted when found and
 * renamed later, before anything is written in their place.
 */
#include "platform/SaveFile.h"

#include <fmt/core.h>

#include "platform/Files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

void SetAside(const fs::path& file) {
    fs::path target;
    // Looks for the first free number: with ".damaged-1" taken, the file becomes ".damaged-2".
    for (int number = 1; target.empty() || fs::exists(target); ++number) {
        target = fmt::format("{}.damaged-{}", file.string(), number);
    }
    // The journal gets the name that SQLite expects beside the renamed file, so the two still
    // belong together.
    if (fs::exists(Database::JournalOf(file))) fs::rename(Database::JournalOf(file), Database::JournalOf(target));
    if (fs::exists(file)) fs::rename(file, target);
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder, std::function<void(const std::string&)> warn)
    : m_lock(folder), m_file(folder / FILE_NAME), m_copy(folder / COPY_NAME), m_warn(std::move(warn)) {
    if (!TryRead(m_file) && TryRead(m_copy)) m_warn(fmt::format("Using the last good save, {}", m_copy.string()));
    RefreshCopy();
}

SaveFile::~SaveFile() {
    m_database.reset();
    RefreshCopy();
}

bool SaveFile::TryRead(const fs::path& file) {
    if (!fs::exists(file)) return false;
    try {
        m_values = Database::Read(file);
        return true;
    } catch (const Database::Damaged& damage) {
        m_warn(fmt::format("The save {} is damaged ({}) and is set aside", file.string(), damage.what()));
        m_damagedFiles.push_back(file);
        return false;
    } catch (const std::runtime_error& error) {
        // Falling back to the copy here would quietly load older values while the save itself may
        // be sound.
        throw std::runtime_error(fmt::format("cannot read the save {}: {}", file.string(), error.what()));
    }
}

void SaveFile::SetAsideDamagedFiles() {
    // An entry is dropped after its file has been moved, so one that could not be moved is tried
    // again next time.
    for (; !m_damagedFiles.empty(); m_damagedFiles.pop_back()) SetAside(m_damagedFiles.back());
}

/// Failure is no loss here: the save itself stands, and so does the older copy.
void SaveFile::RefreshCopy() {
    try {
        SetAsideDamagedFiles();
        // A new game with nothing saved makes no copy.
        if (m_values.empty() && !fs::exists(m_copy)) return;
        const std::string bytes = Database::Serialize(m_values);
        // A missing copy reads as none, which differs from any bytes, so it is written.
        if (ReadFile(m_copy) != bytes) WriteFile(m_copy, bytes);
    } catch (const std::exception&) {
        return;
    }
}

void SaveFile::Connect() {
    SetAsideDamagedFiles();
    if (!fs::exists(m_file)) {
        // A journal that has lost its file must not be played into the new one.
        fs::remove(Database::JournalOf(m_file));
        // The new file starts with all the values in memory, which may have come from the copy.
        // The changes being committed are written on top.
        if (!WriteFile(m_file, Database::Serialize(m_values))) throw std::runtime_error("the file cannot be made");
    }
    m_database.emplace(m_file);
}

void SaveFile::Commit(const StoredChanges& changes) {
    try {
        if (!m_database) Connect();
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): Connect makes it or throws
        m_database->Write(changes);
    } catch (const std::runtime_error& error) {
        // Dropping the connection rolls back an unfinished transaction, and the next Commit
        // connects anew. If the file was damaged, that Commit first sets it aside and rebuilds it
        // from memory.
        m_database.reset();
        if (dynamic_cast<const Database::Damaged*>(&error)) m_damagedFiles.push_back(m_file);
        throw std::runtime_error(fmt::format("Cannot write the save {}: {}", m_file.string(), error.what()));
    }
    for (const auto& [key, value] : changes) {
        if (value) {
            m_values.insert_or_assign(key, *value);
        } else {
            m_values.erase(key);
        }
    }
}

}  // namespace platform
