/*
 * Runs the browsing half of the costume screen: the carousel, the model, the texts and the swipe
 * input. Arrows, swipes and pressed slots all end in MoveCurrentSkin, which draws the slots around
 * the old costume, moves the selected index, starts the slide and describes the new costume. The
 * index changes at the start of a slide, so the button already acts on the costume that is coming
 * in. The counter of running slides makes further moves be ignored until the slots are at rest.
 */
#include "progression/MenuCharacter.h"

#include <algorithm>

#include "content/RemoteConfigData.h"
#include "content/TTCharacterData.h"
#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/SceneUtilities.h"
#include "menus/NMenuManager.h"
#include "progression/MenuActions.h"
#include "services/PluginInterface.h"

namespace tibba {
namespace {

constexpr float SLIDE_SECONDS = 0.2f;
constexpr float BANNER_SETTLE_SECONDS = 0.5f;
constexpr Vec3 MODEL_POSITION{0, 0, 200};
constexpr float MODEL_TURN = -25;
// The banner leaves less room for the model.
constexpr float MODEL_SCALE_WITH_ADS = 1.35f;
constexpr float MODEL_SCALE_WITHOUT_ADS = 1.5f;

void BackButtonOnClick() {
    AudioManager::Instance().PlayMenuBack();
    NMenuManager::Instance().DisplayMainMenu();
    // The way here from the end-of-run screen's missions leaves the last run on the street.
    if (GameData::GameState() == GameState::Death) NMenuManager::Instance().EndGame();
}

void AwardsButtonOnClick() {
    AudioManager::Instance().PlayMenuBack();
    NMenuManager::Instance().DisplayAwardsMenu();
}

}  // namespace

void MenuCharacter::Start() {
    IMenu::Start();
    backButton->onClick.Add(BackButtonOnClick);
    playButton->onClick.Add(MenuActions::StartRun);
    awardsButton->onClick.Add(AwardsButtonOnClick);
    leftArrowButton->onClick.Add(this, &MenuCharacter::OnLeftArrowPress);
    rightArrowButton->onClick.Add(this, &MenuCharacter::OnRightArrowPress);
    buyButton->onClick.Add(this, &MenuCharacter::OnBuyButtonPress);
    carousel.Wire(*this, [this](int steps) { OnSlotPress(steps); });
    // Indices into this list serve as carousel positions; they are not costume IDs.
    orderedCharacterData = TTCharacterData::Instance().GetOrderedCharacters();
}

void MenuCharacter::Show() {
    TTCharacterData::Instance().CharPopulationAction();
    Log::Info("Remote Config: Menu Show()");
    IMenu::Show();
    awardsButton->SetActive(RemoteConfigData::AwardsOnOff());
    DetectCurrentSkinForCharacterSelect();
    // Removing first keeps a single subscription even if Show runs twice without a Hide between.
    InputManager::Instance().TouchSwipe.Remove(this);
    InputManager::Instance().TouchSwipe.Add(this, &MenuCharacter::OnSwipe);
    PluginInterface::AnalyticsManager::LogPageView("menuCharacter");
}

void MenuCharacter::Hide() {
    IMenu::Hide();
    // Without this, swipes would still reach the screen after it was hidden.
    InputManager::Instance().TouchSwipe.Remove(this);
    MenuActions::SaveToCloud();
}

void MenuCharacter::OnBackButtonPressed() {
    if (CheckIfCanGoBack()) BackButtonOnClick();
}

void MenuCharacter::OnApplicationFocus(bool focused) {
    if (focused) StartRoutine(LayOutForBannerSoon());
}

Routine MenuCharacter::LayOutForBannerSoon() {
    // Gives the banner time to settle after the game regains focus before the layout is worked
    // out.
    co_await Seconds(BANNER_SETTLE_SECONDS);
    SetUpMenuForBanner();
}

void MenuCharacter::DetectCurrentSkinForCharacterSelect() {
    // With forceStop set the step is 0, so the same costume is drawn and described again without a
    // slide.
    MoveCurrentSkin(CurrentSelectedOrderSkin, true, true);
}

void MenuCharacter::ForceSkinSelect(int skin) {
    const auto found = std::ranges::find(orderedCharacterData, skin, &CharacterData::ID);
    CurrentSelectedOrderSkin =
        found == orderedCharacterData.end() ? 0 : static_cast<int>(found - orderedCharacterData.begin());
    DetectCurrentSkinForCharacterSelect();
}

int MenuCharacter::RoundSkinIndex(int index) const {
    const int count = static_cast<int>(orderedCharacterData.size());
    // In C++ the remainder of a negative number is negative, so count is added before the second
    // %. With 10 costumes, -1 becomes 9 and 12 becomes 2. The list must not be empty, as this
    // divides by its size.
    return (index % count + count) % count;
}

CharacterData& MenuCharacter::CostumeAt(int index) const {
    return *orderedCharacterData[RoundSkinIndex(index)];
}

void MenuCharacter::MoveCurrentSkin(int skinFrom, bool left, bool forceStop) {
    // A redraw in mid-slide would disturb the moving slots, so the request is dropped, not queued.
    if (moving > 0 || orderedCharacterData.empty()) return;
    // An index outside the list, for instance after the list became shorter, falls back to the
    // first costume.
    if (skinFrom < 0 || skinFrom >= std::ssize(orderedCharacterData)) skinFrom = CurrentSelectedOrderSkin = 0;
    // Drawn around the old costume, because the slide starts from that picture. The direction is
    // passed along for the spare slot.
    carousel.Draw([&](int steps) -> const CharacterData& { return CostumeAt(skinFrom + steps); }, left);

    // Sliding left brings in the costume on the right, hence +1. From the last of 10 costumes,
    // index 9, it wraps to 0.
    const int step = forceStop ? 0 : (left ? 1 : -1);
    CurrentSelectedOrderSkin = RoundSkinIndex(CurrentSelectedOrderSkin + step);
    // The counter has to be raised by the time this returns, because JumpTwoSlots tests it
    // straight after its first press.
    if (!forceStop) StartRoutine(CycleCharacters(left));
    Describe(CostumeAt(skinFrom + step));
}

void MenuCharacter::Describe(const CharacterData& costume) {
    // The costume's own multiplier is applied on top: a multiplier of 1.2 gives 1.62 with ads and
    // 1.8 without.
    const float scale = PlayerData::ShowingAds().Value() ? MODEL_SCALE_WITH_ADS : MODEL_SCALE_WITHOUT_ADS;
    // There is one reference for the model, so the old one must go before it is overwritten.
    DestroyCharacterObject();
    CreateCharacterObject(costume.characterTemplate, costume.selectMenuScaleMultiplier * scale);
    nameText->SetText(costume.Name);
    descriptionText->SetText(costume.Description);
    ShowCostumeState(costume);
}

void MenuCharacter::CreateCharacterObject(const Template& character, float scale) {
    currectCharacterModel = character.Instantiate(CharacterParent.Get());
    Transform& model = currectCharacterModel->transform();
    model.SetLocalPosition(MODEL_POSITION);
    model.Rotate(Euler(0, MODEL_TURN, 0));
    model.SetLocalScale(scale);
    TransformExtention::SetLayerRecursively(model, "UI");
}

void MenuCharacter::DestroyCharacterObject() {
    Destroy(currectCharacterModel);
}

// Draws first and adds the frame time afterwards, so the slide begins at fraction 0 and the loop
// never draws 1. Frames of 0.08 seconds draw 0, 0.4 and 0.8; FinishSlide then completes the move.
Routine MenuCharacter::CycleCharacters(bool isGoingLeft) {
    ++moving;
    for (float timer = 0; timer < SLIDE_SECONDS;) {
        carousel.ShowSlide(isGoingLeft, timer / SLIDE_SECONDS);
        timer += Time::Delta();
        co_await NextFrame();
    }
    carousel.FinishSlide(isGoingLeft);
    // Lowered after FinishSlide, since the next move may redraw the slots as soon as this reaches
    // 0.
    --moving;
}

void MenuCharacter::OnArrowPress(bool slideLeft) {
    MoveCurrentSkin(CurrentSelectedOrderSkin, slideLeft, false);
    AudioManager::Instance().PlayCharacterSelectSwipe();
}

void MenuCharacter::OnSwipe(InputManager& /*sender*/, InputManager::Swipe swipe) {
    using enum InputManager::Swipe;
    // Vertical swipes are ignored, as are swipes while the panel is not visible. Swiping left does
    // the same move as the right arrow.
    if (Panel->IsActiveInHierarchy() && (swipe == Left || swipe == Right)) {
        MoveCurrentSkin(CurrentSelectedOrderSkin, swipe == Left, false);
    }
}

// A slot to the right has positive steps and needs a slide to the left. The middle slot, 0 steps,
// does nothing.
void MenuCharacter::OnSlotPress(int stepsFromMiddle) {
    const bool slideLeft = stepsFromMiddle > 0;
    if (std::abs(stepsFromMiddle) == 1) OnArrowPress(slideLeft);
    if (std::abs(stepsFromMiddle) == 2) StartRoutine(JumpTwoSlots(slideLeft));
}

Routine MenuCharacter::JumpTwoSlots(bool slideLeft) {
    // Two single slides, one after the other: the second press would be ignored if it came before
    // the first slide had ended.
    OnArrowPress(slideLeft);
    while (moving > 0) co_await NextFrame();
    OnArrowPress(slideLeft);
}

}  // namespace tibba
