/*
 * Plays one main clip and a list of overlapping one-shots. LateUpdate drives them: it tries to
 * give each a voice, moves its count on and clears away what is over. Stopping or changing the
 * main clip goes through Rewind, which forgets its place, while Pause normally drops just the
 * voice. Changes to volume, pitch or loop reach a sounding voice through Tune.
 */
#include "engine/audio/AudioSource.h"

#include <list>

#include "engine/audio/Mixer.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

/// Beyond this the oldest is cut off.
constexpr std::size_t MOST_ONE_SHOTS = 24;
// At a pitch of 0 or less the count would not move forward, and the clip would never end.
constexpr float LOWEST_PITCH = 0.01f;

/// A clip being played. Its place is counted in frames, so that it behaves the same with or without a voice to be heard
/// through: there may be no device, or the clip may not be decoded yet.
struct Playback {
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float seconds = 0;
    std::optional<platform::Voice> voice;

    // True from the start for a clip of 0 seconds, so a missing one gets no voice.
    bool HasEnded() const { return seconds >= clip.Seconds(); }
    // The count may reach the end before the voice does; waiting for both keeps the tail from
    // being cut off.
    bool IsOver() const { return HasEnded() && !(voice && voice->IsPlaying()); }

    void Advance() {
        seconds += Time::RealDelta() * pitch;
        // The wrap keeps a looping clip below its length, so it does not end by itself.
        if (loop && clip.Seconds() > 0) seconds = std::fmod(seconds, clip.Seconds());
    }

    void Tune(float sourceVolume) {
        if (!voice) return;
        voice->SetGain(volume * sourceVolume);
        voice->SetPitch(pitch);
        voice->SetLoop(loop);
    }

    void TryToSound(float sourceVolume) {
        // Does nothing once there is a voice, so it can be called every frame until the buffer is
        // decoded.
        const platform::SoundBuffer* buffer = voice || HasEnded() ? nullptr : Mixer::Instance().Buffer(clip.Name());
        if (!buffer) return;
        auto& started = voice.emplace(*buffer);
        Tune(sourceVolume);
        // A clip that got its buffer 0.3 seconds late, at pitch 1, is joined at 0.3, in step with
        // the count.
        started.Seek(seconds);
        started.Play();
    }

    void Begin(float sourceVolume) {
        voice.reset();
        TryToSound(sourceVolume);
        // Raised even when no voice could be had yet, but not for an empty clip or at zero volume.
        if (clip && volume * sourceVolume > 0) Mixer::Instance().onPlay(clip.Name());
    }
};

}  // namespace

struct AudioSource::State {
    float volume = 1;
    Playback main;
    bool isPlaying = false;
    std::list<Playback> oneShots;

    void Rewind() {
        isPlaying = false;
        main.seconds = 0;
        main.voice.reset();
    }
};

AudioSource::AudioSource() : m_state(std::make_unique<State>()) {}

AudioSource::~AudioSource() = default;

const AudioClip& AudioSource::Clip() const {
    return m_state->main.clip;
}

void AudioSource::SetClip(AudioClip clip) {
    m_state->Rewind();
    m_state->main.clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    m_state->main.loop = loop;
    m_state->main.Tune(Volume());
}

float AudioSource::Volume() const {
    return m_state->volume;
}

void AudioSource::SetVolume(float volume) {
    m_state->volume = Clamp01(volume);
    m_state->main.Tune(Volume());
    // A one-shot keeps its own volume as a factor: 0.5 at a source volume of 0.5 sounds at 0.25.
    for (Playback& oneShot : m_state->oneShots) oneShot.Tune(Volume());
}

void AudioSource::SetPitch(float pitch) {
    m_state->main.pitch = std::max(LOWEST_PITCH, pitch);
    // One-shots already under way keep the pitch they began with.
    m_state->main.Tune(Volume());
}

void AudioSource::SetPosition(float seconds) {
    Playback& main = m_state->main;
    main.seconds = std::max(0.0f, seconds);
    if (main.voice) main.voice->Seek(main.seconds);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    // Playing again while playing starts over; after Pause the flag is false, so the clip goes on
    // from its kept place.
    if (m_state->isPlaying) m_state->Rewind();
    m_state->isPlaying = true;
    m_state->main.Begin(Volume());
}

void AudioSource::Pause() {
    // At its end there is no place worth keeping, so the next Play starts from the beginning.
    if (m_state->main.HasEnded()) return m_state->Rewind();
    m_state->isPlaying = false;
    m_state->main.voice.reset();
}

void AudioSource::Stop() {
    m_state->Rewind();
    m_state->oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    // Turns false as soon as the count reaches the end, even if the voice is still finishing.
    return m_state->isPlaying && !m_state->main.HasEnded();
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) {
    if (!IsActiveAndEnabled() || volume <= 0) return;
    std::list<Playback>& oneShots = m_state->oneShots;
    if (oneShots.size() == MOST_ONE_SHOTS) oneShots.pop_front();
    Playback& oneShot = oneShots.emplace_back();
    oneShot.clip = clip;
    oneShot.volume = volume;
    oneShot.pitch = m_state->main.pitch;
    oneShot.Begin(Volume());
}

void AudioSource::LateUpdate() {
    if (m_state->isPlaying) {
        // Sounding comes before advancing, so a new voice starts at the place reached so far and
        // not a frame ahead.
        m_state->main.TryToSound(Volume());
        m_state->main.Advance();
        if (m_state->main.IsOver()) m_state->Rewind();
    }
    for (Playback& oneShot : m_state->oneShots) {
        oneShot.TryToSound(Volume());
        oneShot.Advance();
    }
    m_state->oneShots.remove_if(std::mem_fn(&Playback::IsOver));
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnApplicationPause(bool paused) {
    // This pauses the whole output, not just this source. There is none to pause without a device.
    if (platform::AudioDevice* output = Mixer::Instance().Output()) output->SetPaused(paused);
}

}  // namespace engine
