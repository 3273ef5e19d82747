#pragma once

#include "core/Singleton.h"

namespace tibba {

/// Follows one finger and recognises its swipes, taps and double taps. One touch gives at most one swipe.
class InputManager : public Singleton<InputManager> {
public:
    enum class Swipe { None, Up, Left, Down, Right };

    /// Pixels a move, at the reference density.
    static constexpr float DefaultXSwipeDelta = 15;
    static constexpr float DefaultYSwipeDelta = 19;
    static constexpr float TargetDPI = 400;

    Event<InputManager&, const Touch&> TouchBegin, TouchMoved, TouchEnded;
    /// A release that is neither a swipe nor a tap is reported as None.
    Event<InputManager&, Swipe> TouchSwipe;

    /// Asking clears the answer.
    bool HasDoubleTapped() { return std::exchange(m_HasDoubleTapped, false); }
    bool HasTapped() { return std::exchange(tapped, false); }

    Swipe DetectSwipe(Vec2 movement) const;

protected:
    void Start() override;

    virtual void OnTouchBegin(const Touch& touch) { TouchBegin(*this, touch); }
    virtual void OnTouchMoved(const Touch& touch) { TouchMoved(*this, touch); }
    virtual void OnTouchEnded(const Touch& touch) { TouchEnded(*this, touch); }
    virtual void OnTouchSwipe(Swipe swipe) { TouchSwipe(*this, swipe); }

private:
    /// The sum of a finger's last few moves.
    struct Track {
        int capacity = 0;
        int moves = 0;
        Vec2 sum = {};

        void Add(Vec2 move);
        bool IsFull() const { return moves >= capacity; }
        void Clear();
    };

    void Update() override;
    void DetectDoubleTap(const Touch& touch);
    void Begin(const Touch& touch);
    void Move(const Touch& touch);
    void End(const Touch& touch);
    void Judge(Track& track);
    bool IsTap() const;

    float MinXSwipeDelta = DefaultXSwipeDelta;
    float MinYSwipeDelta = DefaultYSwipeDelta;
    double fingerDownStart = 0;
    bool tapped = false;
    Vec2 prevTouch;
    Track m_PositionTrack{3};        // flicks
    Track m_PositionTrack_Slow{10};  // drags
    bool m_Tracking = true;
    bool m_HasDoubleTapped = false;
    float m_DoubleTapCountdown = 0;
};

}  // namespace tibba
