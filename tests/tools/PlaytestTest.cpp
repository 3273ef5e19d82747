/*
 * Tests the playtest script language through the game fixture: comparisons, failure messages,
 * settings made before the launch, taps and the probe for clipped labels. Play runs lines in the
 * fixture's session, and a line that fails throws a playtest::Failure, whose message the tests
 * match. State carries over from one Play to the next within a test.
 */
#include "content/RemoteConfigData.h"
#include "playtest/Failure.h"
#include "services/PluginInterface.h"
#include "support/GameTest.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Playtest = GameTest;

TEST_F(Playtest, ComparesNumbersAsNumbersAndTextsAsTexts) {
    // A hash after spaces starts a comment, while the one inside "runner#1" belongs to the text.
    // As texts, "10" would sort before "9" and differ from "10.0", so these lines pass only if
    // numbers are compared.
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

TEST_F(Playtest, TheGameGetsTheKeysAndRemoteValuesThatWereSet) {
    // Both values are set before "start", so they are in place when the game launches.
    Play("key BaseLibrary/AndroidPackage a.b.c \n remote " +
         std::string(tibba::RemoteConfigData::ConfigKey(tibba::RemoteConfigType::ObstacleChance)) + " 77 \n start");
    EXPECT_EQ(tibba::PluginInterface::GetPackageName(), "a.b.c");
    EXPECT_EQ(tibba::RemoteConfigData::ObstacleChance(), 77);
}

TEST_F(Playtest, ATapRefusesWhatAFingerCouldNotPress) {
    Play("pref FinishedTutorial 1 \n start \n open MenuSettings \n wait 1");
    EXPECT_THAT(Probe("buttons"), HasSubstr("MenuSettings.closeButton"));
    EXPECT_THAT(Probe("buttons"), Not(HasSubstr("MenuMain.playButton")));
    // Three separate refusals: a button under the open settings menu, a button of a menu that is
    // not showing, and a name that MenuMain does not have.
    const std::pair<const char*, const char*> cases[] = {
        {"tap MenuMain.playButton", "covered"},
        {"tap MenuPause.resumeButton", "hidden"},
        {"tap MenuMain.resumeButton", "no such widget"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { Play(row.first); }, ThrowsMessage<playtest::Failure>(HasSubstr(row.second)));
    }
}

TEST_F(Playtest, ClippedFindsALabelThatIsTooLongOrOffTheScreen) {
    using namespace engine;
    Start();
    auto& label = GameObject::CreateWidget("label", &Canvas::Current()->transform(), {.sizeDelta = {200, 50}})
                      .AddComponent<Text>();
    // Looks for the object's name and the start of its text, so each text set below has to begin
    // with "Tibba".
    const auto isReported = [&] { return Probe("clipped").find("label: Tibba") != std::string::npos; };
    label.SetText("Tibba runs");
    EXPECT_FALSE(isReported());
    label.rectTransform().SetAnchoredPosition({300, 0});
    EXPECT_TRUE(isReported());
    // Back in the middle, so that only the length of the next text can cause the report.
    label.rectTransform().SetAnchoredPosition({0, 0});
    label.SetText("Tibba " + std::string(60, 'W'));
    EXPECT_TRUE(isReported());
}

}  // namespace
