/*
 * Lets the player step an age up or down and stores it on confirmation. Start wires the buttons,
 * both steps go through SetAge, and ConfirmOnPress saves the age and marks the question answered
 * before it closes the popup.
 */
#include "services/MenuAgeSelect.h"

#include <algorithm>

#include "core/GameData.h"

namespace tibba {
namespace {

constexpr int OLDEST_AGE = 99;

struct AgeQuestion : Store<AgeQuestion> {
    LocalPrefsBool isAnswered{"hasSelectedAge", false, true};
};

}  // namespace

LocalPrefsBool& MenuAgeSelect::HasSelectedAge() {
    return AgeQuestion::Instance().isAnswered;
}

void MenuAgeSelect::Start() {
    IPopup::Start();
    downButton->onClick.Add(this, &MenuAgeSelect::DownButtonOnPress);
    upButton->onClick.Add(this, &MenuAgeSelect::UpButtonOnPress);
    ConfirmButton->onClick.Add(this, &MenuAgeSelect::ConfirmOnPress);
}

void MenuAgeSelect::SetAge(int newAge) {
    // Stepping stops at the ends: 99 + 1 stays 99, and 0 - 1 stays 0.
    age = std::clamp(newAge, 0, OLDEST_AGE);
    ageText->SetText(std::to_string(age));
}

void MenuAgeSelect::ConfirmOnPress() {
    GameData::Instance().PlayerAge.SetValue(age);
    HasSelectedAge().SetValue(true);
    Dismiss();
}

}  // namespace tibba
