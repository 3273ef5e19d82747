#include "scenes/services/ServicesScene.h"

#include "scenes/services/AdvertLayouts.h"
#include "services/CrashReportManager.h"
#include "services/EmbeddedAdverts.h"
#include "services/ErrorHandler.h"
#include "services/QFAchievementManager.h"
#include "services/ShowNotification.h"

namespace tibba {

void BuildServices() {
    QFAchievementManager::Instance();
    GameObject::Create("ShowNotification").AddComponent<ShowNotification>();
    GameObject::Create("CrashReportManager").AddComponent<CrashReportManager>();
    GameObject::Create("ErrorHandler").AddComponent<ErrorHandler>();
    BuildAdverts(kit::Group(*Canvas::Current(), "Advert"), EmbeddedAdverts::Instance());
}

}  // namespace tibba
