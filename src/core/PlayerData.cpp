/*
 * Works out what the worn costume and the upgrade levels are worth, and reads or writes token
 * counts by number. Each bonus method hands WornBonus a short list of costumes with their values,
 * and gets back the one whose ID matches the selected skin, or a neutral value. Nothing is cached,
 * so a change of costume or level shows at the next call.
 */
#include "core/PlayerData.h"

#include "content/TTCharacterData.h"
#include "core/QFUtility.h"

namespace tibba {

namespace {

const TTCharacterData& Costumes() {
    return TTCharacterData::Instance();
}

template <class T>
struct Bonus {
    // A reference, so the costume table has to outlive the list; the lists here are used up within
    // one call.
    const CharacterData& costume;
    T value;
};

/// The value of the costume that is worn, if it is among them.
template <class T>
T WornBonus(std::initializer_list<Bonus<T>> bonuses, T otherwise) {
    const int worn = PlayerData::SkinSelected().Value();
    // The first match wins and values are never added up, so a costume belongs in a list once.
    for (const Bonus<T>& bonus : bonuses) {
        if (bonus.costume.ID == worn) return bonus.value;
    }
    return otherwise;
}

// Returns a pointer so that an index outside 1 to 4 can be told apart from a count of zero.
LocalPrefsInt* TokenCount(int index) {
    switch (index) {
        case 1:
            return &PlayerData::Token1();
        case 2:
            return &PlayerData::Token2();
        case 3:
            return &PlayerData::Token3();
        case 4:
            return &PlayerData::Token4();
        default:
            return nullptr;
    }
}

}  // namespace

float PlayerData::SlowTime() {
    // Level 2 gives 7 seconds, and the Penguin makes that 12.
    return AtLevel(TimeSlowLengths, TimeSlow()) + TimeSlowIncrease();
}

float PlayerData::MagnetTime() {
    return AtLevel(MagnetLengths, Magnet()) + MagnetTimeIncrease();
}

int PlayerData::InvincibilityDistance() {
    // The costume adds metres on top of the level: 100 at level 0 becomes 350 for the Hippy.
    return AtLevel(InvincibilityDistances, Invincibility()) + WornBonus<int>({{Costumes().Hippy, 250}}, 0);
}

float PlayerData::TimeSlowIncrease() {
    return WornBonus<float>({{Costumes().Penguin, 5}}, 0);
}

float PlayerData::MagnetTimeIncrease() {
    return WornBonus<float>({{Costumes().SkaterGirl, 5}, {Costumes().Penguin, 5}}, 0);
}

float PlayerData::PunkPointMultiplier() {
    // Multipliers fall back to 1 and increases to 0, so that a costume without the bonus changes
    // nothing.
    return WornBonus<float>({{Costumes().Ninja, 1.25f}, {Costumes().Superhero, 2}}, 1);
}

float PlayerData::PunkCoinMultiplier() {
    return WornBonus<float>({{Costumes().Barbarian, 2}, {Costumes().Footballer, 3}}, 1);
}

float PlayerData::CupidCoinMultiplier() {
    return WornBonus<float>({{Costumes().Cupid, 2}}, 1);
}

float PlayerData::PowerupChanceIncrease() {
    return WornBonus<float>({{Costumes().CaptainCuddles, 0.1f}}, 0);
}

float PlayerData::SprintChanceIncrease() {
    return WornBonus<float>({{Costumes().GingerbreadMan, 0.3f}}, 0);
}

float PlayerData::DoubleCoinChance() {
    return WornBonus<float>({{Costumes().Snowman, 0.25f}}, 0);
}

float PlayerData::FasterSpeed() {
    return WornBonus<float>({{Costumes().EasterBunny, 1.2f}}, 1);
}

float PlayerData::FasterSpeed2() {
    return WornBonus<float>({{Costumes().Gokart, 1.4f}}, 1);
}

int PlayerData::CostumeMultiplierIncrease() {
    const TTCharacterData& costumes = Costumes();
    // One costume is worn at a time, so the result is a single entry: 0, 1, 2, 5 or 6.
    return WornBonus<int>({{costumes.Wonder, 1}, {costumes.Zombie, 2}, {costumes.Panda, 5}, {costumes.Cricket, 6}}, 0);
}

std::string PlayerData::NumTimesPlayedBracketed() {
    return std::to_string(QFUtility::RoundToNumber(NumTimesPlayed().Value(), 100));
}

int PlayerData::GetCharacterTokenUnlocked(int characterTokenIndex) {
    const LocalPrefsInt* count = TokenCount(characterTokenIndex);
    return count ? count->Value() : 0;
}

void PlayerData::SetCharacterTokenUnlocked(int characterTokenIndex, int characterToken) {
    // Replaces the stored count; a caller who wants to add a token has to read the old count
    // first.
    if (LocalPrefsInt* count = TokenCount(characterTokenIndex)) count->SetValue(characterToken);
}

}  // namespace tibba
