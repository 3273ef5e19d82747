#include "core/AudioManager.h"
#include "engine/audio/Mixer.h"
#include "menus/RunScreensTest.h"

namespace tibba {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// A mean square that nobody would hear.
constexpr double SILENCE = 1e-7;

class AudioManagerTest : public RunScreensTest {
protected:
    AudioManagerTest() { config.sound = true; }

    struct Recording {
        /// The mean square of the whole, and of its quietest second.
        double power = 0;
        double leastPower = 1;
        float peak = 0;
    };

    /// Runs the game and the mix side by side.
    Recording Record(int seconds) {
        constexpr int FRAMES_A_SECOND = 60;
        Recording recording;
        for (int second = 0; second < seconds; ++second) {
            double power = 0;
            for (int frame = 0; frame < FRAMES_A_SECOND; ++frame) {
                Step();
                for (const float sample : Mixer::Instance().Output()->Render(Time::FIXED_STEP)) {
                    power += sample * sample / platform::AudioDevice::MEMORY_RATE;
                    recording.peak = std::max(recording.peak, std::abs(sample));
                }
            }
            recording.power += power / seconds;
            recording.leastPower = std::min(recording.leastPower, power);
        }
        return recording;
    }

    /// Leaves in `sounds` the clips that began during the recording.
    Recording RecordARun(bool music, bool effects) {
        PlayerData::Music().SetValue(music);
        PlayerData::Sound().SetValue(effects);
        Start();
        SetAutopilot(true);
        BeginRun();
        Record(3);  // lets the sounds of the menu and the cut-scene die away
        sounds.clear();
        return Record(20);
    }
};

TEST_F(AudioManagerTest, TheMixOfARunHoldsTheMusicAndTheEffectsAsTheSettingsSay) {
    const Recording music = RecordARun(true, false);
    EXPECT_EQ(AudioManager::Instance().cameraAudioSource->Clip().Name(), "MainMusic");
    EXPECT_THAT(sounds, IsEmpty());
    EXPECT_GT(music.leastPower, 100 * SILENCE);

    const Recording effects = RecordARun(false, true);
    EXPECT_THAT(sounds, Contains("MoneyChing"));
    EXPECT_THAT(sounds, Contains(StartsWith("TibbaJump")));
    EXPECT_GT(effects.power, 100 * SILENCE);

    // The powers of unrelated sounds add up.
    const Recording both = RecordARun(true, true);
    EXPECT_NEAR(both.power, music.power + effects.power, std::min(music.power, effects.power) / 2);
    EXPECT_LT(both.peak, 1);

    EXPECT_LT(RecordARun(false, false).power, SILENCE);
}

TEST_F(AudioManagerTest, TheMenuHasTheAmbienceAndAGivenVolumeOverridesTheSetting) {
    Play("pref Sound 0 \n start");
    AudioManager& audio = AudioManager::Instance();
    EXPECT_THAT(sounds, ElementsAre("AmbientNoise"));
    EXPECT_GT(Record(1).power, SILENCE);

    audio.PauseAllAudio();
    Record(1);
    audio.PlayDinoRoar();
    EXPECT_LT(Record(1).power, SILENCE);
    audio.PlaySound(audio.DinoRoar, 0.5f);
    EXPECT_GT(Record(1).power, SILENCE);
}

TEST_F(AudioManagerTest, TheGameAsksForExactlyTheClipsThatThereAreAndEachDecodes) {
    Start();
    EXPECT_FALSE(Logged("Cannot read the sound"));
    // The mixer knows only the clips that the scene has asked for.
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(config.assetDir / "audio")) {
        EXPECT_TRUE(Mixer::Instance().Buffer(names.emplace_back(file.path().stem()))) << file.path();
    }
    EXPECT_THAT(names, Not(IsEmpty()));
    EXPECT_GE(AudioManager::Instance().MainMusic.Seconds(), 45);
}

}  // namespace
}  // namespace tibba
