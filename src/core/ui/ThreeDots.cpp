/*
 * Cycles through 1, 2, 3 and again 1 dots, waiting first, so the label keeps its old text for one
 * delay.
 */
#include "core/ui/ThreeDots.h"

namespace tibba {

Routine ThreeDots::DoThreeDots() {
    const Ref<Text> myText = gameObject().GetComponent<Text>();
    for (std::size_t dots = 1;; dots = dots % 3 + 1) {
        co_await Seconds(delayBetweenDots);
        myText->SetText(prefixText + std::string(dots, '.'));
    }
}

}  // namespace tibba
