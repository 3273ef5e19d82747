#pragma once

#include "core/Game.h"

namespace tibba {

/// Downloads the default costume, as a .glb from the host in the setting `testBundleHost`, and puts it in the scene.
class AssetBundleLoader : public Component {
public:
    AssetBundleLoader();

    /// Empty without a host.
    std::string tibbaURL;

protected:
    void Start() override { StartRoutine(GetTibba()); }

private:
    Routine GetTibba();
};

}  // namespace tibba
