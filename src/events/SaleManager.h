#pragma once

#include "core/Game.h"

/// The calendar of the weekend sale.
namespace tibba::SaleManager {

bool IsSaleDay();
/// The next such weekday strictly after `curr`'s day, at the same time of day.
DateTime Next(DateTime curr, DayOfWeek dayOfWeek);
/// "1 DAY 05:29:55"
std::string TimeUntilSaleEnd();
std::string TimeUntilNextSale();

}  // namespace tibba::SaleManager
