/*
 * Steps a number through SetAge, which limits it and shows it, and keeps a stored flag that tells
 * whether the question was answered.
 */
#pragma once

#include "core/prefs/LocalPrefs.h"
#include "menus/IPopup.h"

namespace tibba {

/// Asks for the player's age.
class MenuAgeSelect : public IPopup {
public:
    Ref<Button> upButton, downButton, ConfirmButton;
    Ref<Text> ageText;
    int age = 0;

    static LocalPrefsBool& HasSelectedAge();

    void UpButtonOnPress() { SetAge(age + 1); }
    void DownButtonOnPress() { SetAge(age - 1); }
    void ConfirmOnPress();

protected:
    void Start() override;

private:
    void SetAge(int newAge);
};

}  // namespace tibba
