/*
 * Runs the set-up steps once in Awake, then lets a timed bar fill before the main menu is asked
 * for. The bar follows the clock alone and reports no real progress. The cloud comparison runs as
 * its own routine beside it.
 */
#include "menus/CloudSaveLoader.h"

#include "core/GameData.h"
#include "core/motion/Tween.h"
#include "core/prefs/GameSaveData.h"
#include "events/DailyTaskManager.h"
#include "events/RorirBearEvent.h"
#include "menus/NMenuManager.h"
#include "services/CloudSaveSyncPanel.h"
#include "services/QFHouseAdManager.h"
#include "services/VideoAdsBridge.h"

namespace tibba {
namespace {

constexpr int MINUTES_BETWEEN_COMPARISONS = 5;
constexpr float LOAD_SECONDS = 5;
constexpr float SMALL_MEMORY_LOAD_SECONDS = 10;
/// The first scene fills the bar up to here.
constexpr float BAR_START = 0.5f;

}  // namespace

void CloudSaveLoader::Awake() {
    Model::UnloadUnused();
    Log::Info("CLOUD SAVE: CloudSaveLoader awake");
    CreatePlugins();
    CheckCloudSave();
    fakeLoaderPanel->SetActive(true);
    DailyTaskManager::Instance().Initialise();
    NMenuManager::Instance().popupRorirBearEvent->InitializeEvent();
    StartRoutine(Init());
}

void CloudSaveLoader::CreatePlugins() {
    // The exchange hands back the old flag, so only the first call on this object creates the
    // services.
    if (std::exchange(pluginsCreated, true)) return;
    PluginInterface::AdsInstance().CreateAll();
    PluginInterface::HouseAdInstance().GetXMLFromServer(true);
    PluginInterface::AnalyticsManager::Instance().Create();
}

void CloudSaveLoader::CheckCloudSave() {
    GameSaveData& save = GameSaveData::Instance();
    // An error outranks existing cloud data: cloud saving is switched off and no comparison
    // starts.
    if (save.cloudSaveError) {
        Log::Info("CLOUD SAVE: Cloud save error on Loader");
        save.cloudSavesEnabled = false;
    } else if (save.hasCloudData) {
        Log::Info("CLOUD SAVE: Has data");
        // After a sync at 12:00, a start at 12:04 skips the comparison and one at 12:05 makes it.
        if (lastCloudSaveSyncTime.Value().AddMinutes(MINUTES_BETWEEN_COMPARISONS) <= DateTime::Now()) {
            StartRoutine(CloudSaveSyncPanel::Instance().InitialDataCheck());
        }
    } else {
        Log::Info("CLOUD SAVE: Has nothing, skipped everything");
    }
}

Routine CloudSaveLoader::Init() {
    Log::Info("CSL:: Start Init");
    const float duration = GameData::IsDeviceAPotato() ? SMALL_MEMORY_LOAD_SECONDS : LOAD_SECONDS;
    // The bar begins half full: at t = 0.5 it stands at 0.5 + 0.5 * 0.5 = 0.75.
    const auto fill = [this](float t) { fakeLoaderSlider->SetValue(Lerp(BAR_START, 1, t)); };
    co_await Tween(duration, fill);
    Log::Info("CSL:: After While");
    co_await NextFrame();
    NMenuManager::Instance().DisplayMainMenu();
    fakeLoaderPanel->SetActive(false);
    Log::Info("CSL:: End Init");
}

}  // namespace tibba
