/*
 * Counts the collectables picked up in runs, pays a consumable at each of four thresholds and the
 * costume at the last, and shows the progress on a screen and in a sliding panel. The count and
 * the flags of the paid tiers are stored under keys taken from the current theme. Awake binds the
 * count, then Initialize binds the flags and fills the screen, and both must come before
 * AddCollectable, which writes them. AddCollectable then pays, announces, saves and tells the play
 * menu. Whether the hunt is open depends on the count, on the costume's lock and on the cut-off
 * date.
 */
#include "events/MenuWeeklyHunt.h"

#include "content/MonthlyUpdateContainer.h"
#include "content/TTCharacterData.h"
#include "content/TTTheme.h"
#include "core/AudioManager.h"
#include "core/PlayerData.h"
#include "core/QFUtility.h"
#include "core/ui/PanelSlider.h"
#include "events/Costumes.h"
#include "menus/MenuPlay.h"
#include "menus/NMenuManager.h"
#include "run/csTibbaRun.h"
#include "services/PluginInterface.h"

namespace tibba {
namespace {

constexpr float ANNOUNCEMENT_SECONDS = 2;
constexpr float MODEL_DEPTH = -100;
constexpr float MODEL_YAW = 150;
constexpr float MODEL_SCALE = 2500;

const Theme& CurrentTheme() {
    return TTTheme::Instance().CurrentTheme();
}

// Goes negative once the cut-off date has passed, so callers compare it with an empty TimeSpan.
TimeSpan TimeLeft() {
    return csTibbaRun::Instance().monthlyCollectableCutOffDate - DateTime::Now();
}

}  // namespace

// The index ties a row to its progress bar and to the number in its saved key, so reordering the
// rows would mix up flags already stored. The last row pays first: 2 of PlayerData::Resurrection
// at 10 collectables.
const std::array<MenuWeeklyHunt::Tier, MenuWeeklyHunt::TIER_COUNT> MenuWeeklyHunt::TIERS{{
    {prizeAmount0, &MenuWeeklyHunt::prize0Unlocked, PlayerData::SuperBoost, 10},
    {prizeAmount1, &MenuWeeklyHunt::prize1Unlocked, PlayerData::SuperResurrection, 2},
    {prizeAmount2, &MenuWeeklyHunt::prize2Unlocked, PlayerData::Boost, 5},
    {prizeAmount3, &MenuWeeklyHunt::prize3Unlocked, PlayerData::Resurrection, 2},
}};

void MenuWeeklyHunt::Awake() {
    currentCollectables = LocalPrefsInt(CurrentTheme().CollectableSaveDataKey, 0, true);
}

void MenuWeeklyHunt::Start() {
    IMenu::Start();
    backButton->onClick.Add(this, &MenuWeeklyHunt::BackButtonOnClick);
    tasksButton->onClick.Add(this, &MenuWeeklyHunt::TasksButtonOnClick);
    missionsButton->onClick.Add(this, &MenuWeeklyHunt::MissionsButtonOnClick);
    CheckInit();
}

void MenuWeeklyHunt::CheckInit() {
    // The exchange sets the flag and returns its old value, so Initialize runs on the first call
    // here and is skipped on later ones, whether Start or another caller comes first.
    if (!std::exchange(m_HasInitialized, true)) Initialize();
}

void MenuWeeklyHunt::Initialize() {
    const Theme& theme = CurrentTheme();
    m_MonthlyCostumeID = theme.CollectableCharacter->CharacterEnum;
    // Binds each optional flag to its key, the tier's index followed by the theme's key: index 2
    // gives "Prize2Unlocked" and then that key. Until this has run the optionals are empty, and
    // AddCollectable's value() would throw on reaching a tier.
    for (std::size_t tier = 0; tier < TIER_COUNT; ++tier) {
        (this->*TIERS[tier].isUnlocked)
            .emplace(fmt::format("Prize{}Unlocked{}", tier, theme.CollectableSaveDataKey), false, true);
    }
    collectLabel->SetText("Collect " + ToUpper(theme.CollectableName));
    // Shown during the last 24 hours, and also after the cut-off, when the days left are negative.
    timerAlert->SetActive(TimeLeft().TotalDays() < 1);
    gameCollectableHUD->SetActive(ShouldShowCollectablesUI());
    RefreshDisplay();
    ShowCostume(*theme.CollectableCharacter);
}

void MenuWeeklyHunt::ShowCostume(const CharacterData& costume) const {
    if (characterParent)
        SpawnCanvasModel(costume.characterTemplate, *characterParent, MODEL_DEPTH, MODEL_YAW, MODEL_SCALE);
    for (const Ref<Image>& image : characterHeadImage) image->sprite = costume.characterHeadSprite;
    characterName->SetText(costume.Name);
}

void MenuWeeklyHunt::RefreshDisplay() const {
    const int found = GetCollectablesFound();
    for (std::size_t bar = 0; bar < progressBarSliders.size(); ++bar) {
        // The bar after the tiers belongs to the costume. With 37 found, the bar at index 0 gets
        // 37 / 75, about 0.49, and the last one 0.37. The casts matter, since whole-number
        // division would give 0 until a bar was full.
        const int needed = bar < TIER_COUNT ? TIERS[bar].prizeAmount : characterAmount;
        progressBarSliders[bar]->SetValue(static_cast<float>(found) / static_cast<float>(needed));
        progressTexts[bar]->SetText(fmt::format("{} / {}", found, needed));
    }
    collectableImage->sprite = csTibbaRun::Instance().monthlyArt->PickupTemplates.collectablesTokenSprite;
}

// Either condition is enough: a player who owns the costume by another way has finished the hunt,
// whatever the count.
bool MenuWeeklyHunt::HasUnlocked() const {
    return GetCollectablesFound() >= characterAmount ||
           !TTCharacterData::Instance().GetIsLockedForType(m_MonthlyCostumeID);
}

bool MenuWeeklyHunt::IsOpen() const {
    return !HasUnlocked() && TimeLeft() > TimeSpan();
}

std::string MenuWeeklyHunt::GetAmountString() const {
    return fmt::format("{} / {}", GetCollectablesFound(), characterAmount);
}

bool MenuWeeklyHunt::ShouldShowCollectablesUI() const {
    // Logs the reason beside each answer, so that the log tells which of the checks below decided.
    const auto answer = [](bool shown, std::string_view reason) {
        Log::Info("MenuCollectables: ShouldShowCollectablesUI: {}", reason);
        return shown;
    };
    if (!isCollectablesActive) return answer(false, "isCollectablesActive is false");
    if (HasUnlocked()) return answer(false, "Has unlocked this skin already");
    if (TimeLeft() <= TimeSpan()) return answer(false, "Days left <= 0");
    return answer(true, "Should show!");
}

// Adds one, pays what that count has earned, and only then saves, so that the count, the flags and
// the prizes go into the same save.
void MenuWeeklyHunt::AddCollectable() {
    currentCollectables += 1;
    const int found = GetCollectablesFound();
    if (found >= characterAmount) {
        GiveCostume();
        Announce(fmt::format("You Unlocked\n{}!", CurrentTheme().CollectableCharacterName));
    }
    for (std::size_t tier = 0; tier < TIER_COUNT; ++tier) {
        // Equality pays a tier once, because the count rises by one and meets each threshold a
        // single time. A larger step could jump over a threshold and lose its prize. As 100 is not
        // among the tiers, one pickup announces at most one prize.
        if (found != TIERS[tier].prizeAmount) continue;
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): made when the screen starts, at launch
        (this->*TIERS[tier].isUnlocked).value().SetValue(true);
        TIERS[tier].consumable() += TIERS[tier].quantity;
        // Players see the tiers numbered from the easiest: index 3, at 10 collectables, reads
        // "Tier 1", and index 0, at 75, reads "Tier 4".
        Announce(fmt::format("Tier {}\nRewarded!", TIER_COUNT - tier));
    }
    PlayerData::SaveAll();
    NMenuManager::Instance().menuPlay->CollectMonthlyToken();
}

void MenuWeeklyHunt::GiveCostume() const {
    GivePrizeCostume(m_MonthlyCostumeID);
}

void MenuWeeklyHunt::Announce(std::string text) {
    wonTierText->SetText(std::move(text));
    StartRoutine(playSlideWon());
}

// Slides the panel in, holds it for ANNOUNCEMENT_SECONDS and takes it away. It runs as a routine,
// so AddCollectable goes on to save without waiting for it.
Routine MenuWeeklyHunt::playSlideWon() {
    gameCollectableHUD->SlidePanel(true);
    co_await Seconds(ANNOUNCEMENT_SECONDS);
    if (gameCollectableHUD->IsActiveAndEnabled()) {
        gameCollectableHUD->SlidePanel(false);
    } else {
        gameCollectableHUD->SetPanel(false);  // the run was paused or ended meanwhile, and a hidden panel cannot slide
    }
}

void MenuWeeklyHunt::Show() {
    IMenu::Show();
    menuShown = true;
    RefreshDisplay();
    PluginInterface::AnalyticsManager::LogPageView("menuWeeklyHunt");
}

void MenuWeeklyHunt::OnUpdate() {
    if (!menuShown) return;
    const TimeSpan left = TimeLeft();
    dayRemaining->SetText(left < TimeSpan() ? "Event Over, Come Back Next Month for More!"
                                            : QFUtility::FormattedStringFromTimespan(left));
}

void MenuWeeklyHunt::OnBackButtonPressed() {
    if (!CheckIfCanGoBack()) return;
    menuShown = false;
    BackButtonOnClick();
}

void MenuWeeklyHunt::BackButtonOnClick() {
    AudioManager::Instance().PlayMenuBack();
    NMenuManager::Instance().ReturnToMainOrDeathMenu();
}

void MenuWeeklyHunt::TasksButtonOnClick() {
    AudioManager::Instance().PlayMenuForward();
    NMenuManager::Instance().DisplayDailyTaskMenu();
}

void MenuWeeklyHunt::MissionsButtonOnClick() {
    AudioManager::Instance().PlayMenuForward();
    NMenuManager::Instance().DisplayMissionsMenu();
}

}  // namespace tibba
