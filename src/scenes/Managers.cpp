/*
 * Brings the game's long-lived managers into being and fills them with the sounds, portraits and
 * letter pictures they need. BuildManagers fixes the order, and most managers pass through a
 * helper that names their object before a loader fills them. Asset names are derived from field
 * names, costume art names or letters, so names in code and asset files have to agree. The month's
 * theme goes into a container that MonthlyContainer later finds again in the scene.
 */
#include "scenes/Managers.h"

#include "content/TTCharacterData.h"
#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/PoolingManager.h"
#include "core/prefs/GameSaveData.h"
#include "events/DailyTaskManager.h"
#include "events/TTDailyEvents.h"
#include "scenes/run/PickupTemplates.h"
#include "services/AnalyticsManager.h"

namespace tibba {

namespace {

// Takes are numbered from 1, so RobotDeath needs the clips RobotDeath1, RobotDeath2 and
// RobotDeath3.
constexpr int TAKES_PER_SOUND = 3;

// clang-format off
constexpr std::pair<AudioClip AudioManager::*, std::string_view> SOUNDS[] = {
#define SOUND(Name) {&AudioManager::Name, #Name}
    SOUND(MainMusic), SOUND(AmbientNoise),
    SOUND(MoneyChing), SOUND(Powerup), SOUND(DoorsSmashOpen), SOUND(Splat), SOUND(DinoRoar), SOUND(DinoThud),
    SOUND(TibbaSlide), SOUND(TibbaCackle), SOUND(TibbaTripSplat),
    SOUND(MechanicalSmash), SOUND(MetalSmash), SOUND(BlimpSmash), SOUND(ClothesLineSmash),
    SOUND(PopupOpen), SOUND(PopupClose), SOUND(MenuForward), SOUND(MenuBack), SOUND(MenuBongoTry),
    SOUND(MenuAchievement), SOUND(MenuMultiplierPower), SOUND(ShopUpgrade), SOUND(CharacterSelectSwipe),
#undef SOUND
};
// clang-format on

template <class Manager>
Manager& Named(Manager& manager) {
    // Names the object after its class and returns the manager, so the call can be nested inside a
    // loader.
    manager.gameObject().name = ClassName(typeid(Manager));
    return manager;
}

std::vector<AudioClip> LoadTakes(std::string_view name) {
    std::vector<AudioClip> takes;
    for (int take = 1; take <= TAKES_PER_SOUND; ++take)
        takes.push_back(AudioClip::Load(fmt::format("{}{}", name, take)));
    return takes;
}

// The table pairs a member pointer with the field's own name as text. Renaming a field therefore
// also changes the clip that is loaded for it.
void LoadSounds(AudioManager& audio) {
    for (const auto& [field, name] : SOUNDS) audio.*field = AudioClip::Load(name);
    audio.RobotDeath = LoadTakes("RobotDeath");
    audio.TibbaJump = LoadTakes("TibbaJump");
}

// Each costume needs two pictures: an art name of Panda would lead to Panda.png and PandaHead.png.
void LoadPortraits(TTCharacterData& catalogue) {
    for (CharacterData& costume : catalogue.Records()) {
        costume.characterSprite = Sprite::Load(fmt::format("portraits/{}.png", costume.ArtName));
        costume.characterHeadSprite = Sprite::Load(fmt::format("portraits/{}Head.png", costume.ArtName));
    }
}

// The first slot gets a.svg, the second b.svg and so on, so the slots must stay in alphabetical
// order and number no more than 26.
void LoadLetters(DailyTaskManager& task) {
    task.SweetPrefab = LetterTemplate();
    char letter = 'a';
    for (Sprite& texture : task.letterTextures) {
        texture = Sprite::Load(fmt::format("pictures/letters/{}.svg", letter++));
        Graphics::Preload(texture);
    }
}

void BuildMonthlyContainer() {
    // Read once, so that month and year belong to the same day even if midnight passes during
    // loading.
    const DateTime today = DateTime::Today();
    auto& container = AddManager<MonthlyUpdateContainer>();
    container.theme = TTTheme::ThemeOfMonth(today.Month());
    container.year = today.Year();
    container.PickupTemplates.collectablesTokenSprite =
        Sprite::Load(fmt::format("portraits/collectables/{}.png", TTTheme::ArtName(container.theme)));
}

}  // namespace

void BuildManagers() {
    // Some of these already exist, made by the loading scene; asking for the instance makes the rest.
    Named(GameSaveData::Instance());
    Named(PluginInterface::AnalyticsManager::Instance());
    Named(GameData::Instance());
    // Registers the player's values before a cloud save is merged into them.
    PlayerData::Instance();
    Named(CameraManager::Instance());
    AddManager<PoolingManager>();
    LoadSounds(Named(AudioManager::Instance()));
    LoadPortraits(Named(TTCharacterData::Instance()));
    Named(TTTheme::Instance());
    BuildMonthlyContainer();
    Named(TTDailyEvents::Instance());
    LoadLetters(Named(DailyTaskManager::Instance()));
}

// Call it after BuildManagers, which adds the container. The scene is searched on each call, so
// keep the result if it is needed often.
MonthlyUpdateContainer& MonthlyContainer() {
    return *Ref<MonthlyUpdateContainer>(FindComponent<MonthlyUpdateContainer>());
}

}  // namespace tibba
