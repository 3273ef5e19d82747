#pragma once

#include "content/CharacterData.h"
#include "core/Game.h"
#include "menus/IMenu.h"
#include "progression/CostumeCarousel.h"
#include "run/InputManager.h"

namespace tibba {

/// Where costumes are browsed, bought and put on.
class MenuCharacter : public IMenu {
public:
    Ref<Button> backButton, playButton, leftArrowButton, rightArrowButton, buyButton, awardsButton;
    Ref<Text> nameText, descriptionText;
    /// Each countdown is shown and hidden through its parent.
    Ref<Text> dailyEventTimerText, monthlyCharacterTimerText, rorirBearTimerText;
    Ref<GameObject> limitedTimeBanner, rorirComingSoon;
    Ref<Transform> CharacterParent;
    CostumeCarousel carousel;

    // The buy button's parts.
    Ref<Text> fullButtonText, priceText;
    Ref<GameObject> MoneyParent, coinIconObject, lockedObj;
    /// What is collected for the alien, the judo girl, the hot dog and the go-karter.
    std::array<Ref<GameObject>, 4> tokenObjects;
    Ref<Animator> buttonShineAnimator;
    /// When a press would buy or equip the costume, and when it would not.
    Color offerColor = WHITE, noOfferColor = WHITE;

    /// The carousel's costumes, owned by the catalogue. Replaced after a remote-configuration fetch.
    std::vector<CharacterData*> orderedCharacterData;
    /// The index of the costume in the middle.
    int CurrentSelectedOrderSkin = 0;
    Ref<GameObject> currectCharacterModel;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void OnUpdate() override;
    std::string ToString() const override { return "Character Select"; }

    /// Redraws the carousel where it stands.
    void DetectCurrentSkinForCharacterSelect();
    /// Puts the costume with that ID in the middle, or the first one when the carousel does not have it.
    void ForceSkinSelect(int skin);
    /// Redraws around `skinFrom` and, unless `forceStop`, slides one step. Ignored during a slide.
    void MoveCurrentSkin(int skinFrom, bool left, bool forceStop);
    void CreateCharacterObject(const Template& character, float scale);
    void DestroyCharacterObject();

protected:
    void Start() override;
    void OnApplicationFocus(bool focused) override;

private:
    int RoundSkinIndex(int index) const;
    CharacterData& CostumeAt(int index) const;
    void Describe(const CharacterData& costume);
    /// The pictures slide away from the arrow, which brings the costume on its side to the middle.
    void OnLeftArrowPress() { OnArrowPress(false); }
    void OnRightArrowPress() { OnArrowPress(true); }
    void OnArrowPress(bool slideLeft);
    void OnSwipe(InputManager& sender, InputManager::Swipe swipe);
    void OnSlotPress(int stepsFromMiddle);
    Routine CycleCharacters(bool isGoingLeft);
    Routine JumpTwoSlots(bool slideLeft);
    Routine LayOutForBannerSoon();

    // MenuCharacterPurchase.cpp
    enum class Availability { Owned, Today, ThisMonth, SpaceEvent, BearEvent, Tokens, Always };
    static Availability AvailabilityOf(const CharacterData& costume);
    void ShowCostumeState(const CharacterData& costume);
    void ShowTimeLimit(Availability availability) const;
    void SetCostumeAsEquipped();
    void SetCostumeAsEquippable();
    void SetCostumeAsLockedNormal(int price);
    void SetCostumeAsLockedSpecial(const std::string& costumeDescription, bool isBuy);
    void SetCostumeCollectables(int costumeMysteryID);
    void ShowOwned(const std::string& caption);
    void AnimateButton();
    void ResetAndStopAnimation();
    void OnBuyButtonPress();
    void Equip(const CharacterData& costume);
    void Purchase(CharacterData& costume);
    void UpdateCountdowns() const;
    void UpdateBearGate() const;

    /// Slides in progress.
    int moving = 0;
};

}  // namespace tibba
