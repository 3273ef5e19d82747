#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/CellTypes.h"
#include "run/CellFurniture.h"
#include "run/Heading.h"
#include "run/PowerUpObject.h"

namespace tibba {

class CarSceneryObjectManager;
class Coin;
class stCell;
struct TTArtSet;

using CellPtr = std::shared_ptr<stCell>;

/// One square of the street. It refers to what stands on it; the pools and the coin manager own those things.
class stCell : public std::enable_shared_from_this<stCell> {
public:
    stCell() = default;
    stCell(Vec3 position, enCellDir direction, enCellType type);

    Vec3 CellPosition;
    /// The way out. At a junction it is the first of the two, until the hero has made her choice.
    enCellDir CellDirection = enCellDir::North;
    enCellDir CellDirectionSecondary = enCellDir::None;
    enCellType CellType = enCellType::Run;
    enCellTheme CellTheme = enCellTheme::CurrentPack;
    const TTArtSet* ArtSet = nullptr;
    /// A model whose renderer is named here is hidden while it is far from the hero.
    Ref<MeshRenderer> CellModelRenderer;
    std::weak_ptr<stCell> NeighbourN, NeighbourS, NeighbourE, NeighbourW;

    std::vector<Ref<GameObject>> m_deco;
    std::vector<Ref<Coin>> m_Coins;
    /// Every pick-up that was made for this cell, and the one that can still be taken.
    std::vector<PowerUpObject> m_Powerups;
    std::optional<PowerUpObject> PowerUp;
    std::vector<Ref<GameObject>> m_Cables;
    Ref<CarSceneryObjectManager> CarManager;
    std::vector<CellCollisionArea> ContainedCollisionAreas;

    bool Visited = false;
    /// A shield took a hit here, and is spent when the hero leaves.
    bool RezUsedOnCell = false;
    AudioClip DeathSoundEffect;
    /// The type came from the forced list, so nothing is placed here by chance.
    bool ForcedCellType = false;
    int id = 0;

    Ref<GameObject> CellModel() const { return m_cellModel; }
    /// Also takes over the model's collision areas, when it has a manager for them.
    void SetCellModel(Ref<GameObject> model);

    /// These give none where there is no such cell.
    CellPtr NeighbourTo(enCellDir side) const;
    CellPtr GetNextCell() const { return NeighbourTo(CellDirection); }
    /// The first one there is of north, south, east and west.
    CellPtr GetNeighbour() const;
    /// Joins `next` to this cell's exit.
    void LinkTo(stCell& next);

    /// Entered from the side; junctions are corners too.
    bool IsCorner() const;
    bool IsJunction() const { return CellDirectionSecondary != enCellDir::None; }
    bool IsLedge() const { return CellType == enCellType::LedgeLeft || CellType == enCellType::LedgeRight; }
    /// Of a ledge.
    Side SafeSide() const { return CellType == enCellType::LedgeLeft ? Side::Left : Side::Right; }

private:
    Ref<GameObject> m_cellModel;
};

}  // namespace tibba
