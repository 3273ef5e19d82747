#pragma once

#include "core/Game.h"

namespace tibba {

class BannerDefault;

/// What menus and popups do alike.
namespace Chrome {

inline constexpr float ANIMATOR_SPEED = 2;

BannerDefault& Banner();
/// A message box or the cloud-save comparison is on screen, and takes the back key.
bool IsDialogInTheWay();

/// Shows the panel from the start of its way in, even when it was on its way out. The animator may be none.
void BringOn(GameObject& panel, const Ref<Animator>& animator);
/// Starts the panel's way out and returns true; or, without an animator to do that, switches it off at once.
bool SendOff(GameObject& panel, const Ref<Animator>& animator);
/// Ends when the way out does.
Routine UntilGone(Ref<Animator> animator);

}  // namespace Chrome
}  // namespace tibba
