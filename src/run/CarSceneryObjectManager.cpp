/*
 * Spreads pooled cars over one cell and moves each along the cell's lane axis by its own timer,
 * which runs from 0 to 1 and starts over. Positions are worked out from CurrentCell, so
 * OnConstruct has to come before the updates.
 */
#include "run/CarSceneryObjectManager.h"

#include "core/PoolingManager.h"
#include "run/Heading.h"

namespace tibba {
namespace {

constexpr float CAR_SPEED = 0.3f;

}  // namespace

void CarSceneryObjectManager::OnConstruct(int numCars, CellPtr cell) {
    // Gives back the cars of an earlier call, so that a second call replaces them.
    ReleaseCars();
    CurrentCell = std::move(cell);
    const enCellDir direction = CurrentCell->CellDirection;
    for (int i = 0; i < numCars; ++i) {
        GameObject& car = PoolingManager::Create(CarMeshTemplate);
        if (IsHeading(direction)) car.transform().SetRotation(AngleAxis(IsNorthOrSouth(direction) ? 270 : 180, UP));
        // Evenly staggered: 4 cars start at 0, 0.25, 0.5 and 0.75.
        m_CarMeshes.push_back({car, CAR_SPEED, static_cast<float>(i) / static_cast<float>(numCars)});
    }
    OnUpdate();
}

void CarSceneryObjectManager::OnUpdate() {
    for (CarSceneryObject& car : m_CarMeshes) {
        car.Timer += Time::Delta() * car.Speed;
        SetCarPosition(car);
        if (car.Timer >= 1) car.Timer = 0;
    }
}

void CarSceneryObjectManager::SetCarPosition(const CarSceneryObject& car) const {
    const Vec3 across = LaneAxis(CurrentCell->CellDirection);
    car.Mesh->transform().SetPosition(CurrentCell->CellPosition + across * OffsetInCell(car.Timer));
}

void CarSceneryObjectManager::ReleaseCars() {
    for (const CarSceneryObject& car : m_CarMeshes) PoolingManager::Recycle(car.Mesh);
    m_CarMeshes.clear();
}

}  // namespace tibba
