#pragma once

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "run/GamePlayer.h"
#include "support/GameTest.h"

namespace tibba {

/// A player who is past both tutorials and sees no adverts between screens.
class RunScreensTest : public GameTest {
protected:
    RunScreensTest() { Play("pref FinishedTutorial 1 \n pref GemTutorial 1 \n pref IsHsowingAds 0"); }

    /// From the main menu to the end of the opening cut-scene.
    void BeginRun() {
        Play("tap MenuMain.playButton \n until menu == MenuPlay");
        ASSERT_TRUE(RunUntil([] { return !GameData::IsCameraInCutscene() && !GameData::IsCutscenePlaying(); }));
        Step();
    }

    /// Up to the resurrection offer.
    void Die() {
        Play("until menu == MenuPlay \n until dead == 0");
        GamePlayer::Instance().KillPlayer(false);
        Play("until menu == MenuResurrection");
    }

    void EndRun() {
        Die();
        Play("tap MenuResurrection.skipButton \n until menu == MenuDeath");
    }
};

}  // namespace tibba
