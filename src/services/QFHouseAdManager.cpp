/*
 * Keeps the adverts and their pictures up to date and hands them out by slot. GetXMLFromServer
 * comes first, since it sets the cache paths; it takes up the feed on disk and, when due, starts
 * the download of a new one. Both feeds pass through ParseXmlFile and Merge into m_AdvertList,
 * from which slots are built on demand. Update loads missing pictures one at a time, from disk or
 * else from the network, and starts none while m_IsDownloadingNewXML or m_IsDownloadingImage is
 * set.
 */
#include "services/QFHouseAdManager.h"

#include <algorithm>
#include <future>
#include <numeric>

#include "core/GameData.h"
#include "platform/Files.h"

namespace tibba {

using Manager = PluginInterface::QFHouseAdManager;

namespace {

constexpr const char* LINK_SUFFIX = "/true";
constexpr float REFRESH_DELAY_SECONDS = 2;
constexpr std::size_t FEED_SIZE_LIMIT = 1 << 20;
constexpr std::size_t IMAGE_SIZE_LIMIT = 4 << 20;
/// A cached image has to be larger than this either way, in pixels.
constexpr float PLACEHOLDER_SIDE = 20;
/// A feed names a handful of adverts. Each one held costs a little memory, and its picture much more.
constexpr std::size_t MOST_ADVERTS = 32;
/// A picture of the largest size kept, at four bytes a pixel.
constexpr auto LARGEST_PICTURE_BYTES =
    static_cast<std::size_t>(QFHouseAd::LARGEST_PICTURE.x * QFHouseAd::LARGEST_PICTURE.y * 4);
/// What the pictures held may take together: a dozen at the largest size they are kept, about 24 MB.
constexpr std::size_t PICTURE_MEMORY_LIMIT = 12 * LARGEST_PICTURE_BYTES;
constexpr double FIRST_RETRY_SECONDS = 2;
constexpr double LONGEST_RETRY_SECONDS = 600;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

bool IsFallBack(std::string_view slot) {
    return Contains(ToLower(slot), "fallback");
}

// The parsed feed is thrown away; only the verdict counts. Text goes into m_XmlSrc only after
// passing here, so ParseXmlFile can parse it without catching FormatError.
bool IsWellFormed(std::string_view xml, std::string_view source) {
    try {
        HouseAdFeed::Parse(xml);
        return true;
    } catch (const HouseAdFeed::FormatError& error) {
        Log::Error("QFHouseAdManager: Ignoring the malformed feed of {}: {}", source, error.what());
        return false;
    }
}

/// A feed from the network has no business with the device's own files.
bool MayFetch(std::string_view imageUrl) {
    // Trimmed and lowered first, so " FILE:" is recognised too. Such a picture is allowed only
    // when the feed's own link is a local file as well.
    const auto isLocal = [](std::string_view url) { return ToLower(Trim(url)).starts_with("file:"); };
    return !isLocal(imageUrl) || isLocal(Manager::HouseAdUrls::GetUrlForCurrentPlatform());
}

/// Decoding a large picture takes many frames' time, so it is done on another thread.
template <class Work>
Routine InBackground(Work work, Sprite& result) {
    std::future<Sprite> future = std::async(std::launch::async, std::move(work));
    // Outside real time the loop is skipped, and get() blocks until the work is done. The result
    // is written on the routine's side, so the other thread does not touch the advert.
    while (Device::Current().IsRealTime() && future.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        co_await NextFrame();
    }
    result = future.get();
}

Sprite DecodeFile(const std::filesystem::path& file) {
    const Sprite image = Sprite::Decode(platform::ReadFile(file).value_or(""), QFHouseAd::LARGEST_PICTURE);
    // The shorter side decides: 20 by 300 is refused and 21 by 300 kept. A refused picture counts
    // as none, so LoadImage goes on to download it.
    return image && std::min(image.Size().x, image.Size().y) > PLACEHOLDER_SIDE ? image : Sprite();
}

Sprite DecodeAndCache(const std::string& bytes, const std::filesystem::path& file) {
    const Sprite image = Sprite::Decode(bytes, QFHouseAd::LARGEST_PICTURE);
    // What is cached is the decoded picture, encoded again as PNG, not the bytes that arrived.
    if (image) platform::WriteFile(file, image.EncodePng());
    return image;
}

void ReportIfDamaged(const Sprite& image, const std::filesystem::path& file) {
    std::error_code ignored;
    // A file that does not exist is no error, as the picture may not have been downloaded yet. The
    // error code keeps exists() from throwing.
    if (!image && std::filesystem::exists(file, ignored)) {
        Log::Error("QFHouseAdManager.GetLocalImage() - Error loading image: {}", file.string());
    }
}

void RetryLater(QFHouseAd& advert, std::string_view error) {
    Log::Error("Image Download error: {}", error);
    // The wait doubles with each failure: 2, 4, 8 and so on up to 512 seconds, then 600 from the
    // tenth failure on.
    const double delay = std::min(std::ldexp(FIRST_RETRY_SECONDS, advert.failedDownloads++), LONGEST_RETRY_SECONDS);
    advert.nextDownloadTime = Time::RealNow() + delay;
}

}  // namespace

std::string Manager::HouseAdUrls::GetUrlForCurrentPlatform() {
    return GetKey("HouseAds/AndroidLink");
}

void Manager::GetXMLFromServer(bool force) {
    cachePath = Application::DataDir() / "HouseAds";
    xmlCacheFilePath = cachePath / "advertCache.xml";
    LoadCache();
    // Forcing skips both the age check and the check for a link; DownloadXML then reports an empty
    // one.
    if (force || (IsFeedDue() && !HouseAdUrls::GetUrlForCurrentPlatform().empty())) StartRoutine(RefreshFeed());
}

bool Manager::IsFeedDue() const {
    const std::optional<DateTime> last = DateTime::Parse(strTimeOfLastUpdate.Value());
    // A stored time that cannot be parsed counts as due.
    return !last || (DateTime::Now() - *last).TotalMinutes() >= MINUTES_BEFORE_XML_REFRESH;
}

void Manager::LoadCache() {
    const std::string cached = platform::ReadFile(xmlCacheFilePath).value_or("");
    if (!cached.empty() && IsWellFormed(cached, "the cache")) m_XmlSrc = cached;
    if (m_XmlSrc.empty()) return Log::Info("QFHouseAdManager: XML Cache Not Found");

    ParseXmlFile();
    AdvertDataUpdated();
    // The routine gets its own copy of the list, because Merge and KeepIfThereIsRoom may change
    // the real one while it waits.
    StartRoutine(ReadCachedImages(m_AdvertList));
}

/// One a frame, each decoded on another thread, so that the loading screen keeps moving.
Routine Manager::ReadCachedImages(std::vector<HouseAdPtr> adverts) {
    while (m_IsDownloadingImage) co_await NextFrame();
    // No wait lies between the check above and this claim, so no other routine can start a picture
    // in between.
    m_IsDownloadingImage = true;
    for (const HouseAdPtr& advert : adverts) {
        // An inactive advert is never shown, and a newer feed may have replaced this one meanwhile: their pictures
        // would only take room from the others.
        const bool isHeld = std::ranges::find(m_AdvertList, advert) != m_AdvertList.end();
        if (isHeld && advert->active && !advert->image && KeepIfThereIsRoom(advert)) co_await ReadCachedImage(advert);
        AdvertImageDownloaded(advert->slotId);
        co_await NextFrame();
    }
    m_IsDownloadingImage = false;
}

// Taken by value, so the routine shares ownership and the image that InBackground writes to stays
// alive even if the advert leaves the list.
Routine Manager::ReadCachedImage(HouseAdPtr advert) {
    const std::filesystem::path file = cachePath / advert->ImageFileName();
    co_await InBackground(std::bind(DecodeFile, file), advert->image);
    ReportIfDamaged(advert->image, file);
}

/// Before its picture is loaded: drops the advert when one more picture could take those held past their limit.
bool Manager::KeepIfThereIsRoom(const HouseAdPtr& advert) {
    const auto bytes = [](const HouseAdPtr& held) {
        return held->image ? held->image.Contents().bitmap.pixels.size() : 0;
    };
    const std::size_t taken =
        std::transform_reduce(m_AdvertList.begin(), m_AdvertList.end(), std::size_t{0}, std::plus(), bytes);
    // The new picture's size is not known yet, so the largest is assumed. With eleven of that size
    // held, a twelfth just fits: 21,936,640 + 1,994,240 = 23,930,880 bytes. With twelve held, the
    // advert is dropped.
    if (taken + LARGEST_PICTURE_BYTES <= PICTURE_MEMORY_LIMIT) return true;
    Log::Warning("QFHouseAdManager: The pictures held take {} bytes; dropping the advert {}", taken, advert->slotId);
    // The argument must not refer to an element of m_AdvertList itself, since erasing moves the
    // elements. Both callers pass a pointer of their own.
    std::erase(m_AdvertList, advert);
    return false;
}

Routine Manager::RefreshFeed() {
    // A second call during a refresh ends here, and the first one clears the flag.
    if (std::exchange(m_IsDownloadingNewXML, true)) co_return;
    co_await Seconds(REFRESH_DELAY_SECONDS);
    const std::string link = HouseAdUrls::GetUrlForCurrentPlatform() + LINK_SUFFIX;
    co_await DownloadXML(link);
    // A failed download leaves m_XmlSrc as it was, so the feed held already is parsed again, and
    // Merge leaves adverts of the same version alone.
    m_XmlSrc.empty() ? Log::Error("Advert XML source was empty! From link: {}", link) : ParseXmlFile();
    // Slots built from the old list are discarded after the merge, so the next request builds them
    // from the new one.
    m_AdSlots.emplace();
    m_IsDownloadingNewXML = false;
    OnAdsFetched();
}

Routine Manager::DownloadXML(std::string link) {
    // The suffix alone means that the configured address was empty.
    if (link == LINK_SUFFIX) {
        Log::Error("QFHouseAdManager: Xml download string was empty");
        co_return;
    }
    const WebRequest request = WebRequest::Get(link, FEED_SIZE_LIMIT);
    co_await request.Completion();
    if (!request.Succeeded()) {
        Log::Error("Xml Download Error({}): {}", link, request.Error());
    } else if (IsWellFormed(request.Body(), link)) {
        AcceptFeed(request.Body());
    }
}

void Manager::AcceptFeed(const std::string& xml) {
    m_XmlSrc = xml;
    // Set only for an accepted feed, so a failed or malformed download leaves the refresh due.
    strTimeOfLastUpdate.SetValue(DateTime::Now().ToString());
    Preferences::Save();
    if (!platform::WriteFile(xmlCacheFilePath, xml)) Log::Error("QFHouseAdManager: Could not cache the feed");
    AdvertDataUpdated();
}

void Manager::ParseXmlFile() {
    const HouseAdFeed feed = HouseAdFeed::Parse(m_XmlSrc);
    for (const HouseAdFeed::Advert& advert : feed.adverts) Merge(advert);
    // A feed that does not name a link leaves its earlier setting in place.
    if (feed.videoLink) {
        GameData::isYoutubeLinkActive() = feed.videoLink->active;
        GameData::youtubeLink() = feed.videoLink->url;
    }
    if (feed.socialLink) {
        GameData::isFBInstaLinkActive() = feed.socialLink->active;
        GameData::FBInstaLink() = feed.socialLink->url;
    }
}

void Manager::Merge(const HouseAdFeed::Advert& advert) {
    const auto known = std::ranges::find(m_AdvertList, advert.slotId, &QFHouseAd::slotId);
    if (known != m_AdvertList.end()) {
        // The same update time keeps the object with its picture and retry state. A different one
        // puts a new object in the same place, while a screen that holds the old pointer keeps the
        // old advert.
        if ((*known)->updateTime != advert.updateTime) *known = std::make_shared<QFHouseAd>(QFHouseAd{advert});
    } else if (m_AdvertList.size() < MOST_ADVERTS) {
        m_AdvertList.push_back(std::make_shared<QFHouseAd>(QFHouseAd{advert}));
    } else {
        Log::Warning("QFHouseAdManager: {} adverts are held already; dropping the advert {}", MOST_ADVERTS,
                     advert.slotId);
    }
}

HouseAdPtr Manager::GetAdFromSlot(const std::string& slot) {
    return GetAdsWithSlotID(slot)->GetNextAdvert();
}

Manager::SlotPtr Manager::GetAdsWithSlotID(const std::string& name) {
    SlotPtr slot = std::make_shared<QFHouseAdSlot>(name);
    if (!m_AdSlots) {
        m_AdSlots.emplace();
        return slot;
    }
    const auto built = std::ranges::find(*m_AdSlots, name, &QFHouseAdSlot::Name);
    // Reusing the built slot keeps its place in the turns; a new one would start over.
    if (built != m_AdSlots->end()) return *built;

    for (const HouseAdPtr& advert : m_AdvertList) {
        // Matches by part of the id: "Menu" takes "Menu1" and "Menu2" but not "MenuFallBack",
        // which only a name that itself contains "fallback" can take.
        if (Contains(advert->slotId, name) && (IsFallBack(name) || !IsFallBack(advert->slotId)))
            slot->AddAdvert(advert);
    }
    // The advert that comes last in the list takes the first turn.
    slot->Reverse();
    return m_AdSlots->emplace_back(std::move(slot));
}

HouseAdPtr Manager::GetAdvertAtSlot(const std::string& slot, bool allowNullImage) const {
    // Takes the first match in list order, active or not, without the turns that GetAdFromSlot
    // gives.
    const auto match =
        std::ranges::find_if(m_AdvertList, [&](const HouseAdPtr& advert) { return Contains(advert->slotId, slot); });
    if (match == m_AdvertList.end()) {
        Log::Info("QFHouseManager: Failed to find a matching QFHouseAd slot for Id '{}'.", slot);
        return nullptr;
    }
    if (allowNullImage || (*match)->image) return *match;
    Log::Info("QFHouseAdManager: QFHouseAd slot found for id '{}' but no image has downloaded yet.", slot);
    return nullptr;
}

void Manager::Update() {
    if (m_IsDownloadingNewXML || m_IsDownloadingImage) return;
    // The one that has waited longest goes first, so an image that keeps timing out cannot hold the others back.
    HouseAdPtr next;
    for (const HouseAdPtr& advert : m_AdvertList) {
        const bool isWanted = advert->active && !advert->image && advert->nextDownloadTime <= Time::RealNow();
        // Adverts not yet tried have time 0 and so go before those waiting for a retry. On equal
        // times the earlier one in the list wins.
        if (isWanted && (!next || advert->nextDownloadTime < next->nextDownloadTime)) next = advert;
    }
    if (next) StartRoutine(LoadImage(next));
}

Routine Manager::LoadImage(HouseAdPtr advert) {
    // Checked before the flag is set, so leaving here does not block later pictures.
    if (!KeepIfThereIsRoom(advert)) co_return;
    m_IsDownloadingImage = true;
    co_await ReadCachedImage(advert);
    if (!advert->image) co_await DownloadImage(advert);
    m_IsDownloadingImage = false;
}

Routine Manager::DownloadImage(HouseAdPtr advert) {
    // A refusal counts as a failure too, so the growing delay keeps Update from picking this
    // advert again every frame.
    if (!MayFetch(advert->imageURL)) co_return RetryLater(*advert, "the address is a local file");
    const WebRequest request = WebRequest::Get(advert->imageURL, IMAGE_SIZE_LIMIT);
    co_await request.Completion();
    if (!request.Succeeded()) co_return RetryLater(*advert, request.Error());
    // std::bind copies the bytes and the path, so the other thread works on its own data.
    co_await InBackground(std::bind(DecodeAndCache, request.Body(), cachePath / advert->ImageFileName()),
                          advert->image);
    // Bytes that arrive but cannot be decoded are retried with the same delays as a failed
    // request.
    advert->image ? AdvertImageDownloaded(advert->slotId) : RetryLater(*advert, "not a picture, or too large a one");
}

}  // namespace tibba
