#pragma once

#include <memory>
#include <string>

#include "platform/Bitmap.h"

struct SDL_Window;

namespace platform {

/// A surface with an OpenGL ES 3 context, which is current for as long as the window lives. One exists at a time.
/// The constructors throw, with one line for the player, when there is no display or no OpenGL ES 3.
class Window {
public:
    /// A resizable portrait window that fits the desktop.
    explicit Window(const std::string& title);
    /// A surface that is never shown and needs no display: `Window window(PixelSize{540, 960})`.
    explicit Window(PixelSize offscreenSize);
    ~Window();

    /// In real pixels, which on a high-density display are more than the desktop's units.
    PixelSize Size() const;
    /// For an offscreen surface. The context and all that is in it stay.
    void Resize(PixelSize size);
    void SetIcon(const Bitmap& icon);
    /// Shows what was drawn, in step with the display where the driver can.
    void Present();

    static std::string GraphicsVendor();
    static std::string GraphicsName();

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    bool TryOpen(const std::string& title, PixelSize size, int samples);
    void Open(const std::string& title, PixelSize size);

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
};

}  // namespace platform
