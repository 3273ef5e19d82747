/*
 * Runs a paid series of boxes from the opening animation to the last close. Show prepares the
 * first box and waits for the open button; StartPlaying then follows the animation, and
 * CompletedAnimation draws the prize, counts the box as opened and pays through GiveReward.
 * Closing a prize either replays these steps without the open button or ends the series and leaves
 * the screen. The drawn prize stays in the current reward fields, because a watched video pays it
 * again from there.
 */
#include "events/MenuMysteryBox.h"

#include "content/TTCharacterData.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/ui/Fades.h"
#include "events/Costumes.h"
#include "events/TTDailyEvents.h"
#include "menus/NMenuManager.h"
#include "services/VideoAdsBridge.h"

namespace tibba {
namespace {

using enum MenuMysteryBox::RewardType;

constexpr float BOX_ARRIVAL_DELAY = 0.4f;
constexpr float TRIGGER_DELAY = 0.02f;  // for the animator to take its trigger
constexpr float PRIZE_PANEL_DELAY = 1.2f;
constexpr float CLOSE_BUTTON_DELAY = 0.8f;
constexpr float SPARKLE_PITCH = 1.2f;
constexpr float SPARKLE_START_SECONDS = 5;
constexpr int COINS_FOR_OWNED_COSTUME = 1000;

template <auto BALANCE>
void AddTo(int amount) {
    BALANCE() += amount;
}

struct Payout {
    void (*pay)(int amount);
    const char* unit;
};

Payout PayoutFor(MenuMysteryBox::RewardType kind) {
    switch (kind) {
        case Gems:
            return {AddTo<PlayerData::Gems>, "x Gems"};
        case Resurrections:
            return {AddTo<PlayerData::Resurrection>, "x Resurrections"};
        case DoubleJump:
            return {AddTo<PlayerData::DoubleJump>, "x Double Jumps"};
        case Boost:
            return {AddTo<PlayerData::Boost>, "x Boosts"};
        case SuperBoost:
            return {AddTo<PlayerData::SuperBoost>, "x Super Boosts"};
        case SuperResurrections:
            return {AddTo<PlayerData::SuperResurrection>, "x Super Resurrections"};
        // Coins and Coins2 both end here, so rare coins differ in picture but not in payment.
        // Characters does not come this far, as GiveReward sends it to GiveTokens.
        default:
            return {AddTo<PlayerData::Coins>, "x Coins"};
    }
}

/// The banner's icon belongs to the menu underneath, and must not show through this one.
void ShowBannerIconOfMenuBelow(bool shown) {
    const NMenuManager& menus = NMenuManager::Instance();
    if (menus.MenuStack.size() > 1 && menus.MenuStack.end()[-2]->RequiresBanner) {
        menus.bannerAdIconPanel->SetActive(shown);
    }
}

}  // namespace

void MenuMysteryBox::Start() {
    IMenu::Start();
    closeScreen->onClick.Add(this, &MenuMysteryBox::CloseButtonOnClick);
    openButton->onClick.Add(this, &MenuMysteryBox::OpenButtonOnClick);
    doubleUpVideoButton->onClick.Add(this, &MenuMysteryBox::DoubleUpOnClick);
    PluginInterface::AdsInstance().rewardedVideoInstance().OnVideoWatchedGatcha.Add(this,
                                                                                    &MenuMysteryBox::DoubleUpReward);
    RefundUnopenedBoxes();
}

// A series is paid for before its boxes open. What a game that was closed meanwhile left unopened is given back
// at a token's price, like a box that cannot be drawn.
void MenuMysteryBox::RefundUnopenedBoxes() {
    const int unopened = unopenedBoxes.Value();
    if (unopened <= 0) return;
    unopenedBoxes.SetValue(0);
    Log::Info("Gacha:: refunding {} boxes left unopened", unopened);
    // The product is formed in double, where a large count cannot overflow an int.
    PlayerData::Coins() += ToInt(static_cast<double>(unopened) * PlayerData::MysteryBoxPrice);
    PlayerData::SaveAll();
}

void MenuMysteryBox::PayForSeries(int boxes) {
    boughtAmount = boxes;
    // A count below 1 still stands for one box, as the close button ends such a series after its
    // first prize.
    unopenedBoxes.SetValue(std::max(boxes, 1));
    PlayerData::SaveAll();
}

void MenuMysteryBox::Show() {
    // Before the base starts this showing's banner routine.
    StopAllRoutines();
    IMenu::Show();
    Log::Info("Gacha:: Show()");
    ShowBannerIconOfMenuBelow(false);
    SetupGacha(false);
    PluginInterface::AnalyticsManager::LogPageView("menuMysteryBox");
}

void MenuMysteryBox::Hide() {
    IMenu::Hide();
    ShowBannerIconOfMenuBelow(true);
}

void MenuMysteryBox::SetupGacha(bool isMultiBall) {
    mysteryAudio->Stop();
    // A reveal still waiting from the previous box would otherwise bring up its panel and close
    // button over the new one.
    StopRoutine(m_revealing);
    gatchAnimator->SetActive(isMultiBall);
    openButton->SetActive(!isMultiBall);
    // Later boxes of a series replay at once. The first keeps its animator inactive until
    // ShowGacha has waited, and plays when the open button is pressed.
    if (isMultiBall) gatchAnimator->SetTrigger("Reset");
    StartRoutine(isMultiBall ? StartPlaying() : ShowGacha());

    popupScreen->SetActive(false);
    collectableText->SetActive(false);
    rewardText->SetActive(false);
    doubleUpVideoButton->SetActive(true);
    rewardDoubled->SetActive(false);
    sparkle->SetActive(false);
    closeScreen->SetActive(false);
}

Routine MenuMysteryBox::ShowGacha() {
    Log::Info("Gacha:: Hit ShowGacha()");
    const Ref<GameObject> blocker = NMenuManager::Instance().transitionBlocker;
    blocker->SetActive(true);
    co_await Seconds(BOX_ARRIVAL_DELAY);
    gatchAnimator->SetActive(true);
    blocker->SetActive(false);
}

void MenuMysteryBox::OpenButtonOnClick() {
    mysteryAudio->Stop();
    gatchAnimator->SetTrigger("Play");
    openButton->SetActive(false);
    StartRoutine(StartPlaying());
}

Routine MenuMysteryBox::StartPlaying() {
    // Without this wait the loop could still read the finished time of the previous box and reveal
    // the prize at once.
    co_await Seconds(TRIGGER_DELAY);
    while (gatchAnimator->NormalizedTime() < REVEAL_TIME) {
        if (Input::PointerWentDown()) {
            // The jump to 0.75 lands past the reveal point of 0.58, so the clip plays on from
            // there while the prize appears.
            gatchAnimator->Play("Play", SKIPPED_TIME);
            break;
        }
        co_await NextFrame();
    }
    mysteryAudio->Stop();
    PlaySparkleSound();
    CompletedAnimation();
}

void MenuMysteryBox::PlaySparkleSound() const {
    mysteryAudio->SetVolume(static_cast<float>(PlayerData::Sound().Value()));
    mysteryAudio->SetPitch(SPARKLE_PITCH);
    mysteryAudio->SetPosition(SPARKLE_START_SECONDS);
    mysteryAudio->Play();
}

void MenuMysteryBox::CompletedAnimation() {
    ChoosePrize();
    unopenedBoxes.SetValue(std::max(unopenedBoxes.Value() - 1, 0));  // flushed with the prize
    rewardText->SetActive(true);
    sparkle->SetActive(true);
    GiveReward(false);
}

// Lights one picture and turns off the others in both arrays. The token index relies on SetPrize
// having accepted only costumes 1 to 4.
void MenuMysteryBox::ShowPrizePicture() const {
    const Ref<GameObject> shown = currentReward == Characters ? characterTokenObjects[currentCharacterID - 1]
                                                              : rewardObjects[static_cast<std::size_t>(currentReward)];
    for (const Ref<GameObject>& picture : rewardObjects) picture->SetActive(picture == shown);
    for (const Ref<GameObject>& picture : characterTokenObjects) picture->SetActive(picture == shown);
}

// Pays the current prize once per call, so doubling is a second payment of the same value. A prize
// of 5 gems adds 5 and reads "5x Gems"; after the video it adds 5 more and reads "10x Gems".
void MenuMysteryBox::GiveReward(bool isDoubleReward) {
    if (currentReward == Characters) {
        GiveTokens(isDoubleReward);
    } else {
        GiveGoods();
    }
    // Comes after the payment, since GiveTokens may have turned the prize into coins.
    ShowPrizePicture();

    const int total = SaturatingAdd(currentRewardValue, isDoubleReward ? currentRewardValue : 0);
    if (!isDoubleReward && total <= 1) rewardSuffixString.pop_back();  // the singular
    rewardText->SetText(std::to_string(total) + rewardSuffixString);

    PlayerData::SaveAll();
    NMenuManager::Instance().UpdateMenuCoinDisplay();
    StopRoutine(m_revealing);
    m_revealing = StartRoutine(FinalBit());
}

void MenuMysteryBox::GiveGoods() {
    const Payout payout = PayoutFor(currentReward);
    payout.pay(currentRewardValue);
    rewardSuffixString = payout.unit;
}

void MenuMysteryBox::GiveTokens(bool isDoubleReward) {
    // The event doubles the value at the first payment only, and the video then repeats that
    // value: 5 tokens become 10, and the video adds another 10.
    if (!isDoubleReward && TTDailyEvents::Instance().IsToday(TTEventType::DoubleGachaCharacterTokens)) {
        currentRewardValue = SaturatingAdd(currentRewardValue, currentRewardValue);
    }
    const int index = currentCharacterID - 1;
    Log::Info("CharID: {}", index);
    // Tokens for a costume that is no longer locked become 1000 coins. The changed kind is kept,
    // so a video pays another 1000 as goods.
    if (!TTCharacterData::Instance().GetIsLockedForType(characterTypes[index])) {
        currentReward = Coins;
        currentRewardValue = COINS_FOR_OWNED_COSTUME;
        return GiveGoods();
    }

    const int held = SaturatingAdd(PlayerData::GetCharacterTokenUnlocked(currentCharacterID), currentRewardValue);
    PlayerData::SetCharacterTokenUnlocked(currentCharacterID, held);
    rewardSuffixString = "x " + characterNames[index];
    // With 20 Zappers held and 5 drawn, 25 reaches the target of 25, so the costume is given and
    // nothing is missing. The doubling offer goes, as further tokens would have no use.
    if (held >= characterAmounts[index]) {
        doubleUpVideoButton->SetActive(false);
        GiveCostume(characterTypes[index]);
    }
    ShowTokenProgress(characterTypes[index], SaturatingAdd(characterAmounts[index], -held));
}

void MenuMysteryBox::ShowTokenProgress(CharacterNames costume, int missing) const {
    const std::string& name = TTCharacterData::Instance().GetDataForType(costume).Name;
    Log::Info("costumeName: {}", name);
    collectableText->SetActive(true);
    collectableText->SetText(missing < 1 ? name + " Unlocked!"
                                         : fmt::format("Collect {} More to Unlock \n{}", missing, name));
}

void MenuMysteryBox::GiveCostume(CharacterNames characterIDToUnlock) {
    GivePrizeCostume(characterIDToUnlock);
}

Routine MenuMysteryBox::FinalBit() {
    // The panel comes after 1.2 seconds and the close button after 2.0 in all. Doubling starts
    // both waits again.
    co_await Seconds(PRIZE_PANEL_DELAY);
    popupScreen->SetActive(true);
    co_await Seconds(CLOSE_BUTTON_DELAY);
    closeScreen->SetActive(true);
}

void MenuMysteryBox::CloseButtonOnClick() {
    Log::Info("Gacha:: CloseButtonOnClick");
    // In a series of ten, the first nine closes lead to another box and the tenth ends it. Both
    // counters are then reset for the next series.
    if (++timesPlayed < boughtAmount) return SetupGacha(true);

    boughtAmount = 1;
    timesPlayed = 0;
    GameData::hasGotMysteryBoxTokenThisRun() = false;

    NMenuManager& menus = NMenuManager::Instance();
    Log::Info("Gacha:: mystery box after death: {}", menus.mysteryBoxAfterDeath);
    if (menus.mysteryBoxAfterDeath) {
        menus.OnDeathMenuShow();
    } else {
        menus.PopMenu(true);
    }
}

void MenuMysteryBox::DoubleUpOnClick() {
    // Nothing is paid here; DoubleUpReward does that when the watched event arrives.
    PluginInterface::AdsInstance().rewardedVideoInstance().ShowVideo(VideoType::GATCHA);
}

void MenuMysteryBox::DoubleUpReward() {
    GiveReward(true);
    // One doubling per prize: the button stays hidden until SetupGacha prepares another box.
    doubleUpVideoButton->SetActive(false);
    rewardDoubled->SetActive(true);
}

}  // namespace tibba
