/*
 * Drives the hero through the real game one behaviour at a time and checks her position, camera,
 * speed, coins and costume at known moments. Most tests call Start and then RunInto, which lays a
 * chosen street and returns with her at distance 75. The test then steps frames, sends input or
 * hands her a pick-up with Take, and reads the outcome from GameData and Hero(). Each cell adds 25
 * to the distance, so an expected distance can be found by counting cells.
 */
#include "content/TTCharacterData.h"
#include "core/CameraManager.h"
#include "engine/input/InputFeed.h"
#include "menus/MenuDeath.h"
#include "run/ChavManager.h"
#include "run/GameCoinManager.h"
#include "run/RunTest.h"

namespace tibba {
namespace {

using enum enCellType;

std::ptrdiff_t CountObjects(std::string_view name) {
    return std::ranges::count(AllObjects(), name, &GameObject::name);
}

TEST_F(RunTest, ACostumeWithoutARecordIsReplacedByTheDefault) {
    Preferences::SetInt("SkinSelected", 999);
    Start();
    Play("tap MenuMain.charactersButton \n until menu == MenuCharacter \n wait 1");
    EXPECT_EQ(Probe("text:MenuCharacter.nameText"), TTCharacterData::Instance().Tibba.Name);

    // The preference survives a new Start, so the street and the death menu are checked with the
    // same unknown costume as the character menu was.
    Start();
    RunInto({});
    const GameObject& model = FindComponent<CharacterAnimator>()->gameObject();
    EXPECT_EQ(model.name, "Tibba");
    EXPECT_NE(model.GetComponentInChildren<SkinnedMeshRenderer>(), nullptr);

    Hero().SendToDeathMenu();
    Play("until menu == MenuDeath");
    EXPECT_NE(FindComponent<MenuDeath>()->characterParent->gameObject().Find("Tibba"), nullptr);
}

TEST_F(RunTest, ASecondHeroLeavesNothingOfTheFirstBehind) {
    Start();
    Hero().CreatePlayer();
    Step();
    // Counted with one hero already made, so an equal count later means that the second
    // CreatePlayer took away as many objects as it added. The Step before each count lets that
    // frame's creations and removals take effect.
    const std::size_t objects = AllObjects().size();
    Hero().CreatePlayer();
    Step();
    EXPECT_TRUE(Logged("CreatePlayer was called while m_PlayerObject was not null"));
    EXPECT_EQ(AllObjects().size(), objects);
    EXPECT_EQ(CountObjects("Camera Lookat"), 1);
}

TEST_F(RunTest, TheOpeningHandsOverToTheFollowCameraWithoutAJolt) {
    Start();
    Play("tap MenuMain.playButton");
    const Camera& camera = *CameraManager::Instance().MainCamera;
    while (GameData::DistanceThisRun() < 50) {
        // Kept as a copy, because Step moves the camera. A limit on each frame's movement catches
        // a jump anywhere in the first two cells, which a look at the final position alone would
        // miss.
        const Vec3 before = camera.transform().Position();
        Step();
        ASSERT_LT(glm::distance(before, camera.transform().Position()), 0.17f);
    }
    EXPECT_EQ(camera.fieldOfView, 60);
    EXPECT_NEAR(Hero().Position.z - camera.transform().Position().z, 0.6f, 0.01f);
    EXPECT_THAT(sounds, testing::IsSupersetOf({"DoorsSmashOpen", "TibbaCackle", "MainMusic"}));
}

TEST_F(RunTest, AKeyPressIsOneJumpHoweverLongItsFrame) {
    Preferences::SetInt("DoubleJump", 1);
    Start();
    RunInto({});
    InputFeed::KeyDown(Key::UpArrow);
    // One long frame follows the press. Were the press counted twice within these 0.05 seconds,
    // the second count would spend the stored double jump, so DoubleJump still being 1 shows that
    // it gave a single jump.
    Application::Current().Tick(0.05f);
    EXPECT_TRUE(Hero().IsJumping());
    EXPECT_EQ(PlayerData::DoubleJump().Value(), 1);

    RunFor(0.3f);
    EXPECT_NEAR(Hero().Position.y, 0.3f, 0.01f);
    // Pressed in mid-air, at a height of about 0.3. This jump is paid for with the stored one, so
    // DoubleJump drops from 1 to 0.
    Press(Key::UpArrow);
    RunFor(0.36f);
    EXPECT_NEAR(Hero().Position.y, 0.6f, 0.02f);
    EXPECT_EQ(PlayerData::DoubleJump().Value(), 0);
}

TEST_F(RunTest, ASwipeShowsOnTheHeroByTheNextFrame) {
    Start();
    RunInto({});
    const GameObject& model = FindComponent<CharacterAnimator>()->gameObject();
    const Animator& animator = *model.GetComponent<Animator>();
    bool swiped = false;
    InputManager::Instance().TouchSwipe.Add([&](InputManager&, InputManager::Swipe) { swiped = true; });
    const auto swipe = [&](float upwards) {
        swiped = false;
        Vec2 finger = Screen::Size() * 0.5f;
        InputFeed::TouchDown(0, finger);
        Step();
        // The finger moves on by the same amount each frame until the handler reports the swipe,
        // so the test needs no knowledge of the threshold. The one Step after the loop is the
        // frame by which the model and its animation must have reacted.
        while (!swiped) {
            InputFeed::TouchMove(0, finger += Vec2(0, upwards));
            Step();
        }
        Step();
        InputFeed::TouchUp(0, finger);
    };

    swipe(40);
    EXPECT_GT(model.transform().Position().y, 0);
    EXPECT_TRUE(animator.IsInState("Jump"));
    RunFor(1);
    swipe(-40);
    EXPECT_TRUE(animator.IsInState("Slide"));
}

TEST_F(RunTest, ASprintRunsThroughObstaclesAndRoundCornersAndThenEnds) {
    Start();
    RunInto({JumpObstacle, CornerLeft, DuckObstacle});
    Take(PowerUpType::Sprint);
    ASSERT_TRUE(RunUntil([] { return !GameData::IsSprinting(); }, 20));
    // Taken at 75, the sprint passes the jump, the corner, the duck and one plain cell, 4 * 25 =
    // 100 in all, and ends late in the next cell. Her extra speed outlasts it and is gone 1.7
    // seconds later.
    EXPECT_EQ(GameData::DistanceThisRun(), 175);
    EXPECT_GT(GameData::PlayerTimer(), 0.7f);
    EXPECT_EQ(Hero().Direction(), enCellDir::West);
    EXPECT_GT(Hero().PlayerUpdateTimeMultiplier, 1.5f);
    RunFor(1.7f);
    EXPECT_EQ(Hero().PlayerUpdateTimeMultiplier, 1);
}

TEST_F(RunTest, SlowTimeEasesInAndOut) {
    Start();
    RunInto({});
    SetAutopilot(true);
    Take(PowerUpType::SlowTime);
    RunFor(2);
    EXPECT_EQ(Hero().PlayerUpdateTimeMultiplier, 0.4f);
    // Six seconds after the pick-up the multiplier is partway back from 0.4 to 1.
    RunFor(4);
    EXPECT_NEAR(Hero().PlayerUpdateTimeMultiplier, 0.72f, 0.02f);
}

TEST_F(RunTest, ABoostEndsExactlyAtItsDistance) {
    Start();
    RunInto({});
    GameData::IsSuperBoosting() = true;
    ASSERT_TRUE(RunUntil([] { return !GameData::IsSuperBoosting(); }, 60));
    EXPECT_EQ(GameData::DistanceThisRun(), 2500);
    EXPECT_NEAR(GameData::PlayerRunSpeed(), 0.8833f, 0.001f);
}

TEST_F(RunTest, CoinsFillTheMultiplierBarAndTheMagnetWidensHerReach) {
    Start();
    RunInto({});
    const auto dropCoins = [](int count, float aside) {
        for (int i = 0; i < count; ++i) {
            Cell().m_Coins.push_back(GameCoinManager::Instance().SpawnCoin(Hero().Position + Vec3(aside, 0.05f, 0)));
        }
    };
    // A hundred coins lie in her path and one lies 0.24 aside, out of her reach. The hundred leave
    // the multiplier at 0; the odd coin, drawn in by the magnet, makes 101 and lifts it to 1.
    dropCoins(100, 0);
    dropCoins(1, 0.24f);
    Step(2);
    EXPECT_EQ(GameData::CoinsCollectedOnRun(), 100);
    EXPECT_EQ(GameData::ScoreCoinMultiplier(), 0);

    Take(PowerUpType::Magnet);
    RunFor(0.2f);
    EXPECT_EQ(GameData::CoinsCollectedOnRun(), 101);
    EXPECT_EQ(GameData::ScoreCoinMultiplier(), 1);

    Take(PowerUpType::CoinMultiplier);
    EXPECT_EQ(GameData::CoinsCollectedOnRun(), 103);
}

TEST_F(RunTest, RobotsAreSmashedByRunningIntoThemAndClearedAfterTheirStretch) {
    Start();
    SetAutopilot(true);
    RunInto({ChavBash, ChavBash});
    EXPECT_EQ(ChavManager::Instance().Chavs.size(), 8u);
    // Both stretches must be left alive before the counts are read. The && stops at the first
    // death.
    EXPECT_TRUE(LeaveCell() && LeaveCell());
    EXPECT_GE(GameData::ChavsBashedOnRun(), 6);
    EXPECT_EQ(GameData::CoinsCollectedOnRun(), 2 * GameData::ChavsBashedOnRun());
    EXPECT_EQ(GameData::ChavsHit(), 0);
    EXPECT_THAT(ChavManager::Instance().Chavs, testing::IsEmpty());
    const auto isShadow = [](const GameObject* object) { return object->name == "Shadow" && object->IsActive(); };
    EXPECT_EQ(std::ranges::count_if(AllObjects(), isShadow), 1);
}

}  // namespace
}  // namespace tibba
