#pragma once

#include "core/Game.h"

namespace tibba {

/// The first scene: signs in to the game services and loads the game scene.
class Preloader : public Component {
public:
    Ref<Slider> loadingBarSlider;

protected:
    void Start() override;

private:
    Routine Load();
    static Routine SignIn();
};

}  // namespace tibba
