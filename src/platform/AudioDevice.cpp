/*
 * Wraps OpenAL: AudioDevice opens the speakers or an in-memory output, SoundBuffer holds samples
 * and Voice plays one buffer. Buffers and voices work on the current context, so an AudioDevice
 * must be created before them and outlive them.
 */
#include "platform/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <stdexcept>

#include "platform/MutedErrorStream.h"

namespace platform {
namespace {

// The sounds are mixed for two speakers already, so they get no headphone processing.
constexpr ALCint SPEAKER_FORMAT[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
// Pairs of key and value, ended by 0. Mono floats are what Render relies on when it reserves one
// float per frame.
constexpr ALCint MEMORY_FORMAT[] = {ALC_FORMAT_CHANNELS_SOFT,
                                    ALC_MONO_SOFT,
                                    ALC_FORMAT_TYPE_SOFT,
                                    ALC_FLOAT_SOFT,
                                    ALC_FREQUENCY,
                                    AudioDevice::MEMORY_RATE,
                                    0};

void CloseDevice(ALCdevice* device) {
    alcCloseDevice(device);
}

void DestroyContext(ALCcontext* context) {
    // A context has to be released as the current one before it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

}  // namespace

// Members are destroyed in reverse order, so the context goes before the device it was created on.
// Keep the device first.
struct AudioDevice::Handles {
    std::unique_ptr<ALCdevice, void (*)(ALCdevice*)> device{nullptr, CloseDevice};
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context{nullptr, DestroyContext};
};

AudioDevice::AudioDevice(Output output) : m_handles(std::make_unique<Handles>()) {
    auto& [device, context] = *m_handles;
    const MutedErrorStream muted;
    const bool toMemory = output == Output::Memory;
    device.reset(toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (device) context.reset(alcCreateContext(device.get(), toMemory ? MEMORY_FORMAT : SPEAKER_FORMAT));
    // A failed device leaves the context null, so one check covers all three steps. On a throw,
    // m_handles still closes whatever was opened.
    if (!context || !alcMakeContextCurrent(context.get())) throw std::runtime_error("No sound device");
}

// Defined here because Handles is complete only in this file, and unique_ptr needs the full type
// to delete it.
AudioDevice::~AudioDevice() = default;

void AudioDevice::SetPaused(bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(m_handles->device.get());
}

// Works only with Output::Memory, as only a loopback device can be rendered by hand. Each call
// continues where the last one stopped.
std::vector<float> AudioDevice::Render(float seconds) {
    std::vector<float> mix(static_cast<std::size_t>(seconds * MEMORY_RATE));
    alcRenderSamplesSOFT(m_handles->device.get(), mix.data(), static_cast<ALCsizei>(mix.size()));
    return mix;
}

SoundBuffer::SoundBuffer(const Samples& samples) {
    alGenBuffers(1, &m_name);
    // The size is in bytes, so 100 values are passed as 200. OpenAL copies the data, and the
    // samples may be freed afterwards.
    alBufferData(m_name, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                 static_cast<ALsizei>(samples.values.size() * sizeof(short)), samples.rate);
}

// OpenAL refuses to delete a buffer that is still attached to a source, so voices must be
// destroyed before their buffer.
SoundBuffer::~SoundBuffer() {
    alDeleteBuffers(1, &m_name);
}

Voice::Voice(const SoundBuffer& buffer) {
    alGenSources(1, &m_name);
    alSourcei(m_name, AL_BUFFER, static_cast<ALint>(buffer.m_name));
}

Voice::~Voice() {
    alDeleteSources(1, &m_name);
}

void Voice::SetGain(float gain) {
    alSourcef(m_name, AL_GAIN, gain);
}

void Voice::SetPitch(float pitch) {
    alSourcef(m_name, AL_PITCH, pitch);
}

void Voice::SetLoop(bool loop) {
    alSourcei(m_name, AL_LOOPING, loop);
}

void Voice::Seek(float seconds) {
    alSourcef(m_name, AL_SEC_OFFSET, seconds);
}

// Calling this on a voice that is already playing starts it again from the beginning.
void Voice::Play() {
    alSourcePlay(m_name);
}

bool Voice::IsPlaying() const {
    // Starts as stopped, so a query that fails reads as not playing. A paused voice also returns
    // false.
    ALint state = AL_STOPPED;
    alGetSourcei(m_name, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace platform
