/*
 * Fills the end-of-run screen in one of two ways: a run seen for the first time is counted up and
 * added to the statistics, while one already seen, or still being counted, gets its final figures
 * at once. Clearing isTallyingScores is also what cuts a running count short. The buttons that
 * lead to other menus pass through PrepareToLeave, which ends the count first. A watched video
 * pays the run's coins and doubles the figure shown, and the ten-mission reward waits until a
 * rating question has been answered.
 */
#include "menus/MenuDeath.h"

#include "content/TTCharacterData.h"
#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QFMsgBox.h"
#include "core/SceneUtilities.h"
#include "core/ui/WidgetUtilities.h"
#include "events/PopupVideoDoubleCoins.h"
#include "events/RorirBearEvent.h"
#include "menus/NMenuManager.h"
#include "services/ConsentFormPopup.h"
#include "services/PluginInterface.h"
#include "services/QFAchievementManager.h"
#include "services/RewardedVideo.h"
#include "services/VideoAdsBridge.h"

namespace tibba {
namespace {

using Analytics = PluginInterface::AnalyticsManager;

constexpr float CHARACTER_TURN_DEGREES = -10;
constexpr float CHARACTER_SCALE = 1500;
constexpr float TALLY_DELAY_SECONDS = 0.2f;
/// The share of its target that a count covers in a second.
constexpr double TALLY_RATE = 1.5;
constexpr float REWARD_DELAY_SECONDS = 1;
constexpr int REPORT_EVERY_RUNS = 5;
constexpr int RATE_ME_ON_CHECK = 2;

// Called after ShowNewRun has counted the run, so the first finished run is reported as 1. The
// second event goes out at 5, 10, 15 and so on.
void ReportRunCount() {
    const LocalPrefsInt& runs = PlayerData::TotalNumberOfRuns();
    if (runs <= 1) Analytics::LogEvent("FirstOpen", "RunsCompleted", runs.ToString());
    if (runs.Value() % REPORT_EVERY_RUNS == 0) Analytics::LogEvent("Runs", "RunsCompleted", runs.ToString());
}

void OnRateMeAnswered(QFMsgBoxResponse answer) {
    if (answer == QFMsgBoxResponse::YES) PluginInterface::NativeInstance().OpenStoreToRate();
}

}  // namespace

void MenuDeath::Start() {
    IMenu::Start();
    homeButton->onClick.Add(this, &MenuDeath::HomeButtonOnClick);
    boostsButton->onClick.Add(this, &MenuDeath::BoostsButtonOnClick);
    nextButton->onClick.Add(this, &MenuDeath::NextButtonOnClick);
    missionsButton->onClick.Add(this, &MenuDeath::MissionsButtonOnClick);
    doubleItUpAdButton->onClick.Add(this, &MenuDeath::DoubleRewardsVideoClick);
    // The video's reward arrives through this event, not from the button handler that starts the
    // video.
    PluginInterface::AdsInstance().rewardedVideoInstance().OnVideoWatchedDeathMenu.Add(this,
                                                                                       &MenuDeath::OnVideoGivenReward);
}

void MenuDeath::Show() {
    IMenu::Show();
    NMenuManager& menus = NMenuManager::Instance();
    LocalPrefsBool& doubleCoins = GameData::Instance().hasTempDoubleCoins;
    if (doubleCoins.Value() && menus.popupVideoDoubleCoins->HasCompletedDoubleCoinsTime()) doubleCoins.SetValue(false);
    if (!ConsentFormPopup::hasPickedConsent().Value() && ConsentFormPopup::isInEEAOrUnknown()) {
        menus.DisplayConsentForm();
    }
    menus.transitionBlocker->SetActive(false);
    ShowCharacter();

    // The player can be back from the store before the count-up has ended.
    if (GameData::HasSeenDeathScreenThisRun() || isTallyingScores) {
        ShowFinalValues();
    } else {
        ShowNewRun();
    }

    QFAchievementManager::Instance().SendAchievementsToGameCenter();
    // Has to follow ShowNewRun, which raises the count that is reported here.
    ReportRunCount();
    SetCanWatchAdForDoubleCoins();
    StartRoutine(WaitToRewardTenMissions());
    Analytics::LogEvent("Missions", "GachaTenMissionsComplete", "Completed");
    Analytics::LogPageView("menuDeath");
}

void MenuDeath::Hide() {
    IMenu::Hide();
    // ShowCharacter makes a new model on each showing, so the old one has to go or they would pile
    // up under characterParent.
    Destroy(characterObject);
    Model::UnloadUnused();
}

void MenuDeath::ShowCharacter() {
    const CharacterData& costume = TTCharacterData::Selected();
    // A costume without a template leaves the place beside the figures empty; the rest of the
    // screen does not depend on it.
    if (!costume.characterTemplate) return;
    characterObject = costume.characterTemplate.Instantiate(characterParent.Get());
    Transform& model = characterObject->transform();
    model.SetLocalPosition(Vec3(0));
    model.Rotate(Euler(0, CHARACTER_TURN_DEGREES, 0));
    model.SetLocalScale(CHARACTER_SCALE);
    TransformExtention::SetLayerRecursively(model, "UI");
}

// Run once per run. Mission progress and the run count are added here and not in ShowFinalValues,
// so coming back to the screen does not add them again.
void MenuDeath::ShowNewRun() {
    scoreText->SetText("0");
    distanceText->SetText("0m");
    coinsText->SetText("0");
    hasWatchedDoubleItUpAdThisRun = false;
    StartRoutine(TallyScores());

    RorirBearEvent& bearEvent = *NMenuManager::Instance().popupRorirBearEvent;
    bearEvent.missions[RorirBearEvent::RUN_DISTANCE].AddToMissionProgress(GameData::DistanceThisRun());
    ++PlayerData::TotalNumberOfRuns();
}

// Also serves as the way to cut a count-up short: clearing isTallyingScores ends the loop in
// TallyText before it can write an older number over these.
void MenuDeath::ShowFinalValues() {
    scoreText->SetText(Grouped(GameData::ScoreThisRun()));
    distanceText->SetText(Grouped(GameData::DistanceThisRun()) + "m");
    coinsText->SetText(Grouped(GameData::CoinsCollectedOnRun()));
    isTallyingScores = false;
    GameData::HasSeenDeathScreenThisRun() = true;
}

// Cutting the count short does not stop this routine. The counts that are left fall through
// without a step, and the lines after them still run, so the play is counted either way.
Routine MenuDeath::TallyScores() {
    isTallyingScores = true;
    co_await Seconds(TALLY_DELAY_SECONDS);
    RichTextLabelExtension::SetSpriteGlyphText(*scoreMultiplierText,
                                               "x" + Grouped(GameData::GetCurrentInGameMultiplier()));
    co_await TallyText(ToInt(GameData::ScoreThisRun()), scoreText, 0, "");
    co_await TallyText(GameData::DistanceThisRun(), distanceText, 0, "m");
    co_await TallyText(GameData::CoinsCollectedOnRun(), coinsText, 0, "");

    isTallyingScores = false;
    if (!GameData::IsInTutorial()) ++PlayerData::NumTimesPlayed();
    GameData::HasSeenDeathScreenThisRun() = true;
}

// Counts a label from start up to target. If start is not below target the loop does not run and
// the label keeps its text, which is why ShowNewRun writes the zeros beforehand.
Routine MenuDeath::TallyText(int target, Ref<Text> label, int start, std::string suffix, bool skippable) {
    int shown = start;
    while (shown < target && (isTallyingScores || !skippable)) {
        // For a target of 1000 and a frame of 0.02 seconds the step is about 30, which takes
        // roughly two thirds of a second in all. For a target of 10 the product is 0.3, and the
        // minimum of 1 keeps the count moving.
        const int step = std::max(1, ToInt(Time::Delta() * TALLY_RATE * target));
        // The last step is cut to the target, so the label ends on the exact figure.
        shown = std::min(SaturatingAdd(shown, step), target);
        label->SetText(Grouped(shown) + suffix);
        co_await EndOfFrame();
    }
}

void MenuDeath::SkipAnimatedShow() {
    // Makes a call after the count-up harmless, so the buttons can call this each time.
    if (!isTallyingScores) return;
    ShowFinalValues();
    if (!GameData::IsInTutorial()) ShowRateMe();
}

/// False once Next has been pressed: the screen is on its way out.
bool MenuDeath::PrepareToLeave() {
    SkipAnimatedShow();
    return !NMenuManager::Instance().pressedPlayAgain;
}

void MenuDeath::NextButtonOnClick() {
    // The touch test comes first, so a press with a second finger down does nothing at all, not
    // even end the count-up.
    if (Input::Touches().size() > 1 || !PrepareToLeave()) return;
    NMenuManager& menus = NMenuManager::Instance();
    // While this is set, PrepareToLeave returns false, and a second press of Next or a press of
    // Home, Boosts or Missions does nothing.
    menus.pressedPlayAgain = true;
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySound(audio.MenuBongoTry);
    menus.DisplayCharacterSelectMenu();
    menus.EndGame();
}

void MenuDeath::HomeButtonOnClick() {
    if (!PrepareToLeave()) return;
    AudioManager::Instance().PlayMenuBack();
    NMenuManager::Instance().DisplayMainMenu();
    NMenuManager::Instance().EndGame();
}

void MenuDeath::BoostsButtonOnClick() {
    if (!PrepareToLeave()) return;
    AudioManager::Instance().PlayMenuBack();
    NMenuManager::Instance().DisplayBoostsMenu();
}

void MenuDeath::MissionsButtonOnClick() {
    if (!PrepareToLeave()) return;
    AudioManager::Instance().PlayMenuBack();
    NMenuManager::Instance().DisplayMissionsMenu();
}

void MenuDeath::OnBackButtonPressed() {
    // Back takes the same path as Home, so it ends the count-up and respects pressedPlayAgain too.
    if (CheckIfCanGoBack()) HomeButtonOnClick();
}

void MenuDeath::SetCanWatchAdForDoubleCoins() const {
    const bool isOnline = Device::Current().IsOnline();
    doubleItUpAdButton->interactable = isOnline && !hasWatchedDoubleItUpAdThisRun;
    // A watched video outranks a lost connection: the caption stays at Completed even offline.
    if (hasWatchedDoubleItUpAdThisRun) {
        doubleUpExtraCoinsText->SetText("Completed");
    } else if (isOnline) {
        doubleUpExtraCoinsText->SetText(fmt::format("Get {} Coins", Grouped(GameData::CoinsCollectedOnRun())));
    } else {
        doubleUpExtraCoinsText->SetText("No Connection");
    }
}

void MenuDeath::DoubleRewardsVideoClick() {
    Analytics::LogEvent("DoubleCoinsDeathMenu", "DoubleCoinsDeathMenu", "PressedDoubleCoins");
    PluginInterface::AdsInstance().rewardedVideoInstance().ShowVideo(VideoType::DEATH_MENU);
}

void MenuDeath::OnVideoGivenReward() {
    AudioManager::Instance().ResumeAllAudio();
    // Set before the button is refreshed, because SetCanWatchAdForDoubleCoins reads it.
    hasWatchedDoubleItUpAdThisRun = true;
    SetCanWatchAdForDoubleCoins();

    // Read before the run's figure is doubled. With 120 collected, 120 go to the balance, the
    // run's figure becomes 240, and the label counts from 120 to 240.
    const int collected = GameData::CoinsCollectedOnRun();
    QFMsgBox::Show("Double Coins!", fmt::format("{} Coins added", collected));
    PlayerData::Coins() += collected;
    // Storing the doubled figure lets ShowFinalValues show it when the player returns to this
    // screen.
    GameData::CoinsCollectedOnRun() = SaturatingAdd(collected, collected);
    NMenuManager::Instance().UpdateCoinDisplay();
    NMenuManager::Instance().UpdateMenuCoinDisplay();
    // Passed as not skippable, because isTallyingScores is false once the first count-up is over
    // and would end this one before its first step.
    StartRoutine(TallyText(GameData::CoinsCollectedOnRun(), coinsText, collected, "", false));
}

Routine MenuDeath::WaitToRewardTenMissions() {
    co_await Seconds(REWARD_DELAY_SECONDS);
    // True does not mean that a box was asked for. On the first check none was, and the loop below
    // ends at once.
    if (ShowRateMe()) {
        // A message box only comes on screen in the frame after it was asked for.
        co_await NextFrame();
        while (QFMsgBox::IsShowingDialog()) co_await EndOfFrame();
    }
    NMenuManager::Instance().RewardTenMissions(false);
}

bool MenuDeath::ShowRateMe() {
    LocalPrefsBool& hasRated = GameData::Instance().hasRated;
    // A call that ends here does not count towards the second check.
    if (hasRated.Value() || !Device::Current().IsOnline() || !ConsentFormPopup::downloadedEEALocation()) return false;

    // SkipAnimatedShow and the delayed reward both come here, so one screen can use up two checks:
    // cutting the count short makes it 1, and the reward a moment later makes it 2 and asks.
    if (++advertShowTimes >= RATE_ME_ON_CHECK) {
        QFMsgBox::Show("Rate Us!", "Are you enjoying Tovi Tibba Run?\nWould you like to rate the game?",
                       QFMsgBoxType::YES_NO, OnRateMeAnswered);
        // Set when the question is put, whatever the answer, so the player is not asked again.
        hasRated.SetValue(true);
    }
    return true;
}

}  // namespace tibba
