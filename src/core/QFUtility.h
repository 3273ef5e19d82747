#pragma once

#include <iterator>

#include "core/Game.h"

namespace tibba {

namespace QFUtility {

inline constexpr float TARGET_DPI = 300;

/// Rounds down to a multiple of `target`, which is positive; anything below `target` gives 0.
constexpr int RoundToNumber(int val, int target) {
    return val < target ? 0 : val - val % target;
}

/// The stored key of a scrambled preference. Changing it would lose those values from every save.
std::string ScrambleStringFlip(std::string_view src);

/// A square of half-size `size` in the x-y plane of a new object.
GameObject& CreatePlane(float size);
/// Such a square that keeps facing the main camera.
GameObject& CreateBillboardWithMaterial(MaterialPtr mat, float size);

/// That weekday in the Sunday-to-Saturday week of `src`; it may lie before `src`.
DateTime GetNextOccurringDay(DateTime src, DayOfWeek dow);
/// The first moment at or after `src` on that weekday at that time of day.
DateTime GetNextOccurringDay(DateTime src, DayOfWeek dow, TimeSpan timeOfDay);

/// A countdown: "1d 03h", "02h 05m" or "00m59s"; empty once it has run out.
std::string FormattedStringFromTimespan(TimeSpan t);

/// Throws std::out_of_range for an empty array.
template <class Array>
const auto& RandomFromArray(const Array& arr) {
    return arr.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(std::size(arr)))));
}

}  // namespace QFUtility

namespace QFApplication {

inline constexpr bool CanQuitToDesktop = true;
inline constexpr bool HasTouchscreen = true;
inline constexpr bool HasKeyboard = true;

}  // namespace QFApplication

namespace Quillfen::Animation {

/// Does nothing without the component or the clip.
inline void Play(Ref<engine::Animation> ani, std::string_view animationName) {
    if (ani) ani->Play(animationName);
}

}  // namespace Quillfen::Animation

}  // namespace tibba
