#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/Session.h"

// The canvas as a player meets it. A widget's path is its name after those of some of its ancestors, outermost first:
// "MenuBoosts.SprintUpgrade.buyButton".
namespace playtest {

/// Of several that fit the path, one that is active. Null when there is none.
engine::GameObject* FindWidget(std::string_view path);
/// Its screen and its name, with the record between them where those two fit other widgets as well.
std::string PathOf(const engine::GameObject& widget);

/// Active, not faded out, and neither scrolled nor slid out of sight.
bool IsVisible(const engine::GameObject& widget);
std::vector<const engine::Text*> VisibleLabels();
/// Its text does not fit its rectangle, or leaves the screen.
bool IsClipped(const engine::Text& label);

struct Pressable {
    const engine::GameObject* widget = nullptr;
    /// A screen pixel where a touch reaches it.
    engine::Vec2 spot;
};
std::vector<Pressable> PressableWidgets();

/// Scrolls the widget into view, waits up to 3 s until it can be pressed and stands still, and touches it.
void TapWidget(Session& session, std::string_view path);

}  // namespace playtest
