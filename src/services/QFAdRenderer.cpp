/*
 * Draws a house advert on its object and opens it on a click, and sizes a rectangle to fit the
 * screen. OnEnable asks the feed for the slot's next advert and passes it to SetAdvert; Click then
 * reports and opens the one held.
 */
#include "services/QFAdRenderer.h"

#include <algorithm>

#include "services/AnalyticsManager.h"
#include "services/QFHouseAdManager.h"

namespace tibba {
namespace {

bool AdvertisesThisGame(const QFHouseAd& advert) {
    return advert.adURL.find(PluginInterface::GetPackageName()) != std::string::npos;
}

}  // namespace

void QFAdRenderer::OnEnable() {
    // Only the first appearance adds the click handler; adding it each time would handle one click
    // several times.
    if (!std::exchange(hasSetUpComponents, true)) {
        myImage = gameObject().GetComponent<Image>();
        gameObject().GetComponent<Button>()->onClick.Add(this, [this] { Click(); });
    }
    PluginInterface::QFHouseAdManager& feed = PluginInterface::HouseAdInstance();
    HouseAdPtr next = feed.GetAdFromSlot(slotName);
    // An advert for this very game gives way to the slot's fallback. If that yields none, the
    // advert shown before stays.
    if (!next || AdvertisesThisGame(*next)) next = feed.GetAdFromSlot(slotName + "FallBack");
    if (next) SetAdvert(next);
}

void QFAdRenderer::SetAdvert(HouseAdPtr newAdvert) {
    advert = std::move(newAdvert);
    Log::Info("Setting image {} , {}", advert->image ? advert->ImageFileName() : "", advert->slotId);
    if (advert->image) myImage->sprite = advert->image;
}

void QFAdRenderer::Click() const {
    Log::Info("Advert clicked");
    if (!advert) return;
    PluginInterface::AnalyticsManager::LogEvent("HouseAd", "Clicked", advert->slotId);
    advert->AdvertPressed();
}

void HouseAdResizer::ResizeAd() const {
    RectTransform& myRect = gameObject().rectTransform();
    const Vec2 corner = myRect.LocalRect().min;
    // A zero here would make the ratio zero or divide by zero.
    if (corner.x == 0 || corner.y == 0) return;
    const float adRatio = corner.x / corner.y;
    const float maxWidth = Canvas::REFERENCE_SIZE.x;
    const auto maxHeight = static_cast<float>(Screen::Height());
    // With a ratio of 2 and a screen height of 300, the width is at most 600, which gives a height
    // of 300.
    const float width = std::min(maxWidth, maxHeight * adRatio);
    myRect.SetSizeDelta({width, width / adRatio});
}

}  // namespace tibba
