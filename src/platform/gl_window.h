// An SDL window with a current OpenGL ES 3 context: what the game's window and the offscreen context have in common.
#pragma once

#include <memory>

struct SDL_Window;

namespace tallowin {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

class GlWindow {
public:
    enum class Kind { OnScreen, Offscreen };

    // Throws FatalError when there is no display for a window on screen, or no OpenGL ES 3.
    GlWindow(Kind kind, const char* title, PixelSize size);

    SDL_Window* Handle() const { return window.get(); }
    // In real pixels, which on a dense display are more than were asked for.
    PixelSize Size() const;

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace tallowin
