#include "platform/gl_window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

#include "platform/fatal_error.h"
#include "platform/muted_console.h"

namespace tallowin {
namespace {

constexpr int kColorBits = 8;
constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;

// Left to itself SDL falls back to a driver that shows nothing, and the game would run unseen.
constexpr const char* kVisibleDrivers = "x11,wayland,KMSDRM";

void RequestGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
}

// The graphics driver never frees its tables. Unloaded with the context, it would lose them anew each time, and the
// leak checker could not tell whose they were.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    for (const std::string& library : libraries) {
        const bool isDriver = library.ends_with("_dri.so") || library.find("/libEGL") != std::string::npos;
        if (isDriver) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    }
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    const MutedConsole muted;
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // A driver that the user names in the environment is used as asked.
        const char* named = SDL_getenv("SDL_VIDEODRIVER");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, named && *named ? named : kVisibleDrivers, SDL_HINT_OVERRIDE);
    }
    // SDL would turn SIGINT and SIGTERM into events, which nobody reads without a window. See QuitSignals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // EGL is the one way to OpenGL ES that every driver has.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw FatalError("cannot open a display: {}", SDL_GetError());
    }
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) SDL_Quit();
}

GlWindow::GlWindow(Kind kind, const char* title, PixelSize size)
    : video(kind), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    const MutedConsole muted;
    RequestGles3();
    const Uint32 flags = kind == Kind::OnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                  SDL_WINDOW_OPENGL | flags));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) throw FatalError("cannot start OpenGL ES 3.0: {}", SDL_GetError());
    KeepDriverLoaded();
}

PixelSize GlWindow::Size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    return size;
}

}  // namespace tallowin
