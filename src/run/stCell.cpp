/*
 * Joins cells into a street by compass heading: LinkTo writes both directions of a link, and the
 * lookups read them back to find the next cell or to recognise a corner. The links are weak, so
 * neighbours do not keep each other alive, and a cell that is gone reads as none.
 */
#include "run/stCell.h"

#include "core/StaticField.h"
#include "run/Heading.h"

namespace tibba {
namespace {

using Link = std::weak_ptr<stCell> stCell::*;

/// The side must be one of the four headings.
Link LinkOn(enCellDir side) {
    // Indexed by the numeric value of the heading, so the order must match enCellDir.
    constexpr Link LINKS[] = {&stCell::NeighbourN, &stCell::NeighbourE, &stCell::NeighbourW, &stCell::NeighbourS};
    return LINKS[static_cast<int>(side)];
}

int& idIndex() {
    return StaticField([] { return 0; });
}

}  // namespace

stCell::stCell(Vec3 position, enCellDir direction, enCellType type)
    : CellPosition(position), CellDirection(direction), CellType(type), id(idIndex()++) {}

void stCell::SetCellModel(Ref<GameObject> model) {
    m_cellModel = model;
    // Without a model or a manager the earlier collision areas stay as they are.
    if (const auto* manager = model ? model->GetComponentInChildren<CellCollisionManager>() : nullptr) {
        ContainedCollisionAreas = manager->CollisionAreas;
    }
}

CellPtr stCell::NeighbourTo(enCellDir side) const {
    return IsHeading(side) ? (this->*LinkOn(side)).lock() : nullptr;
}

CellPtr stCell::GetNeighbour() const {
    for (const auto* link : {&NeighbourN, &NeighbourS, &NeighbourE, &NeighbourW}) {
        if (CellPtr neighbour = link->lock()) return neighbour;
    }
    return nullptr;
}

void stCell::LinkTo(stCell& next) {
    if (!IsHeading(CellDirection)) return;
    // Both cells must be held by a shared_ptr, or the links stay empty.
    this->*LinkOn(CellDirection) = next.weak_from_this();
    next.*LinkOn(Opposite(CellDirection)) = weak_from_this();
}

bool stCell::IsCorner() const {
    // With the exit to the north, a neighbour to the west or east makes it a corner.
    return NeighbourTo(Turned(CellDirection, Side::Left)) || NeighbourTo(Turned(CellDirection, Side::Right));
}

}  // namespace tibba
