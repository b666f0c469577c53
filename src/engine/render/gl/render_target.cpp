/*
 * Sets up a framebuffer that draws into a texture, and reads its colour back into a bitmap. The
 * texture's storage is fixed at construction, so another size needs another target.
 */
#include "engine/render/gl/render_target.h"

#include <algorithm>

#include "engine/render/gl/gpu_assets.h"
#include "platform/fatal_error.h"

namespace tallowin {

RenderTarget::RenderTarget(IVec2 size, Kind kind) : size(size) {
    const bool isShadow = kind == Kind::ShadowDepth;
    Bind();
    BindAsTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, isShadow ? GL_DEPTH_COMPONENT16 : GL_RGBA8, size.x, size.y);
    SetSmoothSampling(/*mipmaps=*/false);
    // A shadow sampler then gets the result of comparing its reference with the stored depth, not
    // the depth itself.
    if (isShadow) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, isShadow ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           picture, 0);
    glBindTexture(GL_TEXTURE_2D, 0);

    if (kind == Kind::ColorAndDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw FatalError("The graphics driver cannot draw a picture of {}x{}", size.x, size.y);
    }
}

// Needs a kind with a colour picture, and leaves this target bound.
Bitmap RenderTarget::ReadPixels() const {
    Bitmap bitmap(size);
    Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL gives the bottom row first.
    for (int y = 0; y < size.y / 2; ++y) {
        // With 5 rows, 0 swaps with 4 and 1 with 3, while row 2 stays in place.
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
    }
    return bitmap;
}

}  // namespace tallowin
