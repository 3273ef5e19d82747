#pragma once

#include "content/MonthlyUpdateContainer.h"

namespace tibba {

/// A component on a new object that is named after its class.
template <class Manager>
Manager& AddManager() {
    return GameObject::Create(ClassName(typeid(Manager))).AddComponent<Manager>();
}

/// Makes the managers that show nothing: sound, pools, saved data, costumes, themes and the month's container. It comes
/// first in the game scene. The main camera and the costumes' templates are left to the run.
void BuildManagers();

/// The container that BuildManagers made, with the theme and year of the device's date. The run fills it with art.
MonthlyUpdateContainer& MonthlyContainer();

}  // namespace tibba
