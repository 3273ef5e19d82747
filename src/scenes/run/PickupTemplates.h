#pragma once

#include "content/MonthlyUpdateContainer.h"

namespace tibba {

/// The power-ups, the mystery-box token and that city's collectable.
void FillPickupTemplates(TibbaRunPickups& pickups, const std::string& city);

/// A letter of the daily word, to be placed at scale 0.3. The first MeshRenderer in it is the face that shows the
/// letter.
Template LetterTemplate();
/// Shows the tutorial's player where to lean. It stands on the road, for a hero running along its +z.
Template LeanMarkerTemplate();

}  // namespace tibba
