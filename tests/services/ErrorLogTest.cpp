/*
 * Logs errors in the running game and examines the reports that arrive at a loopback server: their
 * fields, their number and their length. A second server on another loopback address plays a
 * foreign machine and must stay without requests. ReportsOf is the common tool; it returns just
 * the requests that came in while an action and a few seconds after it ran.
 */
#include "platform/Files.h"
#include "services/CrashReportManager.h"
#include "services/ServicesTest.h"

namespace tibba {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class ErrorLog : public ServicesTest {
protected:
    ErrorLog() {
        config.settingOverrides["errorLogUrl"] = server.Url("/api/add");
        config.settingOverrides["errorLogToken"] = "TestTokenA";
        // Both servers would accept a report, so a token sent to the wrong one would be recorded
        // there and not pass unnoticed as a failed connection.
        server.Serve("/api/add", "thanks");
        elsewhere.Serve("/api/add", "thanks");
    }

    /// The reports that `action` leads to.
    std::vector<LoopbackServer::Request> ReportsOf(const std::function<void()>& action) {
        // Earlier requests are skipped by count, so one test can call this several times. The
        // signed size fits the iterator arithmetic below.
        const auto before = std::ssize(server.Requests());
        action();
        RunFor(3);
        const std::vector<LoopbackServer::Request> all = server.Requests();
        return {all.begin() + before, all.end()};
    }

    /// Stands for another machine.
    LoopbackServer elsewhere{"127.0.0.2"};
};

TEST_F(ErrorLog, EachDistinctErrorIsReportedOnce) {
    Start();
    // Four calls make two reports: the repeated error is sent once, the warning not at all, and
    // the exception from the routine counts as the second.
    const auto reports = ReportsOf([] {
        Log::Error("a & b = c");
        Log::Error("a & b = c");
        Log::Warning("only a warning");
        CrashReportManager::Instance().StartRoutine(CrashReportManager::ITestCrash());
    });
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_THAT(reports[0].fields,
                ElementsAre(Pair("device", "Model: Virtual device"),
                            Pair("dump", testing::MatchesRegex("Log: a & b = c\nStack Trace: [^/]*game_tests[^/]*")),
                            Pair("os", "Android"), Pair("title", "New TTR Error"), Pair("token", "TestTokenA"),
                            Pair("version", config.version)));
    EXPECT_EQ(reports[1].fields.at("title"), "New TTR Exception");
    EXPECT_THAT(platform::ReadFile(config.dataDir / "crashes.jsonl").value(), HasSubstr("Test Crash! Please Ignore!"));
    // This exception was raised on purpose, so it is taken off the record before the test ends.
    exceptions.clear();
}

TEST_F(ErrorLog, ALongReportIsCutBetweenCharacters) {
    Start();
    // In UTF-8 the \"é\" takes 2 bytes, so with \"Log: \" the text reaches 5 + 2 + 9992 = 9999
    // bytes. The emoji needs 4 more, and a cut at 10,000 bytes would split it; it has to be
    // dropped whole.
    const std::string head = "é" + std::string(9992, 'x');
    const auto reports = ReportsOf([&] { Log::Error("{}\U0001F600 and more", head); });
    EXPECT_EQ(reports.at(0).fields.at("dump"), "Log: " + head);
}

TEST_F(ErrorLog, AFailingServerEndsTheChainAndAnOfflineStartSendsNothing) {
    Start();
    server.Serve("/api/add", "", 500);
    // The failed delivery is an error of its own and leads to the second request. When that one
    // fails too, no third may follow, or a broken server would keep the game reporting for ever.
    EXPECT_EQ(ReportsOf([] { Log::Error("first"); }).size(), 2u);

    device.online = false;
    Start();
    // The network is back before the error is logged, so it is the offline start that keeps the
    // report from being sent.
    device.online = true;
    EXPECT_THAT(ReportsOf([] { Log::Error("second"); }), testing::IsEmpty());
}

TEST_F(ErrorLog, TheTokenNeverTravelsOverPlainHttpToAnotherMachine) {
    const std::string thisMachine = server.Url("/api/add");
    const std::string anotherMachine = elsewhere.Url("/api/add");
    for (const std::string& address : {
             anotherMachine,
             // Its host is the one after the "@".
             ReplaceAll(anotherMachine, "//", "//localhost:1@"),
             // A user in the address is refused outright, whatever the host.
             ReplaceAll(thisMachine, "//", "//reporter:secret@"),
         }) {
        // The address is changed before each start, so every pass runs with its own.
        config.settingOverrides["errorLogUrl"] = address;
        Start();
        EXPECT_THAT(ReportsOf([] { Log::Error("an error"); }), testing::IsEmpty()) << address;
    }
    // One refusal for each of the three addresses; the log carries on across the starts.
    EXPECT_EQ(std::ranges::count_if(log,
                                    [](const std::string& line) {
                                        return line.starts_with("Remote Logger: errorLogUrl could show the token");
                                    }),
              3);
    EXPECT_TRUE(elsewhere.Requests().empty());
    // Nor is the address's password logged.
    EXPECT_FALSE(Logged("secret"));
}

TEST_F(ErrorLog, AReportIsNotSentOnWhereverItsServerRedirectsIt) {
    Start();
    // Status 307 asks the client to repeat the same request, body included, at the new address, so
    // following it would hand the token to the other machine.
    server.Redirect("/api/add", elsewhere.Url("/api/add"), 307);
    EXPECT_EQ(ReportsOf([] { Log::Error("an error"); }).size(), 2u);
    EXPECT_TRUE(Logged("Remote Logger Error: HTTP status 307"));
    EXPECT_TRUE(elsewhere.Requests().empty());
}

}  // namespace
}  // namespace tibba
