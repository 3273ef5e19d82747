#pragma once

#include <string>
#include <vector>

namespace tibba {

/// Makes the camera, the hero's controller, the coin and enemy managers and the run controller with this month's city.
void BuildRun();
/// The models that BuildRun needs.
std::vector<std::string> RunModels();

}  // namespace tibba
