#pragma once

#include <memory>
#include <vector>

#include "platform/Samples.h"

namespace platform {

/// Where voices are mixed. One exists at a time, and it outlives every SoundBuffer and Voice.
class AudioDevice {
public:
    enum class Output { Speakers, Memory };
    static constexpr int MEMORY_RATE = 44100;

    /// Throws when there is no such device.
    explicit AudioDevice(Output output);
    ~AudioDevice();

    /// Holds every voice where it is.
    void SetPaused(bool paused);
    /// For Output::Memory: plays on for that long and returns the mix, in mono.
    std::vector<float> Render(float seconds);

private:
    struct Handles;
    std::unique_ptr<Handles> m_handles;
};

/// Samples that the device can play.
class SoundBuffer {
public:
    explicit SoundBuffer(const Samples& samples);
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

private:
    friend class Voice;
    unsigned m_name = 0;
};

/// One playing of a buffer, which must outlive it. It begins with Play and falls silent when destroyed.
class Voice {
public:
    explicit Voice(const SoundBuffer& buffer);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void SetGain(float gain);
    void SetPitch(float pitch);
    void SetLoop(bool loop);
    void Seek(float seconds);
    void Play();
    bool IsPlaying() const;

private:
    unsigned m_name = 0;
};

}  // namespace platform
