/*
 * Opens the sound device once and turns sound files into device buffers. BeginDecoding stores a
 * future under the name, and Buffer polls it, so a caller asks again until it gets a pointer.
 */
#include "engine/audio/Mixer.h"

#include "engine/Application.h"
#include "engine/base/Log.h"

namespace engine {

Mixer::Mixer() {
    using enum platform::AudioDevice::Output;
    if (!Application::Config().sound) return;
    try {
        m_device.emplace(Device::Current().IsRealTime() ? Speakers : Memory);
    } catch (const std::runtime_error& error) {
        Log::Warning("{}: the game is silent", error.what());
    }
}

void Mixer::BeginDecoding(const std::string& name, const std::filesystem::path& file) {
    if (!m_device) return;
    const std::launch when = Device::Current().IsRealTime() ? std::launch::async : std::launch::deferred;
    m_sounds[name].decoding = std::async(when, platform::Samples::Decode, file);
}

const platform::SoundBuffer* Mixer::Buffer(const std::string& name) {
    const auto found = m_sounds.find(name);
    if (found == m_sounds.end()) return nullptr;
    Sound& sound = found->second;
    // A deferred future reports `deferred`, not `timeout`, so on a simulated clock the file is
    // decoded inside get(), on the first call.
    if (sound.decoding.valid() && sound.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
        // get() leaves the future invalid, so the result is handled, or the damage logged, once.
        const platform::Samples samples = sound.decoding.get();
        if (samples.values.empty()) {
            Log::Error("The sound {}.ogg is damaged", name);
        } else {
            sound.buffer.emplace(samples);
        }
    }
    return sound.buffer ? &*sound.buffer : nullptr;
}

}  // namespace engine
