#include "core/developer/AssetBundleLoader.h"

#include <future>

namespace tibba {

namespace {

constexpr float START_DELAY = 2;
constexpr std::string_view ASSET_NAME = "Tibba";

}  // namespace

AssetBundleLoader::AssetBundleLoader() {
    const std::string& host = Settings::Text("testBundleHost");
    if (!host.empty()) tibbaURL = fmt::format("http://{}/cdn/qf/test/v1/tibba", host);
}

Routine AssetBundleLoader::GetTibba() {
    co_await Seconds(START_DELAY);
    const WebRequest request = WebRequest::Get(tibbaURL);
    co_await request.Completion();
    if (!request.Succeeded()) {
        Log::Error("The test bundle could not be downloaded: {}", request.Error());
        co_return;
    }

    std::future<Model> bundle = std::async(std::launch::async, Model::Decode, tibbaURL, request.Body());
    while (Device::Current().IsRealTime() && bundle.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        co_await NextFrame();
    }
    if (const Template tibba = bundle.get().GetTemplate(ASSET_NAME)) tibba.Instantiate().name = "ITS ALIVE";
}

}  // namespace tibba
