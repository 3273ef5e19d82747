#pragma once

#include <gmock/gmock.h>

#include "core/Game.h"
#include "playtest/Probes.h"
#include "playtest/Script.h"

/// The real game on a virtual device, with a data folder of its own (see playtest::Session):
///
///     Preferences::SetInt("runs", 5);  // before Start, only preferences and stores exist
///     Start();                         // up to the main menu; again for a restart
///     Play("tap MenuMain.playButton \n until state == Playing");
///     EXPECT_EQ(Probe("menu"), "MenuPlay");
///
/// A logged exception fails the test, unless the test clears `exceptions`.
class GameTest : public testing::Test, public playtest::Session {
protected:
    void TearDown() override { EXPECT_THAT(exceptions, testing::IsEmpty()); }

    /// Lines of a playtest script. One that fails ends the test.
    void Play(std::string_view script) { playtest::RunScript(*this, script); }
    std::string Probe(std::string_view probe) const { return playtest::ReadProbe(*this, probe); }
};
