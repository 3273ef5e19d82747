#pragma once

#include "core/Game.h"

namespace tibba {

/// Switches between the animators of a prize ball, its token and the opened ball. Both balls also carry an Image.
class StartNextAnimation : public Component {
public:
    enum ObjectID { BALL, TOKEN, SURPRISE_BALL };

    Event<> completeAnim;
    Ref<Animator> ballObject, tokenObject, ballSurpriseObject;

    void StartAnimation(int objectID);
    void StopAnimation(int objectID);
    void PlayAnim(bool ball, bool ballSurprise) const;
    virtual void CompleteAnimation() { completeAnim(); }

private:
    void EnableOnly(int objectID) const;
};

}  // namespace tibba
