/*
 * Works out where the game's assets, data and settings lie, from the program's own path and from
 * environment variables.
 */
#include "platform/Folders.h"

#include <cstdlib>
#include <stdexcept>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* FOLDER_NAME = "tovi-tibba-run";

fs::path Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path UserFolder(const char* variable, const char* defaultUnderHome) {
    const fs::path chosen = Variable(variable);
    // A relative value is ignored like a missing one. With HOME=/home/user and no XDG_DATA_HOME,
    // the data folder is /home/user/.local/share/tovi-tibba-run.
    return (chosen.is_absolute() ? chosen : Variable("HOME") / defaultUnderHome) / FOLDER_NAME;
}

}  // namespace

fs::path AssetFolder() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    fs::path beside = programFolder / "assets";
    // A program in /usr/bin finds its assets in /usr/share/tovi-tibba-run/assets.
    fs::path installed = programFolder.parent_path() / "share" / FOLDER_NAME / "assets";
    if (fs::is_directory(beside)) return beside;
    if (fs::is_directory(installed)) return installed;
    throw std::runtime_error("cannot find the assets in " + beside.string() + " or " + installed.string());
}

fs::path DataFolder() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

fs::path ConfigFolder() {
    return UserFolder("XDG_CONFIG_HOME", ".config");
}

}  // namespace platform
