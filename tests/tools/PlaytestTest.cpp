#include "playtest/Failure.h"
#include "support/GameTest.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Playtest = GameTest;

TEST_F(Playtest, ComparesNumbersAsNumbersAndTextsAsTexts) {
    Play(R"(
        pref count 10    # a comment
        pref name Tibba the runner#1
        expect pref:count > 9
        expect pref:count == 10.0
        expect pref:count != 9
        expect pref:name contains the runner#1
        expect pref:name lacks robot
        expect pref:other == none
    )");
    EXPECT_EQ(engine::Preferences::GetInt("count"), 10);
    EXPECT_EQ(engine::Preferences::GetString("name"), "Tibba the runner#1");
}

TEST_F(Playtest, AFailureNamesItsLineAndWhatWasFound) {
    const std::pair<const char*, const char*> cases[] = {
        {"pref a 1\n\nexpect pref:a >= 2", "line 3: expect pref:a >= 2: expected >= \"2\", found \"1\""},
        {"expect pref:missing < 5", "found \"none\""},
        {"expect pref:a ~ 1", "expected one of =="},
        {"expect weather == fine", "no probe \"weather\""},
        {"jump", "no command \"jump\""},
        {"wait 1", "not started"},
        {"online maybe", "expected one of off on"},
        {"date tomorrow", "expected a date"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { Play(row.first); }, ThrowsMessage<playtest::Failure>(HasSubstr(row.second)));
    }
}

}  // namespace
