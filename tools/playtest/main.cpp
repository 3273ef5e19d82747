/*
 * Plays a script in a Session set up from command line options. The arguments are parsed twice:
 * once to learn which script to read, then again with those from the script's first line added.
 * Play applies the options before the script runs, and failures end in a message and a failing
 * exit code.
 */
#include <CLI/CLI.hpp>

#include <iostream>
#include <iterator>

#include "platform/Files.h"
#include "playtest/Failure.h"
#include "playtest/Probes.h"
#include "playtest/Script.h"
#include "playtest/Values.h"

namespace {

using namespace playtest;

struct Options {
    std::string script;
    std::string dataDir;
    std::uint64_t seed = 1;
    std::string date;
    std::string size;
    std::vector<std::pair<std::string, std::string>> settings;
    bool render = false;
    bool log = false;
    bool strict = false;
};

void DescribeOptions(CLI::App& parser, Options& options) {
    // Must come before the options are added, since each copies these defaults. Without it, an
    // option given both in the script and on the command line would be an error in the second
    // parse.
    parser.option_defaults()->take_last();
    parser.add_option("--data", options.dataDir, "The data folder; by default a fresh temporary one")->type_name("DIR");
    parser.add_option("--seed", options.seed, "The seed of all chance")->capture_default_str();
    parser.add_option("--date", options.date, "The device's date, as 2026-06-02T10:00:00");
    parser.add_option("--size", options.size, "The window's size, as 540x960");
    // The callback runs at each --set as it is parsed, so repeated settings all reach the list
    // despite the rule that the last one counts.
    parser
        .add_option_function<std::string>(
            "--set", [&](const std::string& text) { options.settings.push_back(ParseAssignment(text)); },
            "Overrides a setting")
        ->type_name("NAME=VALUE")
        ->trigger_on_parse();
    parser.add_flag("--render", options.render, "Draws every frame");
    parser.add_flag("--log", options.log, "Prints the game's log");
    parser.add_flag("--strict", options.strict, "Fails when the game has logged an exception");
    parser.add_option("SCRIPT", options.script, "A file, or - for standard input")->required();
}

std::string ReadScript(const std::string& file) {
    if (file == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    const std::optional<std::string> script = platform::ReadFile(file);
    if (!script) throw Failure("cannot read the script");
    return *script;
}

/// What a first line "# args: ..." holds.
std::vector<std::string> ArgumentsIn(std::string_view script) {
    constexpr std::string_view MARK = "# args:";
    if (!script.starts_with(MARK)) return {};
    // In "# args: --seed 5" the line break is at 16, so 16 - 7 = 9 characters are taken. Without a
    // line break the count is huge and substr stops at the end of the text.
    return CLI::detail::split_up(std::string(script.substr(MARK.size(), script.find('\n') - MARK.size())));
}

void Play(const Options& options, std::string_view script) {
    Session session(options.dataDir);
    session.config.seed = options.seed;
    // Later entries win. The list holds the command line's settings from the first parse, then the
    // script's, then the command line's again, so the command line prevails.
    for (const auto& [name, value] : options.settings) session.config.settingOverrides[name] = value;
    if (!options.date.empty()) session.device.now = ParseDate(options.date);
    if (!options.size.empty()) session.Resize(ParseSize(options.size));
    session.drawsEveryFrame = options.render;
    session.printsLog = options.log;
    if (options.log && !session.log.empty()) fmt::print("{}\n", ReadProbe(session, "log"));
    RunScript(session, script);
    if (options.strict) session.RequireNoExceptions();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Plays Tovi Tibba Run from a script, with no display.", "playtest");
    Options options;
    DescribeOptions(parser, options);
    try {
        parser.parse(argc, argv);
        const std::string script = ReadScript(options.script);
        // Parsed again with the script's own arguments in front, so that the command line has the last word.
        std::vector<std::string> arguments = ArgumentsIn(script);
        arguments.insert(arguments.end(), argv + 1, argv + argc);
        // This overload of parse takes its arguments from the back of the vector, hence the
        // reversed order.
        parser.parse(std::vector(arguments.rbegin(), arguments.rend()));
        Play(options, script);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as a ParseError too, but with exit code 0, so it counts as
        // success.
        return parser.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Flushed first so that the script's output appears ahead of the error message.
        std::fflush(stdout);
        fmt::print(stderr, "{}: {}\n", options.script.empty() ? "playtest" : options.script, error.what());
        return EXIT_FAILURE;
    }
}
