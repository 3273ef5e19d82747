#pragma once

namespace tibba {

class AstrotibbaEvent;
class MenuDailyTask;
class MenuFreeStuff;
class MenuMysteryBox;
class MenuMysteryPrize;
class MenuStore;
class MenuWeeklyHunt;
class PopupDailyEvent;
class PopupMissedDailyTask;
class PopupNotEnoughCoins;
class PopupNotEnoughGacha;
class PopupVideoDoubleCoins;
class PopupWatchAdsForCharacter;
class RorirBearEvent;

// Each builds a screen's widgets and wires its fields; ScreenTable calls them.
void Layout(AstrotibbaEvent& popup);
void Layout(MenuDailyTask& menu);
void Layout(MenuFreeStuff& menu);
void Layout(MenuMysteryBox& menu);
void Layout(MenuMysteryPrize& popup);
void Layout(MenuStore& menu);
/// After the in-run display's, in which it announces its prizes.
void Layout(MenuWeeklyHunt& menu);
/// After the main menu's, whose countdown it keeps up to date.
void Layout(PopupDailyEvent& popup);
void Layout(PopupMissedDailyTask& popup);
void Layout(PopupNotEnoughCoins& popup);
void Layout(PopupNotEnoughGacha& popup);
void Layout(PopupVideoDoubleCoins& popup);
void Layout(PopupWatchAdsForCharacter& popup);
void Layout(RorirBearEvent& popup);

}  // namespace tibba
