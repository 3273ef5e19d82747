/*
 * Routes playback to two audio sources: one on this object for overlapping effects, and one on the
 * main camera for a single looping track. Awake fills both references, so it must run before any
 * play call, and it can set up the camera's source only if CameraManager already holds its camera.
 */
#include "core/AudioManager.h"

#include "core/CameraManager.h"
#include "core/PlayerData.h"
#include "core/QFUtility.h"

namespace tibba {

namespace {

// Reuses a source that is already on the object, keeping its settings, and adds one only when
// there is none.
AudioSource& SourceOn(GameObject& object) {
    auto* source = object.GetComponent<AudioSource>();
    return source ? *source : object.AddComponent<AudioSource>();
}

}  // namespace

void AudioManager::Awake() {
    Log::Info("AudioManager Awake");
    m_AudioSource = SourceOn(gameObject());
    if (const Ref<Camera> camera = CameraManager::Instance().MainCamera) {
        cameraAudioSource = SourceOn(camera->gameObject());
        cameraAudioSource->SetLoop(true);
    }
}

// An override of 0.5 plays at 0.5, but 0 does not mute: like SOUND_SETTING, it falls back to the
// player's setting.
void AudioManager::PlaySound(const AudioClip& clip, float volumeOverride) {
    m_AudioSource->PlayOneShot(clip,
                               volumeOverride > 0 ? volumeOverride : static_cast<float>(PlayerData::Sound().Value()));
}

// An empty set plays nothing, and the guard keeps the random pick from being asked to choose from
// no clips.
void AudioManager::PlayOneOf(const std::vector<AudioClip>& clips) {
    if (!clips.empty()) PlaySound(QFUtility::RandomFromArray(clips));
}

void AudioManager::PlayMainMusic() {
    if (cameraAudioSource->Volume() >= 1) return;
    Log::Info("Audio:: PlayMainMusic");
    PlayLoop(MainMusic);
}

// The clip is set before Play so that the new track is the one that starts. It repeats because
// Awake switched looping on for this source.
void AudioManager::PlayLoop(const AudioClip& clip) {
    cameraAudioSource->SetClip(clip);
    cameraAudioSource->Play();
}

AudioClip AudioManager::CurrentPlayingClip() const {
    return m_AudioSource->IsPlaying() ? m_AudioSource->Clip() : AudioClip();
}

}  // namespace tibba
