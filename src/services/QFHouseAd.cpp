/*
 * Picks the next advert of a slot and opens the page behind an advert. GetNextAdvert moves a turn
 * counter through the list, and OpenHouseAdUrl decides by the link's form whether to open it as it
 * is or to append it to the store page setting.
 */
#include "services/QFHouseAd.h"

#include <algorithm>

namespace tibba {
namespace {

bool HasScheme(std::string_view link) {
    const std::string_view scheme = link.substr(0, link.find("://"));
    return !scheme.empty() && scheme != link &&
           std::ranges::all_of(scheme, [](unsigned char c) { return std::isalnum(c); });
}

}  // namespace

void QFHouseAd::AdvertPressed() const {
    QFHouseAdInterface::OpenHouseAdUrl(adURL);
}

void QFHouseAdSlot::Reverse() {
    std::ranges::reverse(m_AdList);
}

HouseAdPtr QFHouseAdSlot::GetNextAdvert() {
    if (m_AdList.empty()) Log::Error("QFHouseAdSlot: Advert list was empty");
    const int count = static_cast<int>(m_AdList.size());
    for (int visited = 0; visited < count; ++visited) {
        // The index starts at -1, so the first call looks at 0; with three adverts, 2 wraps to 0.
        // Trying count places covers each advert once and ends even when none is active.
        index = (index + 1) % count;
        if (m_AdList[index]->active) return m_AdList[index];
    }
    return nullptr;
}

void QFHouseAdInterface::OpenHouseAdUrl(const std::string& urlLink) {
    const std::string& storePage = Settings::Text("storeDetailsUrl");
    if (HasScheme(urlLink)) {
        Device::Current().OpenLink(urlLink);
    } else if (!storePage.empty()) {
        Device::Current().OpenLink(storePage + WebRequest::Escape(urlLink));
    }
}

void QFHouseAdInterface::OpenMoreGamesPage() {
    Device::Current().OpenLink(Settings::Text("moreGamesUrl"));
}

}  // namespace tibba
