#pragma once

#include <vector>

#include "core/Game.h"

// The small components that are placed on street models, obstacles and costumes.
namespace tibba {

/// Something solid in a street model. All bounds are inclusive.
struct CellCollisionArea {
    float LengthStart = 0;  // the hero's progress through the cell
    float LengthEnd = 0;
    float LeanStart = 0;  // her lean, positive to her right
    float LeanEnd = 0;
    bool Jumpable = false;
    bool Duckable = false;

    bool Hits(float progress, float lean, bool jumping, bool sliding) const;
};

class CellCollisionManager : public Component {
public:
    std::vector<CellCollisionArea> CollisionAreas;
};

class CellSceneryObject : public Component {
public:
    int SpawnChance = 0;  // per cent

private:
    void Update() override;
};

/// Shows one of its variants, which start out inactive, and keeps to it.
class RandomObstacle : public Component {
public:
    std::vector<Ref<GameObject>> randomObject;

protected:
    void Start() override;
};

/// Decides whether a billboard's screen is on, each time the billboard appears.
class VideoBillboardOnOff : public Component {
public:
    Ref<GameObject> playerObj;

protected:
    void OnEnable() override;
};

/// Switches its own object off again most of the times that it is switched on.
class VideoPlayerOnOff : public Component {
protected:
    void OnEnable() override;
};

/// Where the wings and the shield attach to a costume.
class ShieldPoint : public Component {};

class TrackManager : public Component {};
class TreeNode : public Component {};

class TileCableNode : public Component {
public:
    bool EndSegment = false;
};

class TileCableManager : public Component {
public:
    std::vector<Ref<TileCableNode>> CableNodes;
};

}  // namespace tibba
