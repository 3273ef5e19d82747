/*
 * Gives menus and popups one way to slide a panel in and out, with a plain switch on or off where
 * no animator can play.
 */
#include "menus/Chrome.h"

#include "core/QFMsgBox.h"
#include "services/CloudSaveSyncPanel.h"
#include "services/VideoAdsBridge.h"

namespace tibba::Chrome {

BannerDefault& Banner() {
    return PluginInterface::AdsInstance().bannerDefaultInstance();
}

bool IsDialogInTheWay() {
    return QFMsgBox::IsShowingDialog() || CloudSaveSyncPanel::Instance().IsShowing();
}

void BringOn(GameObject& panel, const Ref<Animator>& animator) {
    panel.SetActive(true);
    if (!animator || !animator->IsEnabled()) return;
    // A way-out trigger still waiting to be used would send the panel off again as soon as it came
    // in.
    animator->ResetTrigger("TransitionOUT");
    animator->Play("IN");
}

bool SendOff(GameObject& panel, const Ref<Animator>& animator) {
    const bool animates = animator && animator->IsActiveAndEnabled();
    if (animates) {
        animator->SetTrigger("TransitionOUT");
    } else {
        panel.SetActive(false);
    }
    return animates;
}

Routine UntilGone(Ref<Animator> animator) {
    // While the state is still IN, the time belongs to the way in, so both tests are needed.
    constexpr float NEARLY_OVER = 0.99f;
    while (animator->IsInState("IN") || animator->NormalizedTime() < NEARLY_OVER) co_await NextFrame();
}

}  // namespace tibba::Chrome
