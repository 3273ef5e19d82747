/*
 * Listens to what the mixer really produces, using a device that renders into memory. The fixture
 * writes a short sine tone and a broken file as assets and restarts the engine to pick them up.
 * Listen then renders sound, lets the game run for the same time and reports peak level and
 * frequency, from which the tests judge volume, pitch, overlap, pausing and silence.
 */
#include <sndfile.hh>

#include <numbers>

#include "engine/audio/Mixer.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr int RATE = platform::AudioDevice::MEMORY_RATE;
constexpr float TONE_HERTZ = 440;

/// Its assets are one clip, "tone": half a second of a sine wave.
class AudioTest : public EngineTest {
protected:
    AudioTest() {
        config.assetDir = config.dataDir;
        config.sound = true;
        platform::WriteFile(config.assetDir / "settings.json", "{}");
        platform::WriteFile(config.assetDir / "audio/damaged.ogg", "OggS and no more");
        std::vector<float> wave(RATE / 2);
        for (std::size_t i = 0; i < wave.size(); ++i)
            wave[i] = 0.2f * std::sin(2 * std::numbers::pi * TONE_HERTZ * i / RATE);
        // The handle is a temporary, so the file is closed and complete at the end of this
        // statement, before the restart.
        SndfileHandle(config.assetDir / "audio/tone.ogg", SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, RATE)
            .write(wave.data(), std::ssize(wave));
        Restart();
    }

    struct Heard {
        float loudness = 0;
        float hertz = 0;
    };

    /// Runs the game and the mix side by side, and measures the second half, when any fade is over.
    Heard Listen(float seconds) {
        platform::AudioDevice& output = *Mixer::Instance().Output();
        // The first half is rendered and thrown away.
        output.Render(seconds / 2);
        const std::vector<float> mix = output.Render(seconds / 2);
        RunFor(seconds);
        Heard heard;
        for (std::size_t i = 1; i < mix.size(); ++i) {
            heard.loudness = std::max(heard.loudness, mix[i]);
            // Each rise through zero is one wave. The measured part lasts seconds / 2, hence the
            // factor: for 1.4 s at 440 Hz, 308 waves * 2 / 1.4 = 440.
            if (mix[i - 1] < 0 && mix[i] >= 0) heard.hertz += 2 / seconds;
        }
        return heard;
    }
    bool IsSilent(float seconds = 0.1f) { return Listen(seconds).loudness < 0.001f; }
};

TEST_F(AudioTest, ALoopIsHeardAtItsVolumeAndPitchUntilItsObjectIsSwitchedOff) {
    auto& source = Spawn<AudioSource>();
    source.SetClip(AudioClip::Load("tone"));
    source.SetLoop(true);
    source.Play();
    // The measured part runs from 0.7 to 1.4 s, beyond the end of the half-second clip, so only a
    // loop can be heard there.
    const Heard plain = Listen(1.4f);
    EXPECT_GT(plain.loudness, 0.05f);
    EXPECT_NEAR(plain.hertz, TONE_HERTZ, 10);

    source.SetVolume(0.5f);
    source.SetPitch(2);
    const Heard changed = Listen(1);
    EXPECT_NEAR(changed.loudness / plain.loudness, 0.5f, 0.1f);
    EXPECT_NEAR(changed.hertz, 2 * TONE_HERTZ, 20);

    source.SetActive(false);
    EXPECT_TRUE(IsSilent());
}

TEST_F(AudioTest, OneShotsOverlapAndEnd) {
    auto& source = Spawn<AudioSource>();
    source.PlayOneShot(AudioClip::Load("tone"));
    const float one = Listen(0.2f).loudness;
    // The remaining 0.3 s of the clip falls into the half that is not measured.
    EXPECT_TRUE(IsSilent(1));

    source.PlayOneShot(AudioClip::Load("tone"));
    source.PlayOneShot(AudioClip::Load("tone"), 0.5f);
    // Both copies start together and run in step, so their peaks add up: 1 + 0.5.
    EXPECT_NEAR(Listen(0.2f).loudness / one, 1.5f, 0.1f);
}

TEST_F(AudioTest, APausedClipGoesOnWhereItWasWithOrWithoutADevice) {
    for (const bool sound : {true, false}) {
        config.sound = sound;
        Restart();
        // Without a device there is nothing to listen to, so game time passes and the answer is
        // always false. The expectations on IsPlaying hold in both cases.
        const auto isHeard = [&](float seconds) { return sound ? !IsSilent(seconds) : (RunFor(seconds), false); };
        auto& source = Spawn<AudioSource>();
        source.SetClip(AudioClip::Load("tone"));
        source.SetPosition(0.1f);
        source.Play();
        EXPECT_EQ(isHeard(0.2f), sound);
        source.Pause();
        EXPECT_FALSE(isHeard(1));

        source.Play();
        // Play began at 0.1 s and paused at 0.3 s, so this brings the clip to 0.45 of its 0.5 s.
        EXPECT_EQ(isHeard(0.15f), sound);
        EXPECT_TRUE(source.IsPlaying());
        // The clip ends after another 0.05 s, before the measured part begins at 0.1 s.
        EXPECT_FALSE(isHeard(0.2f));
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(AudioTest, AMissingOrDamagedClipIsNamedAndPlaysAsSilence) {
    auto& source = Spawn<AudioSource>();
    for (const char* name : {"missing", "damaged"}) {
        // Loading still gives a clip that can be set and played; the failure appears in the log
        // with the file's path.
        source.SetClip(AudioClip::Load(name));
        source.Play();
        source.PlayOneShot(source.Clip());
        EXPECT_TRUE(IsSilent());
        EXPECT_TRUE(Logged(fmt::format("audio/{}.ogg", name)));
    }
}

}  // namespace
}  // namespace engine
