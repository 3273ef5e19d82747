/*
 * Builds the full-screen house advert, a picture that is itself the button, with the shared advert
 * heading and its close button.
 */
#include "menus/MenuHouseAd.h"
#include "scenes/services/AdvertLayouts.h"
#include "scenes/services/ServiceLayouts.h"
#include "services/QFAdRenderer.h"

namespace tibba {

using namespace kit;

void Layout(MenuHouseAd& menu) {
    GameObject& content = Sheet(menu, NAVY);
    Image& picture = Picture(content, "advert", Around(CENTRE, {0, -44}, QFHouseAd::LARGEST_PICTURE), Art("logo"));
    // The Button on this object gets its clicks through the picture, so the picture has to catch
    // the pointer.
    picture.raycastTarget = true;
    picture.gameObject().AddComponent<Button>().bounces = false;
    picture.gameObject().AddComponent<QFAdRenderer>().slotName = "DeathScreenPopup";
    picture.gameObject().AddComponent<HouseAdResizer>();
    menu.closeButton = AdvertHeading(content);
}

}  // namespace tibba
