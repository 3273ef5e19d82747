/*
 * Turns SDL's event queue into the game's own events, one for each call of NextWindowEvent.
 * Translate sorts by SDL type and hands window, mouse and touch events to a helper; an empty
 * result means the game has no use for the event. The left mouse button and real fingers come out
 * as the same finger events, told apart by finger number, with y turned to count from the bottom.
 */
#include "platform/WindowEvents.h"

#include <SDL.h>

namespace platform {
namespace {

using enum WindowEvent::Kind;
using Translation = std::optional<WindowEvent>;

// Several SDL events share one kind, so a window that is shown and then maximised reports Restored
// twice.
Translation FromWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return WindowEvent{Minimised};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return WindowEvent{Restored};
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return WindowEvent{FocusGained};
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return WindowEvent{FocusLost};
        case SDL_WINDOWEVENT_LEAVE:
            return WindowEvent{MouseLeft};
        default:
            return std::nullopt;
    }
}

/// For a motion or a button event.
Translation FromMouse(WindowEvent::Kind kind, const auto& event) {
    SDL_Window* window = SDL_GetWindowFromID(event.windowID);
    // A touch screen also poses as a mouse, and is heard as fingers.
    if (!window || event.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    // Half a unit is added to aim at the middle of the pixel: in a window 540 wide, x = 0 gives
    // about 0.0009 and x = 539 about 0.9991.
    return WindowEvent{.kind = kind, .x = (event.x + 0.5f) / width, .y = 1 - (event.y + 0.5f) / height};
}

Translation FromFinger(WindowEvent::Kind kind, const SDL_TouchFingerEvent& event) {
    // A trackpad reports fingers too, but their places are on the pad and not in the window.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    // The 1 keeps a touch clear of the mouse's number: SDL finger 0 becomes 1.
    const int finger = WindowEvent::MOUSE_FINGER + 1 + static_cast<int>(event.fingerId & 0xFFFFFF);
    return WindowEvent{kind, finger, event.x, 1 - event.y};
}

Translation Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return WindowEvent{Quit};
        case SDL_WINDOWEVENT:
            return FromWindow(event.window);
        case SDL_MOUSEMOTION:
            // Motion with the left button held is a drag, and so a finger's.
            return FromMouse(event.motion.state & SDL_BUTTON_LMASK ? FingerMoved : MouseMoved, event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return FromMouse(event.button.state == SDL_PRESSED ? FingerDown : FingerUp, event.button);
        case SDL_MOUSEWHEEL:
            return WindowEvent{.kind = Wheel, .y = event.wheel.preciseY};
        case SDL_FINGERDOWN:
            return FromFinger(FingerDown, event.tfinger);
        case SDL_FINGERMOTION:
            return FromFinger(FingerMoved, event.tfinger);
        case SDL_FINGERUP:
            return FromFinger(FingerUp, event.tfinger);
        case SDL_KEYDOWN:
            if (event.key.repeat) return std::nullopt;
            return WindowEvent{.kind = KeyDown, .key = SDL_GetKeyName(event.key.keysym.sym)};
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<WindowEvent> NextWindowEvent() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events without a translation are skipped, so an empty answer means that the queue has
        // run dry.
        if (Translation translation = Translate(event)) return translation;
    }
    return std::nullopt;
}

void WaitForWindowEvent(std::chrono::milliseconds atMost) {
    // With a null pointer SDL leaves the event in the queue, where NextWindowEvent finds it.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(atMost.count()));
}

bool IsKeyHeld(const char* key) {
    // SDL refreshes this table, indexed by scancode, as it pumps events, so it is only as fresh as
    // the last poll or wait.
    return SDL_GetKeyboardState(nullptr)[SDL_GetScancodeFromKey(SDL_GetKeyFromName(key))] != 0;
}

}  // namespace platform
