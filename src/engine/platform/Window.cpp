/*
 * Opens an SDL window, or a hidden one on the offscreen driver, together with its OpenGL ES 3.0
 * context. Both constructors make the Parts first, because its hints have to be set before
 * SDL_Init, then settle the video driver, start SDL and call Open. Parts holds what SDL hands out,
 * so a constructor that throws halfway still releases it.
 */
#include "engine/platform/Window.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include <SDL.h>
#include <malloc.h>

#include "engine/core/Error.h"

namespace engine {
namespace {

constexpr int kSmallestSide = 160;

// Shrinks a size to the usable part of the first display and keeps its shape; the 1.0 keeps it
// from growing. With 1920x760 usable, 720 are left under the title bar, so 540x960 is scaled by
// 0.75 to 405x720.
glm::ivec2 FitDisplay(glm::ivec2 size) {
    constexpr int kTitleBar = 40;
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
    const Vec2 fit = Vec2(room.w, room.h - kTitleBar) / Vec2(size);
    return glm::round(Vec2(size) * std::min({fit.x, fit.y, 1.0f}));
}

/// A software renderer frees and takes megabytes in every frame. Handing them back to the system each time
/// costs more than all of our own work on the frame.
void KeepFreedMemory() {
#ifdef __GLIBC__
    // Blocks below 32 MiB then come from the heap instead of a mapping of their own, and the free
    // top of the heap goes back only once it exceeds 64 MiB.
    constexpr int kKept = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kKept);
    mallopt(M_TRIM_THRESHOLD, 2 * kKept);
#endif
}

}  // namespace

struct Window::Parts {
    Parts() {
        KeepFreedMemory();
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Otherwise each touch would arrive a second time, as the mouse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    }
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;
    // The context goes before its window and SDL itself last. Either may be null when Open or
    // SDL_Init failed.
    ~Parts() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    void Open(const char* title, glm::ivec2 size, Uint32 flags) {
        // SDL reads these attributes while it creates the window and the context, so they come
        // before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  flags | SDL_WINDOW_OPENGL);
        if (window) context = SDL_GL_CreateContext(window);
        // Without a window the context stays null too, so one check covers both calls.
        if (!context) throw Error("cannot get an OpenGL ES 3.0 context: {}", SDL_GetError());
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Window::Window(const char* title, glm::ivec2 size) : parts(std::make_unique<Parts>()) {
    // Asked before the next line can set the hint itself. SDL_GetHint also sees the environment
    // variable, so a driver chosen there counts, and is accepted below even if it shows nothing.
    const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // Wayland cannot run without this folder, and would say so in a line of its own.
    if (!chosen && !std::getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    // Left to itself, SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
    const bool shows = driver != "offscreen" && driver != "dummy" && driver != "evdev";
    if (driver.empty() || !(shows || chosen)) {
        throw Error("there is no display to open a window on");
    }
    parts->Open(title, FitDisplay(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(parts->window, kSmallestSide, kSmallestSide);
    // Works on the current context, which Open has just made.
    SDL_GL_SetSwapInterval(1);
}

Window::Window() : parts(std::make_unique<Parts>()) {
    // The override priority beats a driver named in the environment, which a plain SDL_SetHint
    // would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error("cannot draw without a display: {}", SDL_GetError());
    parts->Open("", glm::ivec2(kSmallestSide), SDL_WINDOW_HIDDEN);
}

Window::~Window() = default;

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(parts->window, &size.x, &size.y);
    return size;
}

float Window::PixelsPerPoint() const {
    int points = 0;
    SDL_GetWindowSize(parts->window, &points, nullptr);
    // A drawable 1080 pixels wide in a window of 540 points gives 2.
    return static_cast<float>(Size().x) / static_cast<float>(std::max(points, 1));
}

void Window::Present() const {
    SDL_GL_SwapWindow(parts->window);
}

}  // namespace engine
