/*
 * Assembles the loading scene and the game scene in code. GameScenes hands out build functions, so
 * no object is made until a scene is actually built. The game scene relies on its order: the
 * managers come before the run, the run is given the canvas before the screens are laid out, and
 * the cloud save loader comes at the end.
 */
#include "scenes/Scenes.h"

#include "menus/CloudSaveLoader.h"
#include "menus/NMenuManager.h"
#include "menus/Preloader.h"
#include "run/csTibbaRun.h"
#include "scenes/DeveloperTools.h"
#include "scenes/Managers.h"
#include "scenes/ScreenTable.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/ChromeLayout.h"
#include "scenes/run/RunScene.h"
#include "scenes/services/ServicesScene.h"
#include "services/BannerDefault.h"

namespace tibba {
namespace {

using namespace kit;

void BuildLoadingScene() {
    AddManager<Preloader>().loadingBarSlider = BuildLoadingScreen(Canvas::Create()).bar;
}

/// Fills the banner's place until the advert is there.
void BuildBannerPlaceholder(NMenuManager& menus) {
    GameObject& panel = Hidden(Blocker(menus, "bannerAdIconPanel", INK));
    panel.rectTransform().SetPlacement(AlongBottom(0, 0));
    panel.AddComponent<BannerAdIcon>().myRect = panel.rectTransform();
    menus.bannerAdIconPanel = panel;
}

/// From the back to the front.
void BuildScreens(Canvas& canvas) {
    NMenuManager& menus = Group(canvas, "NMenuManager").AddComponent<NMenuManager>();
    menus.transitionBackground = Hidden(Backdrop(menus, "transitionBackground"));
    GameObject& menuLayer = Group(menus, "Menus");
    BuildMissionPanel(menus, menus);
    BuildBannerPlaceholder(menus);
    GameObject& popupLayer = Group(menus, "Popups");
    BuildCurrencyBar(menus, menus);
    // Objects made later are drawn in front, so this blocker covers the menus, popups and currency
    // bar, while the panels added to the canvas below stay above it.
    menus.transitionBlocker = Hidden(Blocker(menus, "transitionBlocker"));

    for (const ScreenEntry& screen : Screens())
        screen.create(Group(screen.isPopup ? popupLayer : menuLayer, screen.className));
    // The table's order counts here too: the daily event popup's layout needs the main menu's
    // widgets, which an earlier entry lays out.
    for (const ScreenEntry& screen : Screens()) screen.layOut();

    BuildCloudSaveSyncPanel(canvas.gameObject());
    BuildMessageBox(canvas);
    BuildNotificationDropdown(canvas);
    menus.interstitialBlocker = Hidden(Blocker(canvas, "interstitialBlocker", INK));
}

void BuildGameScene() {
    Canvas& canvas = Canvas::Create();
    BuildManagers();
    BuildRun();
    csTibbaRun::Instance().canvasRect = canvas.rectTransform();
    BuildScreens(canvas);
    BuildServices();
    BuildDeveloperTools(canvas.gameObject());

    // Last, so that everything it starts is awake.
    auto& loader = AddManager<CloudSaveLoader>();
    // Shares the game's canvas and is built after the screens, so it covers them.
    const LoadingScreen screen = BuildLoadingScreen(canvas);
    loader.fakeLoaderPanel = screen.panel;
    loader.fakeLoaderSlider = screen.bar;
}

}  // namespace

std::vector<SceneDefinition> GameScenes() {
    return {{.build = BuildLoadingScene}, {.build = BuildGameScene, .models = RunModels}};
}

}  // namespace tibba
