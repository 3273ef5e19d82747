/*
 * Lays out the awards page: a scrolling list, and a footer leading to the costumes and to a run.
 * BuildRow assembles one award from three parts, with medals on the left, title, description and
 * progress in the middle, and the reward on the right. Each helper writes the parts it makes into
 * the row's AwardPanel, which is therefore added first.
 */
#include "progression/MenuAwards.h"
#include "scenes/kit/Kit.h"
#include "scenes/progression/ProgressionLayouts.h"

namespace tibba {
namespace {

using namespace kit;

constexpr float ROW_HEIGHT = 156;
// The medal well ends at 14 + 108 = 122 and the reward well reaches 14 + 132 = 146 in from the
// right, so both text insets leave a gap of 10.
constexpr float TEXT_LEFT = 132;
constexpr float TEXT_RIGHT = 156;

void AddMedals(AwardPanel& panel) {
    constexpr float SMALL = 36;
    panel.bronzeSprite = Icon("medalBronze");
    panel.silverSprite = Icon("medalSilver");
    panel.goldSprite = Icon("medalGold");
    Image& well = Well(panel, "", At(TOP_LEFT, {14, -14}, {108, 122}));
    panel.mainMedal = Picture(well, "mainMedal", At(TOP, {0, -6}, {74, 74}), panel.bronzeSprite);

    GameObject& shelf = Row(well, "", AlongBottom(5, SMALL), -4);
    // Each medal lies over a pale empty socket, which remains visible when the medal is hidden.
    // The order fixes the indices: 0 is bronze, 1 silver and 2 gold.
    for (const Sprite& medal : {panel.bronzeSprite, panel.silverSprite, panel.goldSprite}) {
        Image& socket = Picture(shelf, "", At(MID_LEFT, {}, Vec2(SMALL)), Icon("medalEmpty"));
        socket.color = WithAlpha(WHITE, 0.35f);
        const std::string name = fmt::format("progressMedals{}", panel.progressMedals.size());
        panel.progressMedals.emplace_back(Picture(socket, name, Fill(), medal).gameObject());
    }
}

void AddProgress(AwardPanel& panel) {
    const Placement place = AlongBottom(18, 34, TEXT_LEFT, TEXT_RIGHT);
    // Stands in for the bar, which makes way once the target is reached.
    Bar(panel, "", place, GOLD).SetValue(1);
    panel.progressBar = Bar(panel, "progressBar", place);
    // Added last, so the figure is drawn over both bars.
    panel.percentage = Label(panel, "percentage", place, "", CAPTION.Sized(22).OneLine());
}

void AddReward(AwardPanel& panel) {
    Image& well = Well(panel, "", At(TOP_RIGHT, {-14, -14}, {132, 122}));
    panel.gemReward = Amount(well, "gemReward", AlongTop(7, 42, 6), Icon("gift"), NUMBER.Sized(30));
    const Placement below = AlongBottom(2, 72, 2);
    // The button made next spans heights 2 to 74 and the lock only 16 to 60, so the lock shows
    // just while the button is hidden.
    Picture(well, "", AlongBottom(16, 44), Icon("lock")).color = WithAlpha(WHITE, 0.3f);
    panel.collectAward = BlankButton(well, "collectAward", below);
    Label(FaceOf(*panel.collectAward), "Caption", Fill(), "COLLECT", CAPTION.OneLine());
    Pulse(FaceOf(*panel.collectAward));
    // Fills the whole well and comes last, so it covers the gift, the lock and the button when
    // shown.
    panel.awardCompleteObj = Hidden(Panel(well, "awardCompleteObj", Fill(), GOLD, Look::Sunken));
    Picture(panel.awardCompleteObj, "", Fill(16), Icon("tickGreen"));
}

void BuildRow(GameObject& root) {
    AwardPanel& panel = root.AddComponent<AwardPanel>();
    Panel(root, "", Fill());
    AddMedals(panel);
    panel.title = Label(root, "title", AlongTop(12, 34, TEXT_LEFT, TEXT_RIGHT), "", BODY.Left().OneLine());
    panel.description =
        Label(root, "description", AlongTop(46, 54, TEXT_LEFT, TEXT_RIGHT), "", BODY.Sized(22).In(BROWN).Left());
    AddProgress(panel);
    AddReward(panel);
}

}  // namespace

void Layout(MenuAwards& menu) {
    menu.RequiresBanner = true;
    const PageFrame page = Page(menu, "AWARDS", Icon("awards"), PURPLE);
    menu.backButton = page.backButton;
    menu.awardScroll = List(page.body, "awardScroll", AboveFooter(), 8);
    const Template row("baseAwardPanel", AlongTop(0, ROW_HEIGHT), BuildRow);
    // This is a finished row inside the list itself, hidden so that it does not appear as an award
    // of its own.
    menu.baseAwardPanel = Hidden(row.Instantiate(menu.awardScroll->content.Get())).GetComponent<AwardPanel>();
    GameObject& footer = Footer(page);
    menu.charactersButton = FooterButton(footer, "charactersButton", "COSTUMES", "costumes", BLUE);
    menu.playButton = FooterButton(footer, "playButton", "PLAY", "play", GREEN);
}

}  // namespace tibba
