/*
 * Creates the service managers and then the embedded adverts; a current canvas must exist by then.
 */
#include "scenes/services/ServicesScene.h"

#include "scenes/Managers.h"
#include "scenes/services/AdvertLayouts.h"
#include "services/CrashReportManager.h"
#include "services/EmbeddedAdverts.h"
#include "services/ErrorHandler.h"
#include "services/QFAchievementManager.h"
#include "services/ShowNotification.h"

namespace tibba {

void BuildServices() {
    // The result is dropped, as the call is only there to bring the manager into being.
    QFAchievementManager::Instance();
    AddManager<ShowNotification>();
    AddManager<CrashReportManager>();
    AddManager<ErrorHandler>();
    BuildAdverts(kit::Group(*Canvas::Current(), "Advert"), EmbeddedAdverts::Instance());
}

}  // namespace tibba
