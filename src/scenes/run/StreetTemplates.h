#pragma once

#include "content/MonthlyUpdateContainer.h"

namespace tibba {

/// The model that holds a city, by the city's art name.
std::string CityModel(std::string_view artName);

/// Gives the container the sky, street, obstacles and pick-ups of its theme.
void FillMonthlyArt(MonthlyUpdateContainer& art);
/// All that the container can put on the street once a run is under way.
std::vector<Template> RunTemplatesOf(const MonthlyUpdateContainer& art);

}  // namespace tibba
