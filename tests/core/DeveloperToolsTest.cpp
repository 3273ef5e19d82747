/*
 * Exercises the developer tools: collecting the texts of a scene, numbering screenshots, loading a
 * downloaded costume, and storing records as XML. Their results are checked in the files,
 * preferences, log lines and objects they leave behind.
 */
#include "core/developer/AssetBundleLoader.h"
#include "core/developer/FindAllText.h"
#include "core/developer/ScreenShotUtility.h"
#include "core/developer/XmlSerializer.h"
#include "platform/Files.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace tibba;

namespace {

using DeveloperToolsTest = EngineTest;

TEST_F(DeveloperToolsTest, EachTextWithALetterIsHarvestedOnce) {
    // The empty text, 1,000 and ×2 hold no letter and are left out, while é counts as one. The
    // second Play is dropped, but play differs by case and is kept.
    for (const char* text : {"Play", "1,000", "", "é", "Play", "×2", "play"}) Spawn<Text>().SetText(text);
    Spawn<FindAllText>();
    Step();
    EXPECT_EQ(platform::ReadFile(config.dataDir / "AllTheText.txt"), "Play\n\né\n\nplay\n\n");
}

TEST_F(DeveloperToolsTest, AScreenshotTakesTheNextFreeNumber) {
    auto& camera = Spawn<ScreenShotUtility>();
    camera.folder = config.dataDir / "shots";
    // Numbers 0 to 2 are taken on disk, so the next is 3, and it has to outlast the restart.
    for (const char* file : {"Screenshot-0.png", "Screenshot-1.png", "Screenshot-2.png"})
        platform::WriteFile(camera.folder / file, "");
    InputFeed::KeyDown(Key::R);
    Step();
    Restart();
    EXPECT_EQ(Preferences::GetInt("screenshotIndex"), 3);
}

TEST_F(DeveloperToolsTest, ADownloadedCostumeComesAliveAndAFailureIsLogged) {
    LoopbackServer server;
    config.settingOverrides["testBundleHost"] = ReplaceAll(server.Url(), "http://", "");
    Restart();
    Spawn<AssetBundleLoader>();
    // Nothing is served yet, so this first attempt has to fail and be logged.
    RunFor(3);
    EXPECT_TRUE(Logged("could not be downloaded"));

    server.Serve("/cdn/qf/test/v1/tibba", *platform::ReadFile(config.assetDir / "models/cast/Tibba.glb"));
    Spawn<AssetBundleLoader>();
    RunFor(3);
    EXPECT_EQ(std::ranges::count(AllObjects(), "ITS ALIVE", &GameObject::name), 1);
}

struct Runner {
    std::string name;
    bool retired = false;
    std::vector<float> times;

    // One list of fields serves both directions, because self may be const for writing or mutable
    // for reading. The names given here are the element names in the XML.
    static void Fields(auto& self, auto visit) {
        visit("name", self.name);
        visit("retired", self.retired);
        visit("times", self.times);
    }
    bool operator==(const Runner&) const = default;
};

TEST_F(DeveloperToolsTest, XmlRecordsComeBackWholeOrNotAtAll) {
    const std::filesystem::path file = config.dataDir / "runner.xml";
    // The characters <, & and > have a meaning in XML, so the name comes back intact just if they
    // are escaped.
    const Runner runner{"Tovi <&> Tibba", true, {9.58f, -1}};
    EXPECT_FALSE(XmlSerializer::Deserialize<Runner>(file));
    ASSERT_TRUE(XmlSerializer::Serialize(runner, file));
    EXPECT_EQ(XmlSerializer::Deserialize<Runner>(file), runner);
    // A path below a regular file cannot be created; the failure is reported as false.
    EXPECT_FALSE(XmlSerializer::Serialize(runner, file / "inside-a-file.xml"));

    // A record cut short, a wrong root element and a word among the numbers each yield no record,
    // not one half filled.
    for (const char* damaged : {"<Runner><name>", "<Robot/>", "<Runner><times><item>fast</item></times></Runner>"}) {
        platform::WriteFile(file, damaged);
        EXPECT_FALSE(XmlSerializer::Deserialize<Runner>(file)) << damaged;
    }
}

}  // namespace
