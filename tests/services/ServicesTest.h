#pragma once

#include "support/GameTest.h"
#include "support/LoopbackServer.h"

/// The game of a player who is past the tutorials.
class ServicesTest : public GameTest {
protected:
    ServicesTest() { SkipTutorials(); }

    static void SkipTutorials() {
        engine::Preferences::SetInt("FinishedTutorial", 1);
        engine::Preferences::SetInt("GemTutorial", 1);
    }

    /// Runs into the first hazard and turns the resurrection down.
    void RunAndDie() {
        Play(Probe("menu") == "MenuDeath" ? "tap MenuDeath.nextButton \n tap MenuCharacter.playButton"
                                          : "tap MenuMain.playButton");
        Play("until menu == MenuResurrection \n tap MenuResurrection.skipButton \n wait 2");
    }

    int RequestsFor(const std::string& path) const {
        return static_cast<int>(std::ranges::count(server.Requests(), path, &LoopbackServer::Request::path));
    }

    LoopbackServer server;
};
