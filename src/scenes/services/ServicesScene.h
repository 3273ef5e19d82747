#pragma once

#include "core/Game.h"

namespace tibba {

class CloudSaveButton;

/// Adds the managers of the platform services, and puts the adverts on top of everything on the canvas.
void BuildServices();

/// The comparison of local and cloud progress. It goes over the popups and under the message box.
void BuildCloudSaveSyncPanel(GameObject& canvas);

/// Makes the settings popup's cloud-save row, of any size from 440 x 88, and wires `record` to it.
GameObject& BuildCloudSaveRow(GameObject& parent, const Placement& placement, CloudSaveButton& record);

}  // namespace tibba
