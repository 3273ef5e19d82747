/*
 * Builds the daily word page: a card with the word on top, a streak of reward tabs under it and a
 * footer with two buttons. The labels that the menu writes also serve as state for the page's own
 * widgets. LetterBlocks reads the word from two of them, and a callback on each tab reads its day
 * label, so neither has to be told when something changes.
 */
#include "events/DailyTaskManager.h"
#include "events/MenuDailyTask.h"
#include "scenes/events/EventLayouts.h"
#include "scenes/events/EventWidgets.h"

namespace tibba {
namespace {

using namespace kit;

/// Spells the screen's word in the blocks that lie on the street; those still to be found are dark.
class LetterBlocks : public Widget {
public:
    explicit LetterBlocks(MenuDailyTask& menu) : m_menu(menu) {}

private:
    // This many blocks are made once and then switched on and off to suit the word. Seven blocks
    // of 74 with gaps of 6 are 554 wide.
    static constexpr std::size_t LONGEST_WORD = 7;
    static constexpr float SIDE = 74;
    static constexpr Color NOT_FOUND = Rgb(0x6A6494, 0.75f);

    void Awake() override {
        // They become children of the row that this component sits on, and the row spaces them
        // out.
        for (Ref<Image>& block : m_blocks) block = Picture(*this, "", At(MID_LEFT, {}, Vec2(SIDE)), {});
    }
    void Update() override {
        const std::string& word = m_menu->wholeWordText->GetText();
        // Only the length of the collected text matters, so letters light up from the left: with
        // "tibba" as the word and three letters collected, blocks 0 to 2 are white, 3 and 4 are
        // dark and the last two are off.
        const std::size_t found = m_menu->collectedLettersText->GetText().size();
        for (std::size_t i = 0; i < LONGEST_WORD; ++i) {
            // There are textures for a to z only, and this test keeps the index within 0 to 25;
            // the letter c gives 2. Blocks past the end of the word fail it as well and are
            // switched off.
            const bool isLetter = i < word.size() && word[i] >= 'a' && word[i] <= 'z';
            m_blocks[i]->SetActive(isLetter);
            if (isLetter) m_blocks[i]->sprite = DailyTaskManager::Instance().letterTextures[word[i] - 'a'];
            m_blocks[i]->color = i < found ? WHITE : NOT_FOUND;
        }
    }

    Ref<MenuDailyTask> m_menu;
    std::array<Ref<Image>, LONGEST_WORD> m_blocks;
};

void AddWord(MenuDailyTask& menu, Node card) {
    // Takes up the same part of the card as returnTomorrowParentObject below. Both leave 66 free
    // at the bottom for the countdown, which hangs on the card itself and so stays in view
    // whichever of the two is active.
    menu.dailyWordHolder = Group(card, "dailyWordHolder", Fill({16, 12, 16, 66}));
    GameObject& heading = Group(menu.dailyWordHolder, "", Band(0, 0.42f, 0));
    Label(heading, "", Fill({.left = 10, .right = 230}), "Find the letters of", HEADING.Sized(34).Right().OneLine());
    const WordLabels word = WordProgress(heading, At(MID_RIGHT, {}, {216, 60}), 44);
    menu.wholeWordText = word.whole;
    menu.collectedLettersText = word.collected;

    Image& well = Panel(menu.dailyWordHolder, "", Band(0.42f, 1, 0), SHADE, Look::Flat);
    // LetterBlocks reads the menu's two word labels in its updates, so they have to be assigned
    // before it runs; that is done just above.
    Row(well, "", Fill(), 6).AddComponent<LetterBlocks>(menu);

    menu.returnTomorrowParentObject = Group(card, "returnTomorrowParentObject", Fill({24, 12, 24, 66}));
    Picture(menu.returnTomorrowParentObject, "", At(MID_LEFT, {}, Vec2(132)), Icon("calendar"));
    Label(menu.returnTomorrowParentObject, "", Fill({.left = 144}),
          "Word complete!\nCome back tomorrow for a new one.");

    Label(card, "", Around(BOTTOM, {-112, 39}, {220, 40}), "New word in", CAPTION.Sized(28).Right());
    menu.timeRemainingText = Countdown(card, "timeRemainingText", Around(BOTTOM, {108, 39}, {196, 46}));
}

void AddTab(MenuDailyTask::RewardTab& tab, Node parent, std::string name, const Placement& placement) {
    constexpr TextStyle REWARD = BODY.Sized(36).Left();
    tab.tabBackImage = TabBack(parent, std::move(name), placement);
    GameObject& face = Group(tab.tabBackImage, "", Fill({22, 4, 18, 14}));
    tab.tabDayText = Label(face, "tabDayText", At(MID_LEFT, {}, {190, 52}), "", BODY.Sized(36).In(INK).Left());

    tab.rewardPanel = Group(face, "rewardPanel", At(MID_RIGHT, {}, {320, 52}));
    tab.tabCoinRewardText =
        Amount(tab.rewardPanel, "tabCoinRewardText", At(MID_LEFT, {}, {190, 52}), Icon("coin"), REWARD);
    tab.tabGemRewardText =
        Amount(tab.rewardPanel, "tabGemRewardText", At(MID_RIGHT, {}, {110, 52}), Icon("gem"), REWARD);

    tab.completePanel = Group(face, "completePanel", At(MID_RIGHT, {-30, 0}, Vec2(58)));
    tab.tickCrossImage = Picture(tab.completePanel, "tickCrossImage", Fill(), {});

    // Copies the tab, and with it the handles as they are now, so this must stay after the fields
    // it uses have been filled. The tab is gold only while its reward is showing and its label is
    // the one for today; once the reward panel is off, it turns white again.
    Follow(face, [tab] {
        const bool isUpNext = tab.rewardPanel->IsActive() && tab.tabDayText->GetText() == MenuDailyTask::TODAY_LABEL;
        tab.tabBackImage->color = isUpNext ? GOLD : WHITE;
    });
}

void AddStreak(MenuDailyTask& menu, Node area) {
    menu.tabPanelDefault = Art("events/tabPlain");
    menu.tabPanelComplete = Art("events/tabComplete");
    menu.tabPanelIncomplete = Art("events/tabMissed");
    menu.tickSprite = Icon("tickGreen");
    menu.crossSprite = Icon("close");

    // The tabs split the area evenly whatever their number: five would get 0.2 each and start at
    // 0, 0.2, 0.4 and so on.
    const float share = 1.0f / static_cast<float>(menu.Tabs().size());
    float top = 0;
    char suffix = 'A';
    for (MenuDailyTask::RewardTab* tab : menu.Tabs()) {
        // Objects are named TabA, TabB and onwards in the order that Tabs gives. The 5 is the gap
        // below each one.
        AddTab(*tab, area, fmt::format("Tab{}", suffix++), Band(top, top + share, 5));
        top += share;
    }
}

}  // namespace

void Layout(MenuDailyTask& menu) {
    const PageFrame page = Page(menu, "DAILY WORD", Icon("dailyWord"));
    menu.backButton = page.backButton;

    GameObject& stage = Stage(page);
    // The two bands meet at 0.37. The card leaves the default gap of 8 beneath it, so the streak
    // adds none.
    AddWord(menu, Panel(stage, "", Band(0, 0.37f), PURPLE));
    AddStreak(menu, Group(stage, "", Band(0.37f, 1, 0)));

    GameObject& footer = Footer(page);
    menu.missionsButton = FooterButton(footer, "missionsButton", "MISSIONS", "missions", ORANGE);
    // The badge hangs on the button and so has to be made after it.
    menu.newIcon = Badge(menu.missionsButton, "newIcon", Icon("newBadge"));
    menu.weeklyHuntButton = FooterButton(footer, "weeklyHuntButton", "CITY HUNT", "globe", TEAL);
}

}  // namespace tibba
