#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A sound of assets/audio. Copies are the same clip; a default one is none and plays as silence.
class AudioClip {
public:
    AudioClip() = default;
    /// By file name without ".ogg". Returns at once and decodes in the background; a missing or damaged file is logged.
    static AudioClip Load(std::string_view name);

    const std::string& Name() const;
    /// 0 for one that is missing.
    float Seconds() const;
    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const AudioClip&) const = default;

private:
    struct Data;
    std::shared_ptr<Data> m_data;
};

}  // namespace engine
