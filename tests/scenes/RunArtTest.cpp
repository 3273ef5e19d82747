// The models against what the code asks of them. Whatever it cannot find, the code logs as an error.

#include "content/TTCharacterData.h"
#include "core/Markers.h"
#include "core/PlayerData.h"
#include "core/motion/OpenDoor.h"
#include "run/GamePlayer.h"
#include "scenes/run/StreetTemplates.h"
#include "support/GameTest.h"

namespace tibba {
namespace {

// Starts the game and then empties the log, so that only what a test itself brings about is
// judged.
class RunArtTest : public GameTest {
protected:
    RunArtTest() {
        Start();
        log.clear();
    }

    void ExpectNothingMissing() {
        // Takes the lines out of the log, so each call answers for what was logged since the last
        // one and a fault is reported under the right month or costume.
        for (const std::string& line : std::exchange(log, {}))
            EXPECT_THAT(line, testing::Not(testing::StartsWith("The model")));
    }
};

TEST_F(RunArtTest, EveryCityHasAWholeStreet) {
    auto& art = GameObject::Create().AddComponent<MonthlyUpdateContainer>();
    for (int month = 1; month <= 12; ++month) {
        art.theme = TTTheme::ThemeOfMonth(month);
        SCOPED_TRACE(TTTheme::ArtName(art.theme));
        FillMonthlyArt(art);
        EXPECT_NE(art.SkyboxMaterial.skyline, nullptr);
        // A fresh Sky carries the default horizon, so a theme that sets none of its own is found
        // out.
        EXPECT_NE(art.SkyboxMaterial.horizon, Sky().horizon);

        const GameObject& start = art.StartTile.Instantiate();
        EXPECT_NE(start.GetComponent<OpenDoor>(), nullptr);
        EXPECT_EQ(start.GetComponentInChildren<CameraAttachment>()->gameObject().name, "CameraMount");
        // Each template is instantiated because a missing part may only be logged at that point,
        // before the check of the log below.
        for (const Template& each : RunTemplatesOf(art)) {
            EXPECT_NE(each.Instantiate().GetComponentInChildren<MeshRenderer>(), nullptr) << each.Name();
        }
        ExpectNothingMissing();
    }
}

TEST_F(RunArtTest, EveryClipUndoesWhateverAnotherHasMoved) {
    const std::map<std::string, std::vector<std::string>> clipsByModel{
        {"cast/clips",
         {"Idle", "Run", "Jump", "JumpFlip", "Slide", "Punch", "Backflip", "Kick", "DeathSplat", "DeathTrip", "Fart"}},
        {"robots", {"Run", "Death"}},
        {"dinosaur", {"idle", "run"}}};
    for (const auto& [name, clips] : clipsByModel) {
        const Model model = Model::Load(name);
        for (const std::string& clip : clips) {
            // A clip leaves alone whatever it has no track for, so a part moved by one clip would
            // stay displaced in the next. The first clip of each list sets the number of tracks.
            EXPECT_EQ(model.GetClip(clip)->tracks.size(), model.GetClip(clips[0])->tracks.size())
                << name << " " << clip;
        }
    }
}

TEST_F(RunArtTest, EveryCostumeMovesAndWearsItsWingsOnItsBack) {
    const Model clips = Model::Load("cast/clips");
    for (const CharacterData& costume : TTCharacterData::Instance().Records()) {
        SCOPED_TRACE(costume.ArtName);
        PlayerData::SkinSelected().SetValue(costume.ID);
        // CreatePlayer comes after the costume is selected, and CleanupPlayerObjects ends each
        // round, because a second hero made while one exists logs an error.
        GamePlayer::Instance().CreatePlayer();
        Step();
        const GameObject& hero = FindComponent<CharacterAnimator>()->gameObject();
        ExpectNothingMissing();
        // The costumes share one set of clips, which find their parts by name, so each hero needs
        // every part that Run moves.
        for (const AnimationClip::Track& track : clips.GetClip("Run")->tracks)
            EXPECT_NE(hero.Find(track.target), nullptr);

        const Transform& wings = hero.Find("Wings")->transform().Child(0);
        // Both axes may lean by about 18 degrees, which leaves room for the pose of the running
        // hero.
        EXPECT_GT(wings.Forward().z, 0.95f);
        EXPECT_GT(wings.Up().y, 0.95f);
        EXPECT_NEAR(wings.Scale().x, 1, 0.05f);
        EXPECT_LT(glm::distance(wings.Position(), Ref(hero.Find("ShieldPoint"))->transform().Position()), 0.005f);
        EXPECT_NEAR(hero.Find("Shield")->transform().Child(0).Scale().x, 1, 0.15f);
        GamePlayer::Instance().CleanupPlayerObjects();
    }
}

}  // namespace
}  // namespace tibba
