/*
 * Drives the plugin facade's key lookup and event log, the crash reporter and the size-limited
 * line store inside a running engine. The tests write through the public calls and then read back
 * the JSON lines left in the fixture's own data folder, so a file holds what that one test wrote.
 */
#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/services/JsonLines.h"
#include "services/CrashReporter.h"
#include "services/PluginInterface.h"
#include "support/EngineTest.h"

using namespace tibba;
using Analytics = PluginInterface::AnalyticsManager;

namespace {

class PluginInterfaceTest : public EngineTest {
protected:
    /// That member of each line of a file in the data folder.
    std::vector<std::string> Column(const std::string& file, const std::string& member) const {
        std::vector<std::string> column;
        for (const std::string& line : Split(Trim(platform::ReadFile(config.dataDir / file).value()), '\n')) {
            // A line without the member yields "-" instead of being skipped, so an index in the
            // column is also the index of the line.
            column.push_back(nlohmann::json::parse(line).value(member, "-"));
        }
        return column;
    }
};

TEST_F(PluginInterfaceTest, OnlyATextAtTheExactPathIsAKey) {
    EXPECT_NE(PluginInterface::GetKey("AdUnits/AndroidVideoKey"), "");
    // In turn: a branch instead of a leaf, an absent path, a leading slash, and one step below a
    // text.
    for (const char* path : {"BaseLibrary", "Nothing/Here", "/AdUnits/AndroidVideoKey", "AdUnits/AndroidVideoKey/x"}) {
        EXPECT_EQ(PluginInterface::GetKey(path), "") << path;
    }
    EXPECT_EQ(PluginInterface::GetArray("GameServices/Achievements").size(), 37U);
    EXPECT_THROW(PluginInterface::GetArray("GameServices"), std::runtime_error);
}

TEST_F(PluginInterfaceTest, EarlyEventsGoOutInOrderAndEarlyPageViewsNever) {
    Analytics::LogEvent("first", "", "");
    Analytics::LogPageView("Loading");
    Analytics::Instance().Create();
    Analytics::LogEvent("second", "not UTF-8", "\xff");
    Step(2);
    Analytics::LogPageView("Main");
    Analytics::LogEvent("third", "", "");

    // The third line is the page view "Main", which has no event and so shows as "-". "Loading"
    // came before Create and left no line.
    EXPECT_THAT(Column("analytics.jsonl", "event"), testing::ElementsAre("first", "second", "-", "third"));
    EXPECT_EQ(Column("analytics.jsonl", "screen").at(2), "Main");
}

TEST_F(PluginInterfaceTest, ARepeatingExceptionIsRecordedOnce) {
    CrashReporter::Start();
    for (const char* message : {"boom", "boom", "bang"}) Log::Write(LogType::Exception, message);
    Log::Error("no crash");
    EXPECT_THAT(Column("crashes.jsonl", "exception"), testing::ElementsAre("boom", "bang"));
}

TEST_F(PluginInterfaceTest, TheRecordsKeepTheNewestLinesWithinTheirLimit) {
    const platform::JsonLines lines(config.dataDir / "lines", 100);
    for (int i = 0; i < 100; ++i) lines.Append({{"n", std::to_string(i)}});
    EXPECT_EQ(Column("lines", "n").back(), "99");
    // At about ten bytes a record, a hundred records come to some ten times the limit, so old
    // lines must have been dropped. A missing file would make file_size throw.
    for (const char* file : {"lines", "lines.old"}) EXPECT_LE(std::filesystem::file_size(config.dataDir / file), 100U);
}

}  // namespace
