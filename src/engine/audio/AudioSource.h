#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip, looped or not, and any number of one-shots over it. Without a sound device it is silent and
/// otherwise behaves the same. Deactivating the object stops it.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClip& Clip() const;
    /// Stops the clip that was playing.
    void SetClip(AudioClip clip);
    void SetLoop(bool loop);
    float Volume() const;
    void SetVolume(float volume);
    void SetPitch(float pitch);
    /// Where in the clip it is playing, or will start.
    void SetPosition(float seconds);

    /// Goes on after Pause; otherwise starts the clip.
    void Play();
    void Pause();
    /// Stops the one-shots too.
    void Stop();
    /// The clip; one-shots do not count.
    bool IsPlaying() const;

    /// `volume` is multiplied by the source's. It keeps the pitch that it starts with.
    void PlayOneShot(const AudioClip& clip, float volume = 1);

protected:
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void LateUpdate() override;

    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
