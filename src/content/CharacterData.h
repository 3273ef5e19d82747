#pragma once

#include "core/prefs/LocalPrefs.h"

namespace tibba {

// clang-format off
#define TIBBA_CHARACTER_NAMES(NAME) \
    NAME(TibbaOriginal) NAME(TibbaWonder) NAME(TibbaZombie) NAME(TibbaHippy) NAME(TibbaBanana) \
    NAME(Astrotibba) NAME(TibbaDino) NAME(TibbaPenguin) NAME(Superhero) NAME(TibbaPanda) \
    NAME(TibbaGirl) NAME(TibbaNinja) NAME(TibbaXmas) NAME(TibbaBarbarian) NAME(CaptainCuddles) \
    NAME(ArabPrince) NAME(Snowman) NAME(Gingerbreadman) NAME(Cupid) NAME(EasterBunny) \
    NAME(Footballer) NAME(India) NAME(Alien) NAME(JudoGirl) NAME(HotDogGuy) \
    NAME(GoKarter) NAME(Skeleton) NAME(Cricket) NAME(Slumboy) NAME(Santa) \
    NAME(RussiaGirl) NAME(Heart) NAME(Mexican) NAME(Guardian) NAME(BrazilianGirl) \
    NAME(RollerSkater) NAME(CarpetMan) NAME(Kangoroo) NAME(Golem) NAME(RorirBear)
// clang-format on

/// TibbaXmas and India have no costume.
enum class CharacterNames {
#define MEMBER(Name) Name,
    TIBBA_CHARACTER_NAMES(MEMBER)
#undef MEMBER
};

/// The member's name, or its number when it has none.
std::string ToString(CharacterNames name);

enum class SaveType { Unsecure, BasicScramble };

/// One costume. The catalogue owns the records and they never move, so keep a pointer or a reference.
class CharacterData {
public:
    explicit CharacterData(std::string_view unlockKey);
    CharacterData(const CharacterData&) = delete;
    CharacterData& operator=(const CharacterData&) = delete;

    std::string Name;
    std::string Description;
    /// Names its art: models/cast/<ArtName>.glb, portraits/<ArtName>.png and portraits/<ArtName>Head.png.
    std::string ArtName;
    Template characterTemplate;
    Sprite characterSprite, characterHeadSprite;
    /// The model's scale inside a menu.
    float selectMenuScaleMultiplier = 0;
    int Price = 0;
    /// What PlayerData::SkinSelected stores.
    int ID = 0;
    CharacterNames CharacterEnum = CharacterNames::TibbaOriginal;
    SaveType m_SaveType = SaveType::Unsecure;

    bool IsFree = false;
    /// Comes from an event, the hunt, tokens or an offer, rather than from the shop.
    bool IsSpecial = false;
    /// This week's Thursday throwback.
    bool IsCurrentlyOnDailyEvent = false;
    bool IsOnOfferToday = false;
    bool IsMonthlyCollectable = false;
    bool NeedsTokensToUnlock = false;
    bool UsingV2AnimationNames = false;
    bool HasGender = false;
    bool IsMale = false;

    /// Where the resurrection shield and wings sit, from the model's attachment point.
    Vec3 ShieldPositionOffset, WingsPositionOffset;
    bool UseWingRotationOverride = false;
    Vec3 WingsRotation;
    Vec3 BasePositionOffset;

    bool IsUnlocked() const;
    void SetIsUnlocked(bool unlocked);
    bool IsEquipped() const;
    /// Also counts towards the collector's award. Does not flush.
    void Unlock();
    /// Flushes. Does nothing for a locked costume.
    void SetAsSelected() const;
    /// Selects it only in the main menu, never in the middle of a run.
    void UnlockAndSelect();

private:
    LocalPrefsBool basicIsUnlocked;
    LocalPrefsBoolScrambled scrambledIsUnlocked;
};

}  // namespace tibba
