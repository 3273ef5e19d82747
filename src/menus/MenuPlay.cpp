/*
 * Keeps the counters, banners and panels over a run up to date, and handles pausing and the
 * countdown back into play. Show resets the display, and OnUpdate then polls GameData each frame,
 * starting a routine for whatever has to slide in and out over time. The shared game state ties it
 * together: pausing requires Playing and sets Pause, and the countdown sets Playing again. Flags
 * such as m_DistanceShown keep the polling from starting a routine that is already under way.
 */
#include "menus/MenuPlay.h"

#include "core/AudioManager.h"
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QFMsgBox.h"
#include "core/ui/PanelSlider.h"
#include "core/ui/WidgetUtilities.h"
#include "events/DailyTaskManager.h"
#include "events/MenuWeeklyHunt.h"
#include "events/PopupVideoDoubleCoins.h"
#include "menus/NMenuManager.h"
#include "run/GamePlayer.h"
#include "run/csTibbaRun.h"
#include "services/PluginInterface.h"

namespace tibba {
namespace {

constexpr float BANNER_SECONDS = 3;
// Stands in for a height of zero or less, so that the bar keeps a sliver of its fill.
constexpr float EMPTY_MULTIPLIER_BAR = 0.01f;
constexpr float TOKEN_POP_SECONDS = 0.5f;
constexpr Vec3 LEAN_MARKER_SCALE{1, 1, 2};

constexpr float COUNTDOWN_LEAD_IN_SECONDS = 0.5f;
constexpr float COUNTDOWN_NUMBER_SECONDS = 0.8f;
constexpr float NUMBER_ENTRANCE_SECONDS = 0.6f;
constexpr float NUMBER_ENTRANCE_SCALE = 6;

MenuWeeklyHunt& Hunt() {
    return *NMenuManager::Instance().menuWeeklyHunt;
}

bool IsOnRobotStretch() {
    const auto& cell = GameData::PlayerCurrentCell();
    return cell && cell->CellType == enCellType::ChavBash;
}

}  // namespace

void MenuPlay::Start() {
    IMenu::Start();
    tutorialMarker = tutorialMarkerTemplate.Instantiate().transform();
    tutorialMarker->SetLocalScale(LEAN_MARKER_SCALE);
    tutorialMarker->SetActive(false);

    pauseButton->onClick.Add(this, &MenuPlay::PauseButtonOnClick);
    missionsButton->onClick.Add(this, &MenuPlay::PauseButtonOnClick);
    boostButton.button->onClick.Add(this, &MenuPlay::BoostButtonOnClick);
    superBoostButton.button->onClick.Add(this, &MenuPlay::SuperBoostButtonOnClick);
    superResurrectionButton.button->onClick.Add(this, &MenuPlay::SuperResurrectionButtonOnClick);
    collectableTokenImage->sprite = csTibbaRun::Instance().monthlyArt->PickupTemplates.collectablesTokenSprite;
}

void MenuPlay::Show() {
    IMenu::Show();
    Showing = true;
    DailyTaskManager::Instance().CheckForWordReset();
    UpdateCoinDisplay();
    // This stops every routine of the display, so it has to come before the StartRoutine calls
    // below, which it would otherwise cancel.
    LoadTutorialSprites();
    UpdateMultiplierDisplay();
    UpdateResurrectionDisplay();
    collectableText->SetText(Hunt().GetAmountString());
    ShowTutorialLockedControls(!GameData::IsInTutorial());
    // A banner or robot routine that was stopped midway never reaches the line that clears its
    // flag. Without this reset the flag would stay set and that panel would not slide in again.
    ResetSlidingPanels();
    // When the display opens in another state, such as Pause before a countdown, the offer is left
    // to WaitForPauseResume.
    if (GameData::GameState() == GameState::Playing) StartRoutine(OfferStartingConsumables());
    StartRoutine(NMenuManager::Instance().HideAdIcon());
    PluginInterface::AnalyticsManager::LogPageView("menuPlay");
}

void MenuPlay::Hide() {
    IMenu::Hide();
    Showing = false;
}

void MenuPlay::ShowTutorialLockedControls(bool unlocked) const {
    pauseButton->SetActive(unlocked);
    missionsButton->SetActive(unlocked);
    collectableHolder->SetActive(unlocked && Hunt().ShouldShowCollectablesUI());
}

void MenuPlay::ResetSlidingPanels() {
    for (const auto& panel : {distancePanelSlider, robotPanelSlider, collectablePanelSlider}) panel->SetPanel(false);
    m_DistanceShown = false;
    m_ChavPanelShowing = false;
    chavsBashed = 0;
    tempDoubleCoinsPanelSlider->SetPanel(GameData::Instance().hasTempDoubleCoins.Value());
}

void MenuPlay::OnUpdate() {
    if (!IsPanelShowing()) return;
    scoreText->SetText(Grouped(GameData::ScoreThisRun()));
    UpdateDistanceBanner();
    UpdateRobotPanel();
    // A dialog that opens over a moving run brings up the pause menu. AskToBuy sets the state to
    // Pause before it shows its own box, so PauseButtonOnClick returns early and that box stays
    // without the menu.
    if (QFMsgBox::IsShowingDialog()) PauseButtonOnClick();
    UpdateDoubleCoinsTime();
}

void MenuPlay::UpdateDistanceBanner() {
    if (GameData::IsInTutorial() || m_DistanceShown) return;
    const int distance = GameData::DistanceThisRun();
    // Zero divides evenly by any step, so it is ruled out to keep the banner from showing at the
    // start line.
    if (distance != 0 && distance % GameConstants::DistanceToDisplayCounter == 0) {
        StartRoutine(ShowDistanceASync(distance));
    }
}

Routine MenuPlay::ShowDistanceASync(int distance) {
    // Set before the first wait, because the distance can stay on the same multiple for several
    // frames and each would start another banner.
    m_DistanceShown = true;
    distanceText->SetText(Grouped(distance) + "m");
    distancePanelSlider->SlidePanel(true);
    co_await Seconds(BANNER_SECONDS);
    distancePanelSlider->SlidePanel(false);
    m_DistanceShown = false;
}

void MenuPlay::UpdateRobotPanel() {
    const int hit = GameData::ChavsHit();
    if (m_ChavPanelShowing && hit != chavsBashed && hit != 0) {
        chavsBashed = hit;
        robotsBashedText->SetText(Grouped(hit));
    }
    if (!m_ChavPanelShowing && IsOnRobotStretch()) StartRoutine(ShowRobotPanel());
}

Routine MenuPlay::ShowRobotPanel() {
    m_ChavPanelShowing = true;
    robotsBashedText->SetText("0");
    robotPanelSlider->SlidePanel(true);
    while (IsOnRobotStretch()) co_await NextFrame();
    robotPanelSlider->SlidePanel(false);
    m_ChavPanelShowing = false;
    // No real count equals -1, so the next stretch rewrites its text at once. Say 4 robots were
    // hit before and the count still stands at 4: the panel reopens with "0", and 4 differs from
    // -1, so "4" is shown. Had chavsBashed stayed at 4, the panel would keep "0" until another
    // hit.
    chavsBashed = -1;
}

void MenuPlay::UpdateDoubleCoinsTime() const {
    const TimeSpan left = NMenuManager::Instance().popupVideoDoubleCoins->timerTime;
    // Seconds are padded to two digits, so 2 minutes and 5 seconds read "2:05".
    tempDoubleCoinsTimeText->SetText(
        tempDoubleCoinsPanelSlider->isOn ? fmt::format("{}:{:02}", left.Minutes(), left.Seconds()) : "00:00");
}

void MenuPlay::UpdateCoinDisplay() const {
    coinText->SetText(Grouped(GameData::CoinsCollectedOnRun()));
    UpdateMultiplierBar();
}

// Also plays the multiplier sound, so it is heard whenever Show runs and not just when the
// multiplier changes.
void MenuPlay::UpdateMultiplierDisplay() const {
    const std::string multiplier = fmt::format("x{}", GameData::GetCurrentInGameMultiplier());
    RichTextLabelExtension::SetSpriteGlyphText(*multiplierBarText, multiplier);
    RichTextLabelExtension::SetSpriteGlyphText(*scoreMultiplierText, multiplier);
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySound(audio.MenuMultiplierPower);
    UpdateMultiplierBar();
}

void MenuPlay::UpdateMultiplierBar() const {
    const float height = GameData::MultiplierHeight();
    multiplierBarSlider->SetValue(height > 0 ? height : EMPTY_MULTIPLIER_BAR);
}

void MenuPlay::UpdateResurrectionDisplay() const {
    const int owned = PlayerData::Resurrection().Value();
    resurrectionPanel->SetActive(owned > 0);
    if (owned > 0) resurrectionText->SetText(Grouped(owned));
}

void MenuPlay::CollectMonthlyToken() {
    StartRoutine(CountMonthlyToken());
}

Routine MenuPlay::CountMonthlyToken() {
    collectableTokenAnimator->SetTrigger("POP");
    co_await Seconds(TOKEN_POP_SECONDS);
    // The amount is read after the wait, so two tokens picked up in quick succession both end on
    // the latest total.
    collectableText->SetText(Hunt().GetAmountString());
}

void MenuPlay::OnBackButtonPressed() {
    if (!GameData::IsInTutorial() && csTibbaRun::Instance().hasPlayedFinalCutscene && CheckIfCanGoBack()) {
        PauseButtonOnClick();
    }
}

void MenuPlay::OnApplicationFocus(bool focused) {
    if (!focused) PauseButtonOnClick();
}

// The buttons, the back button, a lost focus and an open dialog all lead here, so the conditions
// for pausing are checked in this one place and callers need not repeat them.
void MenuPlay::PauseButtonOnClick() {
    if (GamePlayer::Instance().IsDead || GameData::GameState() != GameState::Playing) return;
    if (GameData::IsCameraInCutscene() || GameData::IsCutscenePlaying()) return;
    NMenuManager& menus = NMenuManager::Instance();
    // The pause menu would be refused, which would leave the run frozen with nothing to resume it.
    if (menus.isTransitioning) return;

    AudioManager::Instance().PlayMenuForward();
    GameData::GameState() = GameState::Pause;
    menus.DisplayPauseMenu();
}

// The run stays held for 0.5 + 3 * 0.8 = 2.9 seconds, since the state is set to Playing only after
// the last number.
Routine MenuPlay::WaitForPauseResume(std::function<void()> finalAction) {
    // Clears the "1" left by an earlier countdown, which would otherwise show during the lead-in.
    resumeCountdownText->SetText("");
    HideStartingConsumables();
    resumePanel->SetActive(true);
    co_await Seconds(COUNTDOWN_LEAD_IN_SECONDS);

    for (int number = 3; number > 0; --number) {
        resumeCountdownText->SetText(std::to_string(number));
        StartRoutine(FadeNumber());
        StartRoutine(ScaleNumber());
        co_await Seconds(COUNTDOWN_NUMBER_SECONDS);
    }

    resumePanel->SetActive(false);
    // The offer comes before finalAction because a boost started there hides the boost buttons;
    // offering afterwards would bring them back.
    StartRoutine(OfferStartingConsumables());
    Log::Info("NonPlay: Set to playing WaitForPauseResume");
    GameData::GameState() = GameState::Playing;
    if (finalAction) finalAction();
}

Routine MenuPlay::FadeNumber() {
    float elapsed = 0;
    while (elapsed < NUMBER_ENTRANCE_SECONDS) {
        // Opacity rises evenly from 0, reaching 0.5 after 0.3 seconds. The entrance takes 0.6
        // seconds of the number's 0.8, so it settles before the next number begins.
        resumeCountdownText->color.a = elapsed / NUMBER_ENTRANCE_SECONDS;
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    resumeCountdownText->color.a = 1;
}

Routine MenuPlay::ScaleNumber() {
    float elapsed = 0;
    while (elapsed < NUMBER_ENTRANCE_SECONDS) {
        // Shrinks from 6 to 1, passing 3.5 at the halfway point of 0.3 seconds.
        resumeCountdownTextRect->SetLocalScale(Lerp(NUMBER_ENTRANCE_SCALE, 1, elapsed / NUMBER_ENTRANCE_SECONDS));
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    // The loop ends at or past the full time without drawing that last step, so the final size is
    // set exactly here.
    resumeCountdownTextRect->SetLocalScale(1);
}

}  // namespace tibba
