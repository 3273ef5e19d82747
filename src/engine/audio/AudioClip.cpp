/*
 * Loads sounds by name through a cache that lasts as long as the application's stores. The length
 * is read at once, while the Mixer decodes under the clip's name, by which AudioSource later asks
 * for the buffer.
 */
#include "engine/audio/AudioClip.h"

#include "engine/Application.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct LoadedClips : Store<LoadedClips> {
    std::map<std::string, AudioClip> byName;
};

}  // namespace

struct AudioClip::Data {
    std::string name;
    float seconds = 0;
};

AudioClip AudioClip::Load(std::string_view name) {
    // A first request puts an empty clip into the cache, and the reference lets the code below
    // fill it in place.
    AudioClip& clip = LoadedClips::Instance().byName[std::string(name)];
    if (clip) return clip;

    const std::filesystem::path file = Application::Config().assetDir / "audio" / fmt::format("{}.ogg", name);
    const std::optional<float> seconds = platform::Samples::SecondsOf(file);
    // An unreadable file is cached too, with 0 seconds, so it is logged once and not on every
    // load.
    clip.m_data = std::make_shared<Data>(Data{std::string(name), seconds.value_or(0)});
    if (seconds) {
        Mixer::Instance().BeginDecoding(clip.Name(), file);
    } else {
        Log::Error("Cannot read the sound {}", file.string());
    }
    return clip;
}

const std::string& AudioClip::Name() const {
    static const std::string NONE;
    return m_data ? m_data->name : NONE;
}

float AudioClip::Seconds() const {
    return m_data ? m_data->seconds : 0;
}

}  // namespace engine
