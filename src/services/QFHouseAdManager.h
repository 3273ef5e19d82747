#pragma once

#include <filesystem>
#include <optional>

#include "core/prefs/LocalPrefs.h"
#include "services/PluginInterface.h"
#include "services/QFHouseAd.h"

namespace tibba {

/// Downloads the cross-promotion feed and its images, and caches both so that adverts can show without a network.
class PluginInterface::QFHouseAdManager : public Component {
public:
    struct HouseAdUrls {
        static std::string GetUrlForCurrentPlatform();
    };

    static constexpr int MINUTES_BEFORE_XML_REFRESH = 60;

    /// After each attempt to download the feed.
    Event<> OnAdsFetched;
    Event<> advertDataUpdated;
    /// With the advert's slot id.
    Event<const std::string&> advertImageDownloaded;

    /// Loads the cache, then refreshes it when forced or due.
    void GetXMLFromServer(bool force);
    /// The slot's next active advert, or null. Every call moves the slot on.
    HouseAdPtr GetAdFromSlot(const std::string& slot);
    /// The first advert whose slot id contains `slot`, or null.
    HouseAdPtr GetAdvertAtSlot(const std::string& slot, bool allowNullImage = false) const;

protected:
    virtual void AdvertDataUpdated() { advertDataUpdated(); }
    virtual void AdvertImageDownloaded(const std::string& slotId) { advertImageDownloaded(slotId); }

private:
    using SlotPtr = std::shared_ptr<QFHouseAdSlot>;

    void Update() override;

    bool IsFeedDue() const;
    void LoadCache();
    Routine RefreshFeed();
    Routine DownloadXML(std::string link);
    void AcceptFeed(const std::string& xml);
    void ParseXmlFile();
    void Merge(const HouseAdFeed::Advert& advert);
    SlotPtr GetAdsWithSlotID(const std::string& name);

    Routine ReadCachedImages(std::vector<HouseAdPtr> adverts);
    Routine ReadCachedImage(HouseAdPtr advert);
    bool KeepIfThereIsRoom(const HouseAdPtr& advert);
    Routine LoadImage(HouseAdPtr advert);
    Routine DownloadImage(HouseAdPtr advert);

    std::vector<HouseAdPtr> m_AdvertList;
    std::optional<std::vector<SlotPtr>> m_AdSlots;
    /// Empty, or a feed that parses.
    std::string m_XmlSrc;
    bool m_IsDownloadingNewXML = false;
    bool m_IsDownloadingImage = false;
    std::filesystem::path cachePath;
    std::filesystem::path xmlCacheFilePath;
    LocalPrefsString strTimeOfLastUpdate{"TimeOfLastAdvertUpdate", "", true};
};

}  // namespace tibba
