#include "events/MenuFreeStuff.h"
#include "scenes/events/EventLayouts.h"
#include "scenes/events/EventWidgets.h"

namespace tibba {
namespace {

using namespace kit;

constexpr int VIDEO_COINS = 250;
constexpr int LINK_COINS = 500;
constexpr float ROW_HEIGHT = 112;

struct LinkRow {
    SocialMediaReward MenuFreeStuff::*field;
    const char* name;
    int id;
    const char* setting;
    const char* icon;
    const char* title;
    const char* detail;
    bool isFacebook;
};

constexpr LinkRow LINKS[] = {
    {&MenuFreeStuff::TTRTwitterButton, "TTRTwitterButton", 1, "newsPageUrl", "chat", "Tibba's News",
     "Be the first to hear of new cities", false},
    {&MenuFreeStuff::TTRYoutubeButton, "TTRYoutubeButton", 2, "videoChannelUrl", "camera", "Tibba's Channel",
     "See the best runs and tricks", false},
    {&MenuFreeStuff::TTRFacebookButton, "TTRFacebookButton", 0, "communityPageUrl", "thumbsUp", "Fan Club",
     "Meet the other runners", true},
    {&MenuFreeStuff::QFFacebookButton, "QFFacebookButton", 3, "studioPageUrl", "heart", "The Makers",
     "Say hello to the team", true},
};

void LayOutVideo(MenuFreeStuff& menu, const ScrollRect& list) {
    Image& row = OfferRow(list, "randomRewardPanel", ROW_HEIGHT, "gift", "Lucky Video",
                          fmt::format("Watch it for {} coins or a gem", VIDEO_COINS));
    row.color = GOLD;
    menu.randomRewardPanel = row.gameObject();
    menu.randomRewardVideo = {
        .watchButton = OfferButton(Group(row, "randomRewardVideo"), "watchButton", "GO", GREEN, Icon("video")),
        .rewardType = RewardType::Random,
        .coinsRewardAmount = VIDEO_COINS};
}

void LayOutLink(SocialMediaReward& reward, const ScrollRect& list, const LinkRow& link) {
    Image& row = OfferRow(list, link.name, ROW_HEIGHT, link.icon, link.title, link.detail);
    reward.id = link.id;
    reward.link = Settings::Text(link.setting);
    reward.isFacebook = link.isFacebook;
    reward.rewardAmount = link.isFacebook ? 0 : LINK_COINS;

    reward.likeButton = OfferButton(row, "likeButton", "", BLUE);
    GameObject& face = FaceOf(*reward.likeButton);
    reward.disableOnComplete = Group(face, "disableOnComplete", Fill(7));
    if (!link.isFacebook) reward.rewardText = Amount(reward.disableOnComplete, "rewardText", Fill(), Icon("coin"));
    reward.completedTick = Group(face, "completedTick", Fill({0, 12, 0, 12}));
    Amount(reward.completedTick, "", Fill(), Icon("tickGreen"), NUMBER.Sized(28)).SetText("VISIT");
}

}  // namespace

void Layout(MenuFreeStuff& menu) {
    menu.RequiresBanner = true;
    const PageFrame page = Page(menu, "FREE STUFF", Icon("freeStuff"), PINK);
    menu.backButton = page.backButton;

    ScrollRect& list = List(page.body, "", Fill({.bottom = FOOTER_HEIGHT}), 4);
    LayOutVideo(menu, list);
    for (const LinkRow& link : LINKS) LayOutLink(menu.*link.field, list, link);

    GameObject& footer = Footer(page);
    menu.boostsButton = FooterButton(footer, "boostsButton", "Boosts", "shop", ORANGE);
    menu.storeButton = FooterButton(footer, "storeButton", "Store", "store", BLUE);
}

}  // namespace tibba
