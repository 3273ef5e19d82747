#pragma once

#include "content/TTTheme.h"

namespace tibba {

/// One look of the street.
struct TTArtSet {
    std::string Name;
    /// Allows turns, ledges and enemy stretches.
    bool UseObstacleTiles = true;
    /// The duck-jump obstacle swings, rather than slides across.
    bool UseRotationForDuckJump = false;
    std::vector<Template> StraightTiles;
    Template CornerLeft, CornerRight, Junction;
    Template Crossroad;           // may be none
    Template BrokenHalfTile;      // for LedgeLeft cells
    Template BrokenHalfTileLeft;  // for LedgeRight cells
    Template TransitionTile;
};

struct TibbaRunObstacles {
    Template SceneryShitPileTemplate, SceneryFishyFlapsTemplate, SceneryDinosaurTemplate;
    Template SceneryGlassCarrierTemplate, SceneryAlienShipTemplate, sceneryTripleCarsTemplate;
    std::vector<Template> SceneryYellowCabTemplate;
    std::vector<Template> DuckObstacles;
};

struct TibbaRunPickups {
    Template InvincibilityTemplate, MagnetTemplate, CoinMultiplierTemplate, SandTimerTemplate, SprintTemplate;
    Template MysteryBoxTokenTemplate;
    Sprite collectablesTokenSprite;
    Template collectablesTokenTemplate;
};

/// The art of this month's city.
class MonthlyUpdateContainer : public Component {
public:
    TTTheme::ThemeEnum theme = TTTheme::ThemeEnum::RUSSIA;
    /// The year that the month belongs to, for the run controller's `currentYear`.
    int year = 1;
    Sky SkyboxMaterial;
    Sprite ComingSoonMaterial;
    Template StartTile;
    std::vector<TTArtSet> ArtSets;
    TibbaRunPickups PickupTemplates;
    TibbaRunObstacles Obstacles;
};

}  // namespace tibba
