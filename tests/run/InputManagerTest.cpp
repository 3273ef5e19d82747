/*
 * Feeds drags and short presses to the InputManager at its target dpi and checks the swipes and
 * taps that it reports. The fixture's handler gathers each reported swipe in m_swipes, and Drag
 * plays one whole touch and hands back what was gathered during it.
 */
#include "core/GameData.h"
#include "run/InputManager.h"
#include "support/EngineTest.h"

namespace tibba {
namespace {

using enum InputManager::Swipe;

class InputManagerTest : public EngineTest {
protected:
    InputManagerTest() {
        device.dpi = InputManager::TargetDPI;
        InputManager::Instance().TouchSwipe.Add(
            [this](InputManager&, InputManager::Swipe swipe) { m_swipes.push_back(swipe); });
    }

    std::vector<InputManager::Swipe> Drag(Vec2 move, int moves) {
        Vec2 finger{270, 480};
        InputFeed::TouchDown(0, finger);
        Step();
        for (int i = 0; i < moves; ++i) {
            InputFeed::TouchMove(0, finger += move);
            Step();
        }
        InputFeed::TouchUp(0, finger);
        Step();
        // Emptying the list here keeps one drag's swipes out of the next one's result.
        return std::exchange(m_swipes, {});
    }

private:
    std::vector<InputManager::Swipe> m_swipes;
};

TEST_F(InputManagerTest, ATouchGivesOneSwipeAtMost) {
    // A drag too small to count still reports once, as None. Size and steps both matter: one move
    // of 16 is a swipe, three of 15.9 are not, and ten of 5 are while ten of 4 are not. Going up
    // takes a move of 20 where 19 fails, and an even diagonal counts as vertical.
    const struct {
        Vec2 move;
        int moves;
        InputManager::Swipe swipe;
    } cases[] = {
        {{16, 0}, 3, Right},  {{15.9f, 0}, 3, None}, {{-20, 5}, 9, Left}, {{0, 20}, 3, Up},    {{0, -19}, 3, None},
        {{30, -30}, 3, Down}, {{5, 0}, 10, Right},   {{4, 0}, 10, None},  {{-16, 0}, 1, Left},
    };
    for (const auto& [move, moves, swipe] : cases) {
        EXPECT_THAT(Drag(move, moves), testing::ElementsAre(swipe))
            << moves << " moves of " << move.x << ", " << move.y;
    }
}

TEST_F(InputManagerTest, AShortPressInARunIsATapAndTwoAreADoubleTap) {
    InputManager& input = InputManager::Instance();
    GameData::GameState() = GameState::Playing;
    EXPECT_THAT(Drag({}, 0), testing::IsEmpty());
    EXPECT_TRUE(input.HasTapped());
    EXPECT_FALSE(input.HasDoubleTapped());

    Drag({}, 0);
    EXPECT_TRUE(input.HasDoubleTapped());
    // The double tap has used up the first two presses, so a third does not pair with the second.
    Drag({}, 0);
    EXPECT_FALSE(input.HasDoubleTapped());
}

}  // namespace
}  // namespace tibba
