/*
 * Builds the free stuff page as a scrolling list: a card for a rewarded video, then one row for
 * each entry of LINKS. An entry names the menu field it belongs to by a pointer to member, so a
 * single function can build the row and fill that reward. Rows appear in the order they are added,
 * which is why the video comes first.
 */
#include "events/MenuFreeStuff.h"
#include "scenes/events/EventLayouts.h"
#include "scenes/events/EventWidgets.h"

namespace tibba {
namespace {

using namespace kit;

// Used for both the card's text and the reward itself, so that the promise and the amount stay
// equal.
constexpr int VIDEO_COINS = 250;
constexpr int LINK_COINS = 500;
constexpr float ROW_HEIGHT = 114;

// What differs between the link rows. The setting is a key that Settings::Text looks up, not the
// link itself, and isFacebook marks a row that offers no coins.
struct LinkRow {
    SocialMediaReward MenuFreeStuff::*field;
    const char* name;
    // Distinct for each row but not in row order (1, 2, 0, 3), so a row that moves within the
    // table should take its id along.
    int id;
    const char* setting;
    const char* icon;
    const char* title;
    const char* detail;
    bool isFacebook;
};

constexpr LinkRow LINKS[] = {
    {&MenuFreeStuff::TTRTwitterButton, "TTRTwitterButton", 1, "newsPageUrl", "chat", "Tibba's News",
     "Hear of new cities first", false},
    {&MenuFreeStuff::TTRYoutubeButton, "TTRYoutubeButton", 2, "videoChannelUrl", "camera", "Tibba's Channel",
     "See the best runs", false},
    {&MenuFreeStuff::TTRFacebookButton, "TTRFacebookButton", 0, "communityPageUrl", "thumbsUp", "Fan Club",
     "Meet the other runners", true},
    {&MenuFreeStuff::QFFacebookButton, "QFFacebookButton", 3, "studioPageUrl", "heart", "The Makers",
     "Say hello to the team", true},
};

void AddVideo(MenuFreeStuff& menu, const ScrollRect& list) {
    Image& card = ListRow(list, "randomRewardPanel", 270, PURPLE);
    menu.randomRewardPanel = card.gameObject();
    // Made before the gift and around the same centre, so the rays lie behind it. The gift's right
    // edge is at 209, clear of the texts, which start at 240.
    Rays(card, Around(MID_LEFT, {124, 4}, Vec2(240)));
    Pulse(Picture(card, "", Around(MID_LEFT, {124, 4}, Vec2(170)), Icon("gift")));

    GameObject& side = Group(card, "randomRewardVideo", Fill({240, 18, 22, 26}));
    Label(side, "", AlongTop(0, 56), "Lucky Video", TITLE.Sized(44).In(GOLD));
    Label(side, "", AlongTop(58, 64), fmt::format("Win {} coins or a gem", VIDEO_COINS), CAPTION.Sized(28));
    // Assigns the whole structure at once: a member not named here goes back to its default, so
    // anything else has to be set after this statement.
    menu.randomRewardVideo = {.watchButton = TextButton(side, "watchButton", Around(BOTTOM, {0, 48}, {290, 96}),
                                                        "WATCH", GREEN, Icon("video")),
                              .rewardType = RewardType::Random,
                              .coinsRewardAmount = VIDEO_COINS};
}

void AddLink(SocialMediaReward& reward, const ScrollRect& list, const LinkRow& link) {
    Image& row = OfferRow(list, link.name, ROW_HEIGHT, link.icon, link.title, link.detail);
    reward.id = link.id;
    reward.link = Settings::Text(link.setting);
    reward.isFacebook = link.isFacebook;
    reward.rewardAmount = link.isFacebook ? 0 : LINK_COINS;

    // The caption is empty because the face carries two groups instead: the coin amount in
    // disableOnComplete, and a tick with its own caption in completedTick.
    reward.likeButton = OfferButton(row, "likeButton", "", BLUE);
    GameObject& face = FaceOf(*reward.likeButton);
    reward.disableOnComplete = Group(face, "disableOnComplete", Fill(7));
    // A Facebook row earns 0 coins and gets no amount, so its rewardText stays unset; check it
    // before use.
    if (!link.isFacebook) reward.rewardText = Amount(reward.disableOnComplete, "rewardText", Fill(), Icon("coin"));
    reward.completedTick = Group(face, "completedTick", Fill({0, 12, 0, 12}));
    Amount(reward.completedTick, "", Fill(), Icon("tickGreen"), NUMBER.Sized(28)).SetText("VISIT");
}

}  // namespace

void Layout(MenuFreeStuff& menu) {
    menu.RequiresBanner = true;
    const PageFrame page = Page(menu, "FREE STUFF", Icon("freeStuff"), PINK);
    menu.backButton = page.backButton;

    ScrollRect& list = List(page.body, "", AboveFooter(), 6);
    AddVideo(menu, list);
    // The member access binds first, so link.field is read and then applied to the menu: the first
    // entry fills menu.TTRTwitterButton.
    for (const LinkRow& link : LINKS) AddLink(menu.*link.field, list, link);

    GameObject& footer = Footer(page);
    menu.boostsButton = FooterButton(footer, "boostsButton", "BOOSTS", "shop", ORANGE);
    menu.storeButton = FooterButton(footer, "storeButton", "STORE", "store", BLUE);
}

}  // namespace tibba
