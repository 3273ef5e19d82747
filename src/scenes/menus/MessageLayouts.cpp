/*
 * Builds two pieces that sit above the menus: the yes/no/OK message box and the banner that drops
 * in from the top with news. Each builder makes an object under the given parent, adds the
 * component that runs it and fills that component's fields. The banner holds five hidden panels of
 * the same size, one for each kind of news, which share the icon, title and text places set out
 * below.
 */
#include "core/QFMsgBox.h"
#include "core/ui/PanelSlider.h"
#include "menus/Chrome.h"
#include "menus/NotificationDropdown.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/ChromeLayout.h"

namespace tibba {
namespace {

using namespace kit;

constexpr Vec2 BANNER_SIZE{600, 124};
const Placement BANNER_ICON = At(MID_LEFT, {16, 4}, {88, 88});
// Title and text share the left inset of 118, which clears the icon's right edge at 16 + 88 = 104.
// The title ends 12 + 40 = 52 from the top, just where the text begins: 124 - 16 - 56 = 52.
const Placement BANNER_TITLE = AlongTop(12, 40, 118, 20);
const Placement BANNER_TEXT = AlongBottom(16, 56, 118, 20);
constexpr TextStyle BANNER_TITLE_STYLE = HEADING.Sized(32).In(GOLD).Left();
constexpr TextStyle BANNER_TEXT_STYLE = CAPTION.Sized(26).Left();

GameObject& NewsPanel(Node banner, std::string name, Color color, const char* icon) {
    GameObject& panel = Hidden(Panel(banner, std::move(name), Fill(), color));
    // A null icon means that the caller adds its own picture, as AddTenMissionsNews does with
    // notifImage.
    if (icon) Picture(panel, "", BANNER_ICON, Icon(icon));
    return panel;
}

Text& NewsTitle(Node panel, std::string name, std::string text = {}) {
    return Label(panel, std::move(name), BANNER_TITLE, std::move(text), BANNER_TITLE_STYLE);
}

Text& NewsText(Node panel, std::string name, std::string text = {}) {
    return Label(panel, std::move(name), BANNER_TEXT, std::move(text), BANNER_TEXT_STYLE);
}

void AddTenMissionsNews(NotificationDropdown& news) {
    news.GachaMissionsPanel = NewsPanel(news, "GachaMissionsPanel", NAVY, nullptr);
    // Made without a sprite; the three sprites stored below are the ones kept for it. The total is
    // a child of this picture, so it moves and hides with it.
    news.notifImage = Picture(news.GachaMissionsPanel, "notifImage", BANNER_ICON, {});
    news.totalText = Label(news.notifImage, "totalText", AlongBottom(-4, 32, -10), "", NUMBER.Sized(28).Right());
    news.titleText = NewsTitle(news.GachaMissionsPanel, "titleText");
    NewsText(news.GachaMissionsPanel, "", "Ten missions completed");
    news.gachaSprite = Icon("token");
    news.gemsSprite = Icon("gems");
    news.coinsSprite = Icon("coins");
}

}  // namespace

void BuildMessageBox(Node parent) {
    QFMsgBox& box = Group(parent, "QFMsgBox").AddComponent<QFMsgBox>();
    const ModalFrame modal = Modal(box, "PanelParent");
    // Relies on Modal having put an Animator on the panel, as the result is used unchecked.
    modal.panel.GetComponent<Animator>()->speed = Chrome::ANIMATOR_SPEED;
    const CardFrame card = Card(modal.content, "", {580, 420});
    box.PanelParent = modal.panel;
    box.TitleLabel = Named(card.title, "TitleLabel");
    box.MainTextLabel = Label(card.body, "MainTextLabel", Fill({.bottom = 108}), "", BODY.Sized(34));

    GameObject& answers = Row(card.body, "", AlongBottom(0, 96), 20);
    // Two answers and their gap need 2 * 230 + 20 = 480, which fits the 580 card, but all three
    // would need 730. So the row suits NO with YES, or OK alone.
    const Placement answer = At(MID_LEFT, {}, {230, 96});
    box.ButtonNo = TextButton(answers, "ButtonNo", answer, "NO", RED);
    box.ButtonYes = TextButton(answers, "ButtonYes", answer, "YES");
    box.ButtonOk = TextButton(answers, "ButtonOk", answer, "OK");
    box.YesButtonAdIcon =
        Picture(box.ButtonYes, "YesButtonAdIcon", Around(TOP_RIGHT, {-14, -14}, {64, 64}), Icon("video")).gameObject();
}

void BuildNotificationDropdown(Node parent) {
    // The banner hangs by its top edge, so at 124 + 8 = 132 above the screen's top its lower edge
    // is still 8 out of sight. It is built there, and the slider gets the same value, so it starts
    // hidden without a first move.
    const Vec2 offScreen{0, BANNER_SIZE.y + 8};
    GameObject& banner = Group(parent, "NotificationDropdown", At(TOP, offScreen, BANNER_SIZE));
    auto& news = banner.AddComponent<NotificationDropdown>();
    news.myPanelSlider = banner.AddComponent<PanelSlider>();
    news.myPanelSlider->offScreenPosition = offScreen;
    news.myPanelSlider->onScreenPosition = {0, -8};

    news.achievementsPanel = NewsPanel(news, "achievementsPanel", BLUE, "achievements");
    news.achievementName = NewsTitle(news.achievementsPanel, "achievementName");
    news.achievementDescription = NewsText(news.achievementsPanel, "achievementDescription");

    news.dailyWordPanel = NewsPanel(news, "dailyWordPanel", PURPLE, "dailyWord");
    NewsTitle(news.dailyWordPanel, "", "Daily word");
    const WordLabels word = WordProgress(news.dailyWordPanel, BANNER_TEXT, 48);
    news.wholeWordText = word.whole;
    news.collectedLettersText = word.collected;

    news.missionsPanel = NewsPanel(news, "missionsPanel", TEAL, "missions");
    NewsTitle(news.missionsPanel, "", "Mission complete!");
    news.missionName = NewsText(news.missionsPanel, "missionName");

    news.awardPanel = NewsPanel(news, "awardPanel", ORANGE, "awards");
    news.awardTitleText = NewsTitle(news.awardPanel, "awardTitleText");
    news.AwardDescriptionText = NewsText(news.awardPanel, "AwardDescriptionText");
    AddTenMissionsNews(news);
}

}  // namespace tibba
