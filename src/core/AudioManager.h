#pragma once

#include "core/Singleton.h"

namespace tibba {

/// Plays the effects on its own audio source, and the music or the street's ambience on the main camera's.
class AudioManager : public Singleton<AudioManager> {
public:
    /// As a volume: whatever the player's sound setting says.
    static constexpr float SOUND_SETTING = -1;

    /// Its volume is the settings screen's business.
    Ref<AudioSource> cameraAudioSource;

    std::vector<AudioClip> RobotDeath, TibbaJump;
    AudioClip MoneyChing, Powerup, DoorsSmashOpen, Splat, DinoRoar, DinoThud;
    AudioClip TibbaSlide, TibbaCackle, TibbaTripSplat;
    AudioClip MechanicalSmash, MetalSmash, BlimpSmash, ClothesLineSmash;
    AudioClip PopupOpen, PopupClose, MenuForward, MenuBack, MenuBongoTry, MenuAchievement, MenuMultiplierPower;
    AudioClip ShopUpgrade, CharacterSelectSwipe;
    AudioClip MainMusic, AmbientNoise;

    /// A volume above 0 holds even when sound is switched off.
    void PlaySound(const AudioClip& clip, float volumeOverride = SOUND_SETTING);
    void PlayMenuForward() { PlaySound(MenuForward); }
    void PlayMenuBack() { PlaySound(MenuBack); }
    void PlayPopupOpen() { PlaySound(PopupOpen); }
    void PlayPopupClose() { PlaySound(PopupClose); }
    void PlayCharacterSelectSwipe() { PlaySound(CharacterSelectSwipe); }
    void PlayShopUpgrade() { PlaySound(ShopUpgrade); }
    void PlayDinoRoar() { PlaySound(DinoRoar); }
    void PlayDinoThud() { PlaySound(DinoThud); }
    void PlayJump() { PlayOneOf(TibbaJump); }
    void PlayRobotDeath() { PlayOneOf(RobotDeath); }

    /// Each replaces the loop that was playing.
    void PlayMainMusic();
    void PlayAmbientStreet() { PlayLoop(AmbientNoise); }
    /// These three leave the effects alone.
    void PauseAllAudio() { cameraAudioSource->Pause(); }
    void ResumeAllAudio() { cameraAudioSource->Play(); }
    void StopAllAudio() { cameraAudioSource->Stop(); }

    /// The clip of the effects source while it plays, or none.
    AudioClip CurrentPlayingClip() const;

protected:
    void Awake() override;

private:
    void PlayOneOf(const std::vector<AudioClip>& clips);
    void PlayLoop(const AudioClip& clip);

    Ref<AudioSource> m_AudioSource;
};

}  // namespace tibba
