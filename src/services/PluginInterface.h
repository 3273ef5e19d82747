#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/Game.h"

namespace tibba {

/// The front through which the game reaches the platform and outside services, and reads the Keys resource.
class PluginInterface : public Store<PluginInterface> {
public:
    class AnalyticsManager;
    class GameServices;
    class GameServicesAndroid;
    class NativeManager;
    class NativeManagerAndroid;
    class NativeManagerIOS;
    class QFHouseAdManager;
    class VideoAdsBridge;

    /// Each is made on first use, on an object of its own that survives scene loads.
    static VideoAdsBridge& AdsInstance();
    static GameServices& GameServicesInstance();
    static QFHouseAdManager& HouseAdInstance();
    static NativeManager& NativeInstance();

    /// The text at a path such as "AdUnits/AndroidBannerKey"; empty when there is none.
    static std::string GetKey(std::string_view path);
    /// Throws when there is no array at the path.
    static const nlohmann::json& GetArray(std::string_view path);
    static std::string GetPackageName() { return GetKey("BaseLibrary/AndroidPackage"); }

private:
    static const nlohmann::json* FindNode(std::string_view path);
    void LoadKeys();

    Ref<VideoAdsBridge> adsInstance;
    Ref<GameServices> _gameServicesInstance;
    Ref<QFHouseAdManager> m_HouseAdInstance;
    Ref<NativeManager> nativeInstance;
    std::shared_ptr<const nlohmann::json> mKeys;
};

/// What only a phone's system can do.
class PluginInterface::NativeManager : public Component {
public:
    virtual void RequestNotificationPermission() {}
    virtual void CancelNotifications() {}
    virtual void SetNotification(int /*id*/, std::int64_t /*when*/, const std::string& /*title*/,
                                 const std::string& /*contents*/) {}
    virtual void SetNotificationRepeating(int /*id*/, std::int64_t /*firstNotifStartDate*/, int /*repeatingFrequency*/,
                                          const std::string& /*title*/, const std::string& /*contents*/) {}
    virtual void OpenStoreToRate() {}
    virtual bool CheckIfAppInstalled(const std::string& /*appPackage*/) { return false; }
};

class PluginInterface::NativeManagerAndroid : public NativeManager {
public:
    /// Opens the setting `storeDetailsUrl` followed by the package id; nothing while that setting is empty.
    void OpenStoreToRate() override;
};

class PluginInterface::NativeManagerIOS : public NativeManager {};

}  // namespace tibba

// Nearly every user of the front logs events.
#include "services/AnalyticsManager.h"
