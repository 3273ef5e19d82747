/*
 * Builds the weekly hunt screen: a goal card on top with the costume, the thing to collect and the
 * time left, and below it a column of prize rows with progress bars. AddPrizes fills the rows
 * through AddRow, which stores each bar and its text in the menu under the same index. The last
 * step borrows a panel from the play menu, so that menu has to be built before this one.
 */
#include "core/ui/PanelSlider.h"
#include "events/MenuWeeklyHunt.h"
#include "menus/MenuPlay.h"
#include "menus/NMenuManager.h"
#include "scenes/events/EventLayouts.h"
#include "scenes/events/EventWidgets.h"

namespace tibba {
namespace {

using namespace kit;

// The costume's bar comes straight after the tiers in the menu's arrays, so these need room for
// TIER_COUNT + 1 entries.
constexpr std::size_t COSTUME_BAR = MenuWeeklyHunt::TIER_COUNT;
/// In the order of the hunt's tiers.
constexpr std::array<std::pair<const char*, const char*>, MenuWeeklyHunt::TIER_COUNT> PRIZES{{
    {"superBoost", "Super Boosts"},
    {"superResurrection", "Super Resurrections"},
    {"boost", "Boosts"},
    {"resurrection", "Resurrections"},
}};

void AddGoal(MenuWeeklyHunt& menu, Node card) {
    menu.characterParent = CostumeStand(card, "characterParent", At(MID_LEFT, {26, 6}, {180, 236}), 0.34f);

    GameObject& side = Group(card, "", Fill({230, 14, 20, 22}));
    menu.collectLabel = Label(side, "collectLabel", Band(0, 0.22f, 0), "", HEADING.OneLine());
    menu.collectableImage = Picture(side, "collectableImage", Band(0.22f, 0.74f, 0), {});
    Pulse(menu.collectableImage, 0.08f, 1.8f);

    menu.dayRemaining = Countdown(side, "dayRemaining", AlongBottom(0, 58));
    menu.dayRemaining->format.wrap = true;
    menu.timerAlert = Badge(side, "timerAlert");
    // Moves the badge from the place Badge gave it to the countdown's upper left corner: 58 is
    // also the countdown's height.
    menu.timerAlert->rectTransform().SetPlacement(Around(BOTTOM_LEFT, {10, 58}, Vec2(44)));
}

// The two parts of a row whose contents differ between a tier and the costume. AddRow leaves them
// blank and AddPrizes fills them.
struct PrizeRow {
    Image& picture;
    Text& name;
};

PrizeRow AddRow(MenuWeeklyHunt& menu, Node area, std::size_t bar) {
    // The lowest tier is on top, and the costume comes last.
    const bool isCostume = bar == COSTUME_BAR;
    const float share = 1.0f / (COSTUME_BAR + 1);
    // With four tiers a share is 0.2. Bar 3 starts at 0, bar 0 at (4 - 1 - 0) * 0.2 = 0.6, and the
    // costume at 4 * 0.2 = 0.8.
    const float top = static_cast<float>(isCostume ? bar : COSTUME_BAR - 1 - bar) * share;
    GameObject& face =
        Group(Panel(area, "", Band(top, top + share, 5), isCostume ? GOLD : CREAM), "", Fill({14, 4, 18, 14}));

    menu.progressBarSliders[bar] = Bar(face, fmt::format("progressBarSliders{}", bar), At(MID_RIGHT, {}, {230, 40}));
    menu.progressTexts[bar] = BarLabel(*menu.progressBarSliders[bar], fmt::format("progressTexts{}", bar));
    Image& tick = Picture(menu.progressBarSliders[bar], "", Around(MID_RIGHT, {-20, 4}, Vec2(56)), Icon("tick"));
    // The tick is derived from the slider's value, so code that moves the bar need not switch it.
    // It goes away again if the value drops below 1.
    Follow(face, [tick = Ref(tick), slider = menu.progressBarSliders[bar]] { tick->SetActive(slider->Value() >= 1); });
    return {Picture(face, "", At(MID_LEFT, {}, Vec2(62)), {}),
            Label(face, isCostume ? "characterName" : "", Fill({.left = 72, .right = 238}), "",
                  isCostume ? HEADING.Left() : BODY.Sized(26).Left())};
}

void AddPrizes(MenuWeeklyHunt& menu, Node area) {
    for (std::size_t tier = 0; tier < MenuWeeklyHunt::TIER_COUNT; ++tier) {
        const PrizeRow row = AddRow(menu, area, tier);
        row.picture.sprite = Icon(PRIZES[tier].first);
        row.name.SetText(fmt::format("{} {}", MenuWeeklyHunt::TIERS[tier].quantity, PRIZES[tier].second));
    }
    const PrizeRow costume = AddRow(menu, area, COSTUME_BAR);
    // This field is a list, so laying out the same menu twice would append a second picture.
    menu.characterHeadImage.emplace_back(costume.picture);
    menu.characterName = costume.name;
}

}  // namespace

void Layout(MenuWeeklyHunt& menu) {
    const PageFrame page = Page(menu, "CITY HUNT", Icon("globe"), TEAL);
    menu.backButton = page.backButton;

    GameObject& stage = Stage(page);
    AddGoal(menu, Panel(stage, "", Band(0, 0.41f), BLUE));
    AddPrizes(menu, Group(stage, "", Band(0.41f, 1, 0)));

    GameObject& footer = Footer(page);
    menu.missionsButton = FooterButton(footer, "missionsButton", "MISSIONS", "missions", ORANGE);
    menu.tasksButton = FooterButton(footer, "tasksButton", "DAILY WORD", "dailyWord", PURPLE);

    // Both the play menu and its slider are dereferenced here without a check, and must exist by
    // now. The text is looked up among the slider's children.
    menu.gameCollectableHUD = NMenuManager::Instance().menuPlay->collectablePanelSlider;
    menu.wonTierText = menu.gameCollectableHUD->gameObject().GetComponentInChildren<Text>();
}

}  // namespace tibba
