#pragma once

#include "core/Singleton.h"
#include "core/prefs/LocalPrefs.h"

namespace tibba {

/// Starts the game scene: the outside services, the cloud-save check, the daily word, and at last the main menu.
class CloudSaveLoader : public Singleton<CloudSaveLoader> {
public:
    Ref<GameObject> fakeLoaderPanel;
    Ref<Slider> fakeLoaderSlider;

protected:
    void Awake() override;

private:
    void CreatePlugins();
    void CheckCloudSave();
    Routine Init();

    bool pluginsCreated = false;
    LocalPrefsDateTime lastCloudSaveSyncTime{"LastCloudSaveSyncTime", DateTime::Min(), true};
};

}  // namespace tibba
