#pragma once

#include "menus/IMenu.h"

namespace tibba {

/// The full-screen cross-promotion advert that may come before the end-of-run screen.
class MenuHouseAd : public IMenu {
public:
    Ref<Button> closeButton;

protected:
    void Start() override;
};

}  // namespace tibba
