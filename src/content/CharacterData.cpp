/*
 * Answers whether a costume is owned or worn, and changes both. Two stores share one unlock key,
 * and m_SaveType picks the one that is read and written, so it must be set before either.
 * Selecting goes through PlayerData.
 */
#include "content/CharacterData.h"

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "progression/AwardManager.h"

namespace tibba {

std::string ToString(CharacterNames name) {
    switch (name) {
#define CASE(Name)             \
    case CharacterNames::Name: \
        return #Name;
        TIBBA_CHARACTER_NAMES(CASE)
#undef CASE
    }
    return std::to_string(static_cast<int>(name));
}

CharacterData::CharacterData(std::string_view unlockKey)
    : basicIsUnlocked(unlockKey, false, true), scrambledIsUnlocked(unlockKey, false, true) {}

bool CharacterData::IsUnlocked() const {
    // A free costume counts as unlocked whatever its store says.
    return IsFree || (m_SaveType == SaveType::BasicScramble ? scrambledIsUnlocked.Value() : basicIsUnlocked.Value());
}

void CharacterData::SetIsUnlocked(bool unlocked) {
    if (m_SaveType == SaveType::BasicScramble) {
        scrambledIsUnlocked.SetValue(unlocked);
    } else {
        basicIsUnlocked.SetValue(unlocked);
    }
}

bool CharacterData::IsEquipped() const {
    return PlayerData::SkinSelected() == ID;
}

void CharacterData::Unlock() {
    SetIsUnlocked(true);
    // Runs on every call, even for a costume already unlocked, so call Unlock once per costume
    // gained.
    AwardManager::Instance().AddProgressToAwards(AwardType::CharacterCollection, 1);
}

void CharacterData::SetAsSelected() const {
    if (!IsUnlocked()) return;
    PlayerData::SkinSelected().SetValue(ID);
    PlayerData::SaveAll();
}

void CharacterData::UnlockAndSelect() {
    Unlock();
    // Unlock has to come first, since SetAsSelected refuses a locked costume.
    if (GameData::GameState() == GameState::MainMenu) SetAsSelected();
}

}  // namespace tibba
