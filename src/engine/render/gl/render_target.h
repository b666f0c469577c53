// A framebuffer whose picture, colour or depth, can be read as a texture afterwards.
#pragma once

#include "engine/render/gl/draw_state.h"
#include "engine/render/texture.h"

namespace tallowin {

class RenderTarget {
public:
    enum class Kind {
        Color,
        ColorAndDepth,  // With a stencil.
        ShadowDepth,    // Sampled by comparison.
    };

    // Throws FatalError when the driver cannot make it.
    RenderTarget(IVec2 size, Kind kind);

    IVec2 Size() const { return size; }
    GLuint Framebuffer() const { return framebuffer; }
    void Bind() const { BindFramebuffer(framebuffer, size); }
    void BindAsTexture() const { glBindTexture(GL_TEXTURE_2D, picture); }
    Bitmap ReadPixels() const;

private:
    IVec2 size;
    GlFramebuffer framebuffer;
    GlTexture picture;
    GlRenderbuffer depth;
};

}  // namespace tallowin
