#pragma once

#include "menus/IMenu.h"

namespace tibba {

/// A menu that no scene holds. It has no panel, so it skips the start-up that needs one.
class InertMenu : public IMenu {
protected:
    void Start() override {}
};

class MenuCollect : public InertMenu {};
class MenuTopRun : public InertMenu {};
class MenuHighScores : public InertMenu {};

}  // namespace tibba
