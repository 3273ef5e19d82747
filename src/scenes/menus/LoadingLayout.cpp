/*
 * Builds a backdrop with a pulsing logo and a captioned bar, and returns the backdrop's object
 * with the bar, so that the caller can reach both.
 */
#include "scenes/kit/Kit.h"
#include "scenes/menus/ChromeLayout.h"

namespace tibba {

using namespace kit;

LoadingScreen BuildLoadingScreen(Node parent) {
    Image& backdrop = Backdrop(parent, "LoadingScreen", WHITE);
    backdrop.sprite = Art("loading");
    Pulse(Picture(backdrop, "", Around({0.5f, 0.8f}, {}, {540, 290}), Art("logo")), 0.03f, 1.6f);
    Slider& bar = Bar(backdrop, "LoadingBar", At(BOTTOM, {0, 40}, {500, 44}), GOLD);
    Label(bar, "", Fill(), "LOADING", CAPTION);
    return {backdrop.gameObject(), bar};
}

}  // namespace tibba
