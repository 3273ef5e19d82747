/*
 * Runs the store screen, whose buttons lead back to the main or death menu, to the boosts and to
 * the free offers. SetOpenPosition starts a scrolling routine that waits for the layout group
 * found in Start to become active, so the position can be chosen before the screen shows. Hiding
 * the screen writes the cloud save.
 */
#include "events/MenuStore.h"

#include <algorithm>

#include "content/TTCharacterData.h"
#include "core/AudioManager.h"
#include "menus/NMenuManager.h"
#include "progression/AwardManager.h"
#include "services/GameServices.h"

namespace tibba {
namespace {

constexpr float SCROLL_DELAY = 0.1f;
constexpr float SCROLL_SECONDS = 0.5f;

}  // namespace

void MenuStore::Start() {
    IMenu::Start();
    layoutGroupRef = contentPanel->gameObject().GetComponent<VerticalLayoutGroup>();
    BackButton->onClick.Add(this, &MenuStore::BackButtonOnClick);
    BoostButton->onClick.Add(this, &MenuStore::BoostsButtonOnClick);
    FreeStuffButton->onClick.Add(this, &MenuStore::FreeStuffButtonOnClick);
    StartRoutine(CheckCharactersForAwards());
}

Routine MenuStore::CheckCharactersForAwards() {
    // The unlocked characters are counted one frame after Start, and the count is set as the
    // progress, not added to it, so running this again does no harm to the total.
    co_await NextFrame();
    const auto owned =
        std::ranges::count_if(TTCharacterData::Instance().GetOrderedCharacters(), &CharacterData::IsUnlocked);
    AwardManager::Instance().SetProgressForAwards(AwardType::CharacterCollection, static_cast<float>(owned));
}

void MenuStore::Show() {
    IMenu::Show();
    PluginInterface::AnalyticsManager::LogPageView("menuStore");
}

void MenuStore::Hide() {
    IMenu::Hide();
    PluginInterface::GameServicesInstance().SaveCloudData(CLOUD_SAVE_NAME);
}

void MenuStore::SetOpenPosition(bool openAtGemsPosition) {
    // Ends a scroll still under way, or two routines would pull the same panel towards different
    // targets.
    StopRoutine(m_scrolling);
    m_scrolling = StartRoutine(SetContentPosition(openAtGemsPosition));
}

Routine MenuStore::SetContentPosition(bool openAtGemsPosition) {
    while (!layoutGroupRef->IsActiveAndEnabled()) co_await NextFrame();
    co_await Seconds(SCROLL_DELAY);

    const float target = openAtGemsPosition ? GEMS_POSITION : 0;
    Vec2 position = contentPanel->AnchoredPosition();
    float timer = 0;
    while (timer < SCROLL_SECONDS) {
        // Each step starts from the last frame's result, not from where the scroll began, so the
        // content closes in faster than the curve alone would take it: at half time it covers half
        // of what is left, not half of the whole way.
        position.y = Lerp(position.y, target, SmoothStep(timer / SCROLL_SECONDS));
        contentPanel->SetAnchoredPosition(position);
        co_await NextFrame();
        timer += Time::Delta();
    }
}

void MenuStore::OnBackButtonPressed() {
    if (CheckIfCanGoBack()) BackButtonOnClick();
}

void MenuStore::BackButtonOnClick() {
    AudioManager::Instance().PlayMenuBack();
    NMenuManager::Instance().ReturnToMainOrDeathMenu();
}

void MenuStore::BoostsButtonOnClick() {
    NMenuManager::Instance().DisplayBoostsMenu();
    AudioManager::Instance().PlayMenuForward();
}

void MenuStore::FreeStuffButtonOnClick() {
    NMenuManager::Instance().DisplayFreeStuffMenu();
    AudioManager::Instance().PlayMenuForward();
}

void MenuStore::FreeCoinsOnClick() {
    AudioManager::Instance().PlayMenuForward();
}

}  // namespace tibba
