#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Store.h"
#include "platform/AudioDevice.h"

namespace engine {

/// The sound device and the decoded clips, behind AudioClip and AudioSource. On a simulated clock it plays into memory.
class Mixer : public Store<Mixer> {
public:
    Mixer();

    /// Raised with the name of each clip that starts at a volume above 0, with or without a device.
    Event<const std::string&> onPlay;

    /// Null when the game is silent.
    platform::AudioDevice* Output() { return m_device ? &*m_device : nullptr; }

    void BeginDecoding(const std::string& name, const std::filesystem::path& file);
    /// Null until the clip is decoded, and for good when it cannot be.
    const platform::SoundBuffer* Buffer(const std::string& name);

private:
    struct Sound {
        std::future<platform::Samples> decoding;
        std::optional<platform::SoundBuffer> buffer;
    };

    std::optional<platform::AudioDevice> m_device;
    std::map<std::string, Sound> m_sounds;
};

}  // namespace engine
