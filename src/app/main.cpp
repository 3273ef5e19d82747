/*
 * Starts the program: fills the config with defaults, lets the command line change it, then runs
 * the game loop until it returns. The asset folder and the lock on the data folder come after
 * parsing, because --data-dir may have moved the latter. Exceptions from the start or the run end
 * as one line on stderr and a failure code.
 */
#include <CLI/CLI.hpp>

#include <random>

#include "app/GameLoop.h"
#include "platform/FolderLock.h"
#include "platform/Folders.h"
#include "scenes/Scenes.h"

namespace {

void AddSetting(engine::ApplicationConfig& config, const std::string& assignment) {
    // Only the first equals sign splits, so "a=b=c" sets a to "b=c", and "a=" sets an empty value.
    // A repeated name keeps its last value.
    const std::size_t equals = assignment.find('=');
    if (equals == 0 || equals == assignment.npos) throw CLI::ValidationError("--set", "expected NAME=VALUE");
    config.settingOverrides[assignment.substr(0, equals)] = assignment.substr(equals + 1);
}

void DescribeOptions(CLI::App& parser, engine::ApplicationConfig& config) {
    parser.set_version_flag("--version", "tibba " TIBBA_VERSION, "Print the version and exit");
    parser.add_option("--data-dir", config.dataDir, "Where the save and the log are kept")->type_name("DIR");
    // Triggering on parse calls AddSetting for each --set in turn, so the option can be repeated.
    parser
        .add_option_function<std::string>("--set", std::bind_front(AddSetting, std::ref(config)), "Override a setting")
        ->type_name("NAME=VALUE")
        ->trigger_on_parse();
    parser.footer("Swipe with the mouse, or use the arrow keys. Z and X lean; Escape pauses and goes back.");
}

}  // namespace

int main(int argc, char** argv) {
    engine::ApplicationConfig config{
        .dataDir = platform::DataFolder(),
        .userSettingsFile = platform::ConfigFolder() / "settings.json",
        .version = TIBBA_VERSION,
        .seed = std::random_device()(),
        .scenes = tibba::GameScenes(),
    };
    CLI::App parser("Tovi Tibba Run, an endless runner.", "tibba");
    DescribeOptions(parser, config);
    // Returns from main by itself on a bad option, --help or --version.
    CLI11_PARSE(parser, argc, argv);
    try {
        config.assetDir = platform::AssetFolder();
        // Tried here so that a second copy is turned away before it opens a window.
        // NOLINTNEXTLINE(bugprone-unused-raii): let go at once, for the save takes it
        platform::FolderLock{config.dataDir};
        app::GameLoop(std::move(config)).Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tibba: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
