// A current OpenGL ES 3 context that needs no display, for tests and for the playtest tool's pictures.
#pragma once

#include "platform/gl_window.h"

namespace tallowin {

class OffscreenContext {
public:
    // The size is that of the default framebuffer. Throws FatalError when there is no OpenGL ES 3.
    explicit OffscreenContext(int width = 1280, int height = 720)
        : window(GlWindow::Kind::Offscreen, "offscreen", {width, height}) {}

    PixelSize Size() const { return window.Size(); }

private:
    GlWindow window;
};

}  // namespace tallowin
