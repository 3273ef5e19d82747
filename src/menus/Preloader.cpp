/*
 * Runs the start-up sequence: sign in to the game services, set the configuration defaults, then
 * load the game scene while the bar fills. The steps are routines awaited in turn, so scene
 * loading does not begin before the sign-in attempt is over. GameSaveData carries the cloud save
 * state that is written and waited for here.
 */
#include "menus/Preloader.h"

#include "core/motion/Tween.h"
#include "core/prefs/GameSaveData.h"
#include "services/GameServices.h"
#include "services/PluginInterface.h"

namespace tibba {
namespace {

constexpr int GAME_SCENE = 1;
constexpr float SETTLE_SECONDS = 0.2f;
constexpr float SERVICES_START_SECONDS = 1;
constexpr float FILL_SECONDS = 2;
/// The game scene's loader fills the rest of the bar.
constexpr float BAR_SHARE = 0.5f;

}  // namespace

void Preloader::Start() {
    Log::Info("Started Preloader");
    StartRoutine(Load());
}

Routine Preloader::Load() {
    co_await Seconds(SETTLE_SECONDS);
    co_await SignIn();
    PluginInterface::AnalyticsManager::Instance().SetUpConfigDefaults();
    SceneLoader::LoadAsync(GAME_SCENE);
    const auto fill = [this](float t) { loadingBarSlider->SetValue(t * BAR_SHARE); };
    // The bar runs on time, not on real loading progress, and stops at 1 * 0.5, half full. With
    // the waits of 0.2 and 1 second before it, this part takes at least 3.2 seconds.
    co_await Tween(FILL_SECONDS, fill);
    while (!GameSaveData::Instance().cloudSavesLoaded) co_await NextFrame();
    Log::Info("SCENE LOADED");
}

Routine Preloader::SignIn() {
    PluginInterface::GameServices& services = PluginInterface::GameServicesInstance();
    services.Create();
    co_await Seconds(SERVICES_START_SECONDS);
    services.SignIn();
    // This flag only says that the attempt is over; IsSignedIn below tells whether it succeeded.
    while (!services.signInFinished) {
        Log::Debug("CLOUD SAVE: Waiting for signInFinished");
        co_await NextFrame();
    }
    Log::Info("CLOUD SAVE: signInFinished: {}", BoolText(services.signInFinished));

    // A reference, so the assignment below changes the value in GameSaveData itself. Without a
    // sign-in it keeps the value it had.
    bool& cloudSavesEnabled = GameSaveData::Instance().cloudSavesEnabled;
    if (services.IsSignedIn()) {
        services.LoadCloudData(CLOUD_SAVE_NAME);
        Log::Info("CLOUD SAVE: Checking cloud data");
        cloudSavesEnabled = true;
        Log::Info("CLOUD SAVE: cloudSavesEnabled set to: {}", BoolText(cloudSavesEnabled));
    } else {
        PluginInterface::AnalyticsManager::LogEvent("NotSignedIn", "NotSignedInOnStart",
                                                    "NotSignedInOnStart(Preloader)");
    }
    Log::Info("CLOUD SAVE: DONE, cloudSavesEnabled is: {}", BoolText(cloudSavesEnabled));
}

}  // namespace tibba
