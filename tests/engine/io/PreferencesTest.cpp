/*
 * Puts saved preferences through restarts, crashes, damaged files, a full disk and a second
 * running copy. Tests change values, end the app in some way and restart it to see what reached
 * the disk. Restart shuts down in an orderly way and writes pending changes, whereas Abandon drops
 * them, so the choice between the two decides what a test proves.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/Files.h"
#include "platform/SaveFile.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using platform::SaveFile;
using testing::HasSubstr;
using testing::ThrowsMessage;
using PreferencesTest = EngineTest;

/// While it lives, no file can grow.
class FullDisk {
public:
    FullDisk() {
        // Unless ignored, this signal would end the process at the first write over the limit; now
        // the write merely fails.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit drops to 0. The hard one stays, because an ordinary process could
        // not raise it again afterwards.
        const rlimit none{0, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

TEST_F(PreferencesTest, KeepValuesKindsAndDeletionsAcrossARestart) {
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end.
    const std::string awkward("'); DROP TABLE preferences;\0\xff", 29);
    Preferences::SetInt("least", INT_MIN);
    Preferences::SetString("digits", "42");
    Preferences::SetString(awkward, awkward);
    Preferences::SetInt("gone", 1);
    Preferences::Save();
    // Deleted after the save, so the deletion itself has to reach the disk during the restart.
    Preferences::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("least"), INT_MIN);
    EXPECT_EQ(Preferences::GetString("digits"), "42");
    // A value stored as text is not converted: asking for a number gives the default.
    EXPECT_EQ(Preferences::GetInt("digits", -1), -1);
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, ACrashLosesOnlyWhatCameAfterTheLastPause) {
    Preferences::SetInt("coins", 1);
    app->SetPaused(true);
    Preferences::SetInt("coins", 2);
    app->Abandon();
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 1);
}

TEST_F(PreferencesTest, ADamagedSaveIsSetAsideAndTheLastGoodOneUsed) {
    const std::filesystem::path save = config.dataDir / SaveFile::FILE_NAME;
    Preferences::SetInt("coins", 7);
    int number = 0;
    for (const int bytesLeft : {0, 50, 5000}) {
        Preferences::SetInt("launches", ++number);
        // Closes the app so that the save is complete on disk before it is cut short.
        app.reset();
        const std::string damaged = platform::ReadFile(save)->substr(0, bytesLeft);
        platform::WriteFile(save, damaged);
        log.clear();
        Restart();

        EXPECT_EQ(Preferences::GetInt("coins"), 7);
        // The fallback holds even the value set just before the damage, not merely an older state.
        EXPECT_EQ(Preferences::GetInt("launches"), number);
        EXPECT_TRUE(Logged("damaged"));
        EXPECT_EQ(platform::ReadFile(fmt::format("{}.damaged-{}", save.string(), number)), damaged);
    }
}

TEST_F(PreferencesTest, AFullDiskIsLoggedAndTheChangesGoOutWithTheNextFlush) {
    Preferences::SetInt("coins", 1);
    Restart();
    {
        const FullDisk full;
        Preferences::SetInt("coins", 2);
        // The write on shutdown fails here, so 2 is lost and the restarted app reads 1.
        Restart();
        EXPECT_EQ(Preferences::GetInt("coins"), 1);
        Preferences::SetInt("coins", 3);
        Preferences::Save();
    }
    EXPECT_TRUE(Logged("Cannot write the save"));
    Preferences::Save();
    // Rules out a write on shutdown: 3 can only come from the Save above.
    app->Abandon();
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 3);
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesOneWholeFlush) {
    for (int round = 0; round < 25; ++round) {
        // Nothing may be open at the fork, or parent and child would share the save.
        app.reset();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Only the child, where fork returned 0, enters this loop, and it never leaves it by
        // itself.
        for (int flush = 0; child == 0; ++flush) {
            if (flush % 20 == 0) Restart();
            Preferences::SetInt("coins", Preferences::GetInt("coins") + 1);
            Preferences::SetInt("debt", Preferences::GetInt("debt") - 1);
            Preferences::Save();
        }
        // The delay grows from 0 to 31.2 ms, so that the kills strike at different points of the
        // child's work.
        std::this_thread::sleep_for(std::chrono::microseconds(1300 * round));
        kill(child, SIGKILL);
        // Waits until the child is really gone before the save is opened again.
        waitpid(child, nullptr, 0);
        Restart();
        // Both values change by one within the same flush, so unequal amounts would mean that half
        // a flush was kept.
        ASSERT_EQ(Preferences::GetInt("coins"), -Preferences::GetInt("debt"));
    }
    EXPECT_FALSE(Logged("damaged"));
}

TEST_F(PreferencesTest, ASecondCopyIsTurnedAway) {
    EXPECT_THAT([&] { SaveFile(config.dataDir, {}); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

}  // namespace
}  // namespace engine
