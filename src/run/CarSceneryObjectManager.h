#pragma once

#include <vector>

#include "run/stCell.h"

namespace tibba {

struct CarSceneryObject {
    Ref<GameObject> Mesh;
    float Speed = 1;  // cells a second
    float Timer = 0;  // progress across the cell
};

/// Cars that cross one cell, over and over.
class CarSceneryObjectManager : public Component {
public:
    Template CarMeshTemplate;

    void OnConstruct(int numCars, CellPtr cell);
    void OnUpdate();
    void SetCarPosition(const CarSceneryObject& car) const;
    void ReleaseCars();

protected:
    void OnDestroy() override { ReleaseCars(); }

private:
    std::vector<CarSceneryObject> m_CarMeshes;
    CellPtr CurrentCell;
};

}  // namespace tibba
