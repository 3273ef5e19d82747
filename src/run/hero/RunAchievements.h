#pragma once

#include <cstddef>

/// The achievements that a run can earn, by their position in the Keys resource.
namespace tibba::RunAchievements {

inline constexpr std::size_t SHORT_RUNS = 10;
inline constexpr std::size_t FIRST_RESURRECTION = 13;
inline constexpr std::size_t SECOND_RESURRECTION = 22;

/// A position that the list does not have is ignored by both.
void Reach(std::size_t achievement);
void CountOne(std::size_t achievement);

}  // namespace tibba::RunAchievements
