// Draws the scene and the screens with OpenGL ES 3.0. It is made only when something is to be drawn, and needs the
// same context to be current for as long as it lives.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/model_picture.h"
#include "engine/render/overlay.h"
#include "engine/render/render_stats.h"
#include "platform/service.h"

namespace tallowin {

class Renderer : public Service<Renderer> {
public:
    explicit Renderer(const std::filesystem::path& shaderFolder);
    ~Renderer();

    // Into the context's default framebuffer.
    void Draw(const Overlay& overlay);
    // The same picture, of the screen's size whatever the context's is.
    Bitmap Capture(const Overlay& overlay);
    // On a clear ground, in a light of its own.
    Bitmap Render(const ModelPicture& picture);

    // Waits until all that was asked for is drawn: for timing a frame.
    void Finish();
    // Of the last Draw or Capture.
    const RenderStats& Stats() const { return stats; }

private:
    struct Passes;

    std::unique_ptr<Passes> passes;
    RenderStats stats;
};

}  // namespace tallowin
