/*
 * Makes the services on first request and looks up values in the Keys resource. Each accessor
 * hands its own stored reference to Service, which either returns it or builds an object for it.
 * The key lookups go through FindNode, which loads the resource when it is first needed and then
 * follows a path through the JSON.
 */
#include "services/PluginInterface.h"

#include <nlohmann/json.hpp>

#include "services/GameServicesAndroid.h"
#include "services/QFHouseAdManager.h"
#include "services/VideoAdsBridge.h"

namespace tibba {

namespace {

// Made is the concrete class to build and Stored the type that callers see, so a platform's own
// class can stand behind a general reference.
template <class Made, class Stored>
Stored& Service(Ref<Stored>& stored, std::string_view objectName) {
    if (stored) return *stored;
    // Inactive until it is stored, in case the service asks for itself as it wakes.
    GameObject& object = GameObject::Create(std::string(objectName));
    object.SetActive(false);
    stored = object.AddComponent<Made>();
    KeepAcrossScenes(object);
    object.SetActive(true);
    return *stored;
}

}  // namespace

PluginInterface::VideoAdsBridge& PluginInterface::AdsInstance() {
    constexpr std::string_view NAME = "AdsManager";
    VideoAdsBridge& ads = Service<VideoAdsBridge>(Instance().adsInstance, NAME);
    ads.gameObject().name = NAME;
    return ads;
}

PluginInterface::GameServices& PluginInterface::GameServicesInstance() {
    return Service<GameServicesAndroid>(Instance()._gameServicesInstance, "gameServicesManager");
}

PluginInterface::QFHouseAdManager& PluginInterface::HouseAdInstance() {
    return Service<QFHouseAdManager>(Instance().m_HouseAdInstance, "QFHouseAdManager");
}

PluginInterface::NativeManager& PluginInterface::NativeInstance() {
    return Service<NativeManagerAndroid>(Instance().nativeInstance, "QFNativeManager");
}

std::string PluginInterface::GetKey(std::string_view path) {
    const nlohmann::json* node = FindNode(path);
    // A missing or null value, an object and an array all read as empty text. Otherwise the number
    // 12 gives "12" and true gives "true".
    if (!node || node->is_null() || node->is_structured()) return {};
    return node->is_string() ? node->get<std::string>() : node->dump();
}

const nlohmann::json& PluginInterface::GetArray(std::string_view path) {
    const nlohmann::json* node = FindNode(path);
    if (!node || !node->is_array()) throw std::runtime_error(fmt::format("Keys holds no array at {}", path));
    return *node;
}

const nlohmann::json* PluginInterface::FindNode(std::string_view path) {
    if (!Instance().mKeys) Instance().LoadKeys();
    const nlohmann::json* node = Instance().mKeys.get();
    for (const std::string& member : Split(path, '/')) {
        // False also when the node is not an object, so a path that goes on past a plain value
        // finds nothing instead of throwing.
        if (!node->contains(member)) return nullptr;
        node = &node->at(member);
    }
    return node;
}

void PluginInterface::LoadKeys() {
    const std::optional<std::string> text = Resources::LoadText("Keys");
    if (!text) throw std::runtime_error("The Keys resource is missing");
    // Assigned only after parsing succeeds: text that is not valid JSON throws and leaves mKeys
    // null, so the next lookup tries again.
    mKeys = std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text));
}

void PluginInterface::NativeManagerAndroid::OpenStoreToRate() {
    const std::string& address = Settings::Text("storeDetailsUrl");
    if (!address.empty()) Device::Current().OpenLink(address + GetPackageName());
}

}  // namespace tibba
