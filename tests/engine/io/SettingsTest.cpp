/*
 * Checks how settings are layered at startup and that a bad file stops it. Each test writes the
 * player's file, restarts the engine and looks at the values or at the exception.
 */
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using SettingsTest = EngineTest;

TEST_F(SettingsTest, ThePlayersFileAndThenTheCommandLineLieOverTheDefaults) {
    config.userSettingsFile = config.dataDir / "mine.json";
    platform::WriteFile(config.userSettingsFile,
                        R"({"bearEvent": true, "consentHost": "a", "developerTools": ["X", "Y"]})");
    config.settingOverrides = {{"consentHost", "b"}, {"misspelt", "1"}};
    Restart();

    EXPECT_TRUE(Settings::Flag("bearEvent"));
    // The file says "a", but the command line is applied later and wins.
    EXPECT_EQ(Settings::Text("consentHost"), "b");
    EXPECT_THAT(Settings::List("developerTools"), testing::ElementsAre("X", "Y"));
    EXPECT_TRUE(Logged("Unknown setting misspelt"));
}

TEST_F(SettingsTest, ADamagedFileIsNamed) {
    config.userSettingsFile = config.dataDir / "mine.json";
    // An empty file, one cut off, a list at the top level and an object where text belongs.
    for (const char* text : {"", "{\"bearEvent\": ", "[1]", R"({"consentHost": {}})"}) {
        platform::WriteFile(config.userSettingsFile, text);
        EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("mine.json")))
            << text;
    }
}

}  // namespace
}  // namespace engine
