/*
 * Assembles all that a run needs: the month's art, the camera, the hero, the robots, the coins and
 * finally the run controller. The builders attach templates and particle effects to their
 * managers, and Preload then makes one hidden sample of each template so that the renderer sees it
 * before play starts. The controller comes last, because it is given the finished art and the
 * camera's animator. RunModels names the models to have at hand before BuildRun is called.
 */
#include "scenes/run/RunScene.h"

#include "content/TTCharacterData.h"
#include "run/ChavManager.h"
#include "run/GameCoinManager.h"
#include "run/GamePlayer.h"
#include "run/csTibbaRun.h"
#include "scenes/Managers.h"
#include "scenes/run/CameraRig.h"
#include "scenes/run/CostumeTemplates.h"
#include "scenes/run/ModelTemplates.h"
#include "scenes/run/PickupTemplates.h"
#include "scenes/run/StreetTemplates.h"

namespace tibba {
namespace {

constexpr float HERO_SHADOW_WIDTH = 0.17f;
constexpr float ROBOT_SHADOW_WIDTH = 0.2f;
constexpr Vec3 ROBOT_CHEST{0, 0.08f, 0};

// The effect becomes a child of its owner, so the emitter moves along with it whatever the
// settings say about the particles.
ParticleSystem& AddEffect(const std::string& name, const Component& owner, ParticleSystem::Settings settings) {
    return GameObject::Create(name, &owner.transform()).AddComponent<ParticleSystem>(std::move(settings));
}

// The one hero effect without followsEmitter: the puffs stay where they came out while she runs
// on. They grow to more than three times their size, from 0.07 to 0.24.
ParticleSystem::Settings Smoke() {
    return {.sprite = ParticlePicture("smoke"),
            .colorB = Rgb(0xE4DCD2),
            .lifetime = 0.75f,
            .startSize = 0.07f,
            .endSize = 0.24f,
            .velocity = {0, 0.14f, 0.1f},
            .scatter = 0.55f,
            .spawnRadius = 0.12f,
            .spin = 90};
}

ParticleSystem::Settings SlideDust() {
    return {.sprite = ParticlePicture("dust"),
            .colorA = Rgb(0xFFFFFF),
            .colorB = Rgb(0xE8D9C0),
            .lifetime = 0.3f,
            .startSize = 0.06f,
            .endSize = 0.15f,
            .velocity = {0, 0.1f, 0},
            .scatter = 0.5f,
            .spawnRadius = 0.05f,
            .spin = 120,
            .followsEmitter = true};
}

// The sparkles rise quickly but briefly: at 0.75 a second for 0.35 seconds they climb about 0.26,
// before scatter.
ParticleSystem::Settings CoinSparkle() {
    return {.sprite = ParticlePicture("sparkle"),
            .colorA = Rgb(0xFFF6B0),
            .colorB = Rgb(0xFFCB2E),
            .lifetime = 0.35f,
            .startSize = 0.07f,
            .endSize = 0.03f,
            .velocity = {0, 0.75f, 0},
            .scatter = 0.5f,
            .spawnRadius = 0.03f,
            .spin = 300,
            .followsEmitter = true};
}

// The stars shrink to less than a third of their size, from 0.05 to 0.015, as they fade out of
// play.
ParticleSystem::Settings PowerUpStars() {
    return {.sprite = ParticlePicture("star"),
            .colorB = Rgb(0xFFE14A),
            .lifetime = 0.6f,
            .startSize = 0.05f,
            .endSize = 0.015f,
            .velocity = {0, 0.3f, 0},
            .scatter = 0.6f,
            .spawnRadius = 0.05f,
            .gravity = 0.7f,
            .spin = 360,
            .followsEmitter = true};
}

// The camera would overtake an effect that stayed behind within a few frames, so all but the smoke travel with her.
void AddHeroEffects(GamePlayer& hero) {
    hero.SmokeParticles = AddEffect("SmokeParticles", hero, Smoke());
    hero.SlideDustParticles = AddEffect("SlideDustParticles", hero, SlideDust());
    hero.CoinParticles = AddEffect("CoinParticles", hero, CoinSparkle());
    hero.PowerupStarsParticles = AddEffect("PowerupStarsParticles", hero, PowerUpStars());
}

GamePlayer& BuildHero() {
    // Taken by reference, because the template has to end up in the stored record. CostumeTemplate
    // also keeps a reference to that record, so the records must stay where they are for as long
    // as the templates are in use. No costume model is read here; that waits until a copy is made.
    for (CharacterData& costume : TTCharacterData::Instance().Records())
        costume.characterTemplate = CostumeTemplate(costume);

    auto& hero = AddManager<GamePlayer>();
    hero.ShadowTemplate = ShadowTemplate(HERO_SHADOW_WIDTH);
    hero.WingTemplate = WingsTemplate("Wings");
    hero.WingOrangeTemplate = WingsTemplate("WingsOrange");
    hero.ShieldTemplate = ShieldTemplate();
    hero.TTRScoreLeaderboard = QFLeaderboardID::FromKeys("High Score");
    AddHeroEffects(hero);
    return hero;
}

// The model, the controller and the scrap settings are prepared once for each robot name, and each
// copy gets its own animator and effect from them. Neither transition names a state to come from,
// so both triggers work from any state. "Run" loops, while "Death" plays once.
Template RobotTemplate(const std::string& name) {
    const Model robots = Model::Load("robots");
    const AnimatorController controller{
        .states = {{"Run", robots.GetClip("Run"), true}, {"Death", robots.GetClip("Death")}},
        .transitions = {{.to = "Run", .trigger = "Run"}, {.to = "Death", .trigger = "Death"}}};
    // Meant to go off in one burst of 12 pieces, which gravity then pulls down.
    const ParticleSystem::Settings scrap{.sprite = ParticlePicture("bolt"),
                                         .lifetime = 0.55f,
                                         .startSize = 0.06f,
                                         .endSize = 0.04f,
                                         .scatter = 1,
                                         .spawnRadius = 0.05f,
                                         .gravity = 3.5f,
                                         .spin = 540,
                                         .followsEmitter = true,
                                         .burst = 12};
    return ModelTemplate(robots, name, 0, [=](GameObject& root) {
        const auto& animator = root.AddComponent<Animator>(controller);
        // Hangs below the root and not the model, at chest height. The animator serves only as the
        // component whose object owns the effect.
        AddEffect("SmashedParticles", animator, scrap).transform().SetLocalPosition(ROBOT_CHEST);
    });
}

ChavManager& BuildRobots() {
    auto& robots = AddManager<ChavManager>();
    robots.ChavTemplates = {RobotTemplate("Robot1"), RobotTemplate("Robot2"), RobotTemplate("Robot3")};
    robots.ShadowTemplate = ShadowTemplate(ROBOT_SHADOW_WIDTH);
    return robots;
}

GameCoinManager& BuildCoins() {
    const Model props = Model::Load("props");
    auto& coins = AddManager<GameCoinManager>();
    coins.CoinSkins = {props.GetMesh("Coin1"), props.GetMesh("Coin2"), props.GetMesh("Coin3")};
    // The mesh is captured at this point, so CoinSkins has to be filled first. A new coin wears
    // the first skin.
    coins.CoinTemplate = {
        "Coin", [mesh = coins.CoinSkins.CoinLevel1](GameObject& root) { root.AddComponent<MeshRenderer>(mesh); }};
    return coins;
}

/// Hands everything that a run can show to the renderer now, so that no frame of a run has to wait for it.
void Preload(const MonthlyUpdateContainer& art, const GamePlayer& hero, const ChavManager& robots,
             const GameCoinManager& coins) {
    // Starts with the month's art and adds what belongs to the managers. A template that a run can
    // show but that is in neither list would reach the renderer only during play.
    std::vector<Template> templates = RunTemplatesOf(art);
    templates.insert(templates.end(), robots.ChavTemplates.begin(), robots.ChavTemplates.end());
    templates.insert(templates.end(),
                     {hero.ShadowTemplate, hero.WingTemplate, hero.WingOrangeTemplate, hero.ShieldTemplate,
                      robots.ShadowTemplate, LetterTemplate(), LeanMarkerTemplate()});

    GameObject& samples = GameObject::Create("Samples");
    // Switched off before it is filled, so that none of the samples is ever active in the scene.
    samples.SetActive(false);
    for (const Template& each : templates) {
        // A template is empty when its object was missing from the model, and there is nothing to
        // copy then.
        if (each) each.Instantiate(&samples.transform());
    }
    const auto& [gold, red, blue] = coins.CoinSkins;
    // The coin template shows only the first skin, so all three meshes are put straight onto the
    // samples.
    for (const MeshPtr& skin : {gold, red, blue}) samples.AddComponent<MeshRenderer>(skin);
    Graphics::Preload(samples);
    // The hero is a live object already and carries her particle effects, so she needs no sample.
    Graphics::Preload(hero.gameObject());
    Destroy(samples);
}

}  // namespace

// The container's theme must be set beforehand, since it decides which city is loaded. The art has
// to be filled before Preload goes through it and before the controller receives it.
void BuildRun() {
    MonthlyUpdateContainer& art = MonthlyContainer();
    FillMonthlyArt(art);

    // Input comes before the controller, so that a gesture takes effect in the frame that recognises it.
    AddManager<InputManager>();
    Animator& cameraAnimator = BuildCameraRig();
    const GamePlayer& hero = BuildHero();
    const ChavManager& robots = BuildRobots();
    // The coin manager is made inside this call, so it too exists before the controller does.
    Preload(art, hero, robots, BuildCoins());

    auto& controller = AddManager<csTibbaRun>();
    controller.monthlyArt = art;
    controller.currentYear = art.year;
    controller.cameraAnimator = cameraAnimator;
}

// Has to cover the models that the builders load up front, so a new one among them belongs in this
// list as well. Costumes are left out, because each is read only when a copy of it is made. The
// city follows from today's month.
std::vector<std::string> RunModels() {
    const std::string city = TTTheme::ArtName(TTTheme::ThemeOfMonth(DateTime::Today().Month()));
    return {CityModel(city), std::string(CLIPS_MODEL), "props", "wings", "robots", "dinosaur", "collectables"};
}

}  // namespace tibba
