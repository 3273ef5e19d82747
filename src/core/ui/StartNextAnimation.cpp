/*
 * Activates a ball object, leaves just the animator of the given ID enabled and plays the ball's
 * state; stopping ends by raising completeAnim.
 */
#include "core/ui/StartNextAnimation.h"

namespace tibba {

namespace {

void ShowImage(const Animator& owner, bool shown) {
    Ref<Image>(owner.gameObject().GetComponent<Image>())->SetEnabled(shown);
}

}  // namespace

void StartNextAnimation::StartAnimation(int objectID) {
    if (objectID < BALL || objectID > SURPRISE_BALL) return;
    (objectID == BALL ? ballObject : ballSurpriseObject)->SetActive(true);
    // Enabling an animator restarts it in its entry state, so this comes before PlayAnim picks
    // another.
    EnableOnly(objectID);
    ShowImage(*ballObject, objectID == BALL);
    if (objectID == SURPRISE_BALL) ShowImage(*ballSurpriseObject, true);
    PlayAnim(objectID == BALL, objectID == SURPRISE_BALL);
}

void StartNextAnimation::StopAnimation(int objectID) {
    // The ID names the animator that stays enabled; one outside the enum turns all three off.
    EnableOnly(objectID);
    ShowImage(*ballObject, false);
    CompleteAnimation();
}

void StartNextAnimation::PlayAnim(bool ball, bool ballSurprise) const {
    if (ball) ballObject->Play("Ball 1");
    if (ballSurprise) ballSurpriseObject->Play("BallOpen 1");
}

void StartNextAnimation::EnableOnly(int objectID) const {
    ballObject->SetEnabled(objectID == BALL);
    tokenObject->SetEnabled(objectID == TOKEN);
    ballSurpriseObject->SetEnabled(objectID == SURPRISE_BALL);
}

}  // namespace tibba
