/*
 * Opens every screen of the table in a fresh game, checks that it is showing and that no text is
 * clipped, and then leaves it. The constructor sets the window size, preferences and remote values
 * before the first Start, so each game comes up with them. The parameter pairs a screen shape with
 * a new or a rich player, as rich players bring the longest numbers.
 */
#include "content/TTCharacterData.h"
#include "scenes/ScreenTable.h"
#include "support/GameTest.h"

namespace tibba {
namespace {

struct Shape {
    const char* name;
    glm::ivec2 size;
};

/// Every menu and popup, at one screen shape: for a new player, and for one who has everything.
class EveryScreenTest : public GameTest, public testing::WithParamInterface<std::tuple<Shape, bool>> {
protected:
    EveryScreenTest() {
        device.windowSize = std::get<Shape>(GetParam()).size;
        config.settingOverrides["bearEvent"] = "true";
        Play("pref FinishedTutorial 1 \n pref GemTutorial 1 \n remote AwardsOnOff true");
        Play("remote AdRewardCharacter 2,10");
        if (IsRich()) MakeRich();
    }

    static bool IsRich() { return std::get<bool>(GetParam()); }
    // Works on the catalogue of the running game, so it is called again after each Start.
    static void UnlockEveryCostume() {
        for (CharacterData* costume : TTCharacterData::Instance().allCharacters) costume->SetIsUnlocked(true);
    }

    void MakeRich() {
        for (const char* key : {"Coins", "scrambled:GemValue", "GachaTokens", "BestScore", "TotalCoins",
                                "TotalDistance", "MostCoins", "FurthestDistance", "TotalNumberOfRuns"}) {
            // Nine wide digits put the layout to the test and still fit a 32-bit int.
            Play(fmt::format("pref {} 888888888", key));
        }
    }

    bool IsOnScreen(const ScreenEntry& screen) const {
        return Probe(screen.isPopup ? "popup" : "menu") == screen.className;
    }

    /// By the back key where the screen takes it, and otherwise by its own button.
    void Leave(const ScreenEntry& screen) {
        // These screens need more than the back key. The resurrection menu, for one, leads to an
        // advert that must finish, and the mystery box must be opened before it can be closed.
        static const std::map<std::string, std::string> WAYS_OUT{
            {"MenuMain", "tap MenuMain.playButton"},
            {"MenuResurrection", "back \n advert finish"},
            {"MenuMysteryBox", "tap MenuMysteryBox.openButton \n wait 4 \n tap MenuMysteryBox.closeScreen"},
            {"MenuHouseAd", "tap MenuHouseAd.closeButton"},
            {"ConsentFormPopup", "tap ConsentFormPopup.NoButton"},
        };
        Play(WAYS_OUT.contains(screen.className) ? WAYS_OUT.at(screen.className) : "back");
        EXPECT_TRUE(RunUntil([&] { return !IsOnScreen(screen); }, 2));
    }
};

TEST_P(EveryScreenTest, OpensShowsAllItsTextAndCanBeLeft) {
    for (const ScreenEntry& screen : Screens()) {
        SCOPED_TRACE(screen.className);
        Start();
        if (IsRich()) UnlockEveryCostume();
        // The space event is over for a player who has its costume.
        if (screen.className == "AstrotibbaEvent") TTCharacterData::Instance().Astrotibba.SetIsUnlocked(false);
        // The wait lets the screen settle before its text is measured.
        Play("open " + screen.className + "\n wait 3");
        EXPECT_TRUE(IsOnScreen(screen));
        EXPECT_EQ(Probe("clipped"), "none");
        Leave(screen);
    }
}

// Three shapes times two players make six runs.
INSTANTIATE_TEST_SUITE_P(Shapes, EveryScreenTest,
                         testing::Combine(testing::Values(Shape{"Tall", {450, 1050}}, Shape{"Phone", {540, 960}},
                                                          Shape{"Tablet", {720, 960}}),
                                          testing::Bool()),
                         [](const auto& info) {
                             // Gives names such as TallRich and PhoneNew, since test names may
                             // hold only letters, digits and underscores.
                             return std::get<Shape>(info.param).name +
                                    std::string(std::get<bool>(info.param) ? "Rich" : "New");
                         });

}  // namespace
}  // namespace tibba
