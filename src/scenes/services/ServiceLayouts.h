#pragma once

namespace tibba {

class CloudSaveTogglePopup;
class ConsentFormPopup;
class GameServicesPopup;
class MenuAgeSelect;
class MenuHouseAd;
class PopupCloudSaves;

// Each builds a screen's widgets and wires its fields; ScreenTable calls them.
void Layout(CloudSaveTogglePopup& popup);
void Layout(ConsentFormPopup& popup);
void Layout(GameServicesPopup& popup);
void Layout(MenuAgeSelect& popup);
void Layout(MenuHouseAd& menu);
void Layout(PopupCloudSaves& popup);

}  // namespace tibba
