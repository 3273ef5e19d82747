#pragma once

#include <functional>

#include "menus/CloudSaveLoader.h"
#include "menus/Preloader.h"
#include "support/GameTest.h"

namespace tibba {

/// Runs a launch until the loading bar is full, and fails when the bar goes back, or stands still for more than a frame
/// once it has begun to fill. `eachFrame` looks at the game after every frame.
inline void ExpectTheLoadingBarKeepsMoving(
    playtest::Session& game, const std::function<void()>& eachFrame = [] {}) {
    // The first scene's bar, and then the game scene's, which takes over from where the first one has got to.
    const auto shownBar = [] {
        const Preloader* preloader = FindComponent<Preloader>();
        return (preloader ? preloader->loadingBarSlider : CloudSaveLoader::Instance().fakeLoaderSlider)->Value();
    };
    float shown = 0;
    int framesStill = 0;
    while (shown < 1) {
        ASSERT_LT(Time::Now(), 20) << "the bar stopped at " << shown;
        game.Step();
        eachFrame();
        const float now = shownBar();
        ASSERT_GE(now, shown);
        framesStill = now > shown ? 0 : framesStill + 1;
        if (shown > 0) {
            ASSERT_LE(framesStill, 1) << "the bar stood still at " << shown;
        }
        shown = now;
    }
}

}  // namespace tibba
