#include "core/QFUtility.h"

#include <algorithm>

#include "core/motion/CameraFollowers.h"

namespace tibba::QFUtility {

std::string ScrambleStringFlip(std::string_view src) {
    // Small enough that no letter or digit is clamped, which would let two keys collide.
    constexpr int EVEN_SHIFT = 3;
    constexpr int ODD_SHIFT = -2;

    std::string result;
    for (std::size_t i = 0; i < src.size(); ++i) {
        const bool isEven = i % 2 == 0;
        const int code = static_cast<unsigned char>(src[i]) + (isEven ? EVEN_SHIFT : ODD_SHIFT);
        result.insert(isEven ? result.end() : result.begin(), static_cast<char>(std::clamp<int>(code, '!', '~')));
    }
    return result;
}

GameObject& CreatePlane(float size) {
    constexpr float Z = 0.01f;
    GameObject& plane = GameObject::Create("New_Plane_Fom_Script");
    plane.AddComponent<MeshRenderer>(Mesh::FromTriangles(
        "Scripted_Plane_New_Mesh", {{-size, -size, Z}, {size, -size, Z}, {size, size, Z}, {-size, size, Z}},
        {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {0, 1, 2, 0, 2, 3}));
    return plane;
}

GameObject& CreateBillboardWithMaterial(MaterialPtr mat, float size) {
    GameObject& plane = CreatePlane(size);
    plane.AddComponent<BillboardPlane>().rotated = false;
    plane.GetComponent<MeshRenderer>()->material = std::move(mat);
    return plane;
}

DateTime GetNextOccurringDay(DateTime src, DayOfWeek dow) {
    return src.Date().AddDays(static_cast<int>(dow) - static_cast<int>(src.Weekday()));
}

DateTime GetNextOccurringDay(DateTime src, DayOfWeek dow, TimeSpan timeOfDay) {
    const DateTime thisWeek = GetNextOccurringDay(src, dow) + timeOfDay;
    return thisWeek < src ? thisWeek.AddDays(7) : thisWeek;
}

std::string FormattedStringFromTimespan(TimeSpan t) {
    if (t <= TimeSpan()) return {};
    if (t.Days() > 0) return fmt::format("{}d {:02}h", t.Days(), t.Hours());
    if (t.Hours() > 0) return fmt::format("{:02}h {:02}m", t.Hours(), t.Minutes());
    return fmt::format("{:02}m{:02}s", t.Minutes(), t.Seconds());
}

}  // namespace tibba::QFUtility
