/*
 * Shows the first child of rows 0, 2, 4 and hides that of rows 1, 3, 5, once at start and again on
 * each call.
 */
#include "core/ui/OddEvenBackManager.h"

namespace tibba {

void OddEvenBackManager::SetCorrectBackgrounds() const {
    for (int i = 0; i < transform().ChildCount(); ++i) {
        const Transform& row = transform().Child(i);
        if (!row.gameObject().name.starts_with("Head")) row.Child(0).SetActive(i % 2 == 0);
    }
}

}  // namespace tibba
