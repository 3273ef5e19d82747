/*
 * Opens an SDL window, shown or offscreen, with an OpenGL ES 3 context. Both constructors first
 * build m_video, which starts SDL, and then go through Open and TryOpen, which leave the new
 * context current for the GL queries. The visible window is opened hidden and without
 * multisampling, its renderer is looked at, and it may be opened again with multisampling before
 * it is shown. Members are destroyed in reverse order, so the context goes before its window and
 * SDL shuts down last.
 */
#include "platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "platform/Bitmap.h"
#include "platform/MutedErrorStream.h"

namespace platform {
namespace {

constexpr PixelSize PREFERRED_SIZE{540, 960};
constexpr PixelSize SMALLEST_SIZE{180, 320};
/// Leaves room for the title bar.
constexpr int DESKTOP_SHARE_PERCENT = 90;
constexpr int GPU_SAMPLES = 4;

/// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnInvisibleDriver() {
    // SDL must have started its video part, or the driver name is null, which a string_view cannot
    // take. A driver asked for by hint, as the offscreen one is, counts as wanted.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

PixelSize SizeThatFitsDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return PREFERRED_SIZE;
    // The width follows from the clamped height, which keeps the 9:16 shape. A usable height of
    // 768 gives 691, and so a width of 388; 1080 gives 972, which is cut to 960 by 540.
    const int height = std::clamp(desktop.h * DESKTOP_SHARE_PERCENT / 100, SMALLEST_SIZE.height, PREFERRED_SIZE.height);
    return {height * PREFERRED_SIZE.width / PREFERRED_SIZE.height, height};
}

SDL_Window* CreateHiddenWindow(const std::string& title, PixelSize size) {
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// Must run before the window and the context are created, as SDL reads the attributes then. They
// outlast the call, so zero samples are set explicitly too: that takes back the request of a
// failed multisampled attempt.
void AskForGles3(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

std::string GlText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Asks the current context, so it tells nothing until a window has been opened.
bool DrawsInSoftware() {
    const std::string name = Window::GraphicsName();
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* word) { return name.find(word) != std::string::npos; });
}

}  // namespace

Window::Video::Video(bool offscreen) {
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Only a window that pumps its events may turn SIGTERM and SIGINT into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const MutedErrorStream muted;
    if (SDL_Init(SDL_INIT_VIDEO) == 0 && !FellBackOnInvisibleDriver()) return;
    // The destructor does not run when the constructor throws, so SDL has to be shut down here.
    SDL_Quit();
    throw std::runtime_error("no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title)
    : m_video(false), m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext) {
    const PixelSize size = SizeThatFitsDesktop();
    // This plain context gives DrawsInSoftware a renderer to judge. A failed multisampled attempt
    // has already closed it, hence the second plain Open below.
    Open(title, size);
    // Multisampling is nearly free on a GPU, and halves the frame rate without one.
    if (!DrawsInSoftware() && !TryOpen(title, size, GPU_SAMPLES)) Open(title, size);
    // The interval belongs to the current context, so it is set after the last reopening.
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(m_window.get(), SMALLEST_SIZE.width, SMALLEST_SIZE.height);
    // Otherwise an input method could take the letter keys for itself.
    SDL_StopTextInput();
    SDL_ShowWindow(m_window.get());
}

Window::Window(PixelSize offscreenSize)
    : m_video(true), m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext) {
    Open({}, offscreenSize);
}

Window::~Window() = default;

bool Window::TryOpen(const std::string& title, PixelSize size, int samples) {
    // The context is deleted while its window still exists. After a failure there may be a window
    // without a context, so the caller must try again or throw.
    m_context.reset();
    m_window.reset();
    AskForGles3(samples);
    m_window.reset(CreateHiddenWindow(title, size));
    if (m_window) m_context.reset(SDL_GL_CreateContext(m_window.get()));
    return m_context != nullptr;
}

void Window::Open(const std::string& title, PixelSize size) {
    if (TryOpen(title, size, 0)) return;
    throw std::runtime_error(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
}

PixelSize Window::Size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(m_window.get(), &size.width, &size.height);
    return size;
}

/// An offscreen surface keeps the size it was made with, so the context moves to a new one.
void Window::Resize(PixelSize size) {
    // m_window changes hands only once the context is current on the new surface; a failure before
    // that leaves the old surface in place.
    decltype(m_window) replacement(CreateHiddenWindow({}, size), SDL_DestroyWindow);
    if (!replacement || SDL_GL_MakeCurrent(replacement.get(), m_context.get()) != 0) {
        throw std::runtime_error(fmt::format("cannot resize the surface: {}", SDL_GetError()));
    }
    m_window = std::move(replacement);
}

void Window::SetIcon(const Bitmap& icon) {
    if (icon.IsEmpty()) return;
    // The surface borrows the bitmap's pixels, four bytes each, and SDL makes its own copy for the
    // window, so the surface can be freed straight away.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Present() {
    SDL_GL_SwapWindow(m_window.get());
}

std::string Window::GraphicsVendor() {
    return GlText(GL_VENDOR);
}

std::string Window::GraphicsName() {
    return GlText(GL_RENDERER);
}

}  // namespace platform
