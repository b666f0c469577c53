/*
 * Draws a frame in stages: shadows, then the world into a target of its own, then that target
 * stretched onto the output, then the screens on top. Draw and Capture share this path and differ
 * only in the framebuffer they end in. Pictures of models take a shorter one, which lists the
 * pieces directly and uses only the surface pass. The stages share one device, which is told
 * before each stage what to count its draw calls as.
 */
#include "engine/render/renderer.h"

#include "engine/render/frame/frame_builder.h"
#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/outline_pass.h"
#include "engine/render/gl/present_pass.h"
#include "engine/render/gl/shadow_pass.h"
#include "engine/render/gl/sky_pass.h"
#include "engine/render/gl/surface_pass.h"
#include "engine/render/quality.h"
#include "engine/scene/screen.h"

namespace tallowin {
namespace {

// Pictures are drawn this many times as large and then shrunk, which smooths their edges.
constexpr int kPictureOversampling = 3;

// Each pixel is the mean of a square of `factor` by `factor`; with 3, i = 5 reads 2 across and 1
// down. Sides should be multiples of `factor`, as any remainder is cut off. Averaging colour and
// alpha alike is right because the colours are premultiplied: clear pixels add nothing to the
// colour.
Bitmap Shrink(const Bitmap& large, int factor) {
    Bitmap small(large.size / factor);
    for (int y = 0; y < small.size.y; ++y) {
        for (int x = 0; x < small.size.x; ++x) {
            glm::ivec4 sum;
            for (int i = 0; i < factor * factor; ++i) {
                const Rgba pixel = large.At(x * factor + i % factor, y * factor + i / factor);
                sum += glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a);
            }
            const glm::u8vec4 mean(sum / (factor * factor));
            small.At(x, y) = {mean.r, mean.g, mean.b, mean.a};
        }
    }
    return small;
}

}  // namespace

// The order of the members matters: they are built from the top down and destroyed from the bottom
// up, and the passes take the device, `meshes` and `flats` declared above them.
struct Renderer::Passes {
    explicit Passes(const std::filesystem::path& shaderFolder) : device(shaderFolder) {}

    RenderStats DrawFrame(GLuint framebuffer, const Overlay& overlay);
    void DrawWorld(const Camera& camera);
    void DrawView(const Vantage& view, const Visibility& visibility, const Lighting& lighting, bool withSky);

    Device device;
    FrameBuilder builder;
    MeshDrawer meshes{device};
    ShadowPass shadows{meshes};
    SurfacePass surfaces{device, meshes};
    SkyPass sky{device};
    FlatPass flats{device};
    OutlinePass outlines{meshes, flats};
    PresentPass present{device};
    std::optional<RenderTarget> world;
};

RenderStats Renderer::Passes::DrawFrame(GLuint framebuffer, const Overlay& overlay) {
    device.BeginFrame();
    const IVec2 screen = Screen::Size();
    if (const Camera* camera = Camera::Main()) {
        // On a low level, 1280 by 720 becomes 857 by 482. At least 1, so that even a tiny screen
        // gets a target with pixels in it.
        const IVec2 size = glm::max(IVec2(Vec2(screen) * Quality::Get().ResolutionScale()), 1);
        // Kept from frame to frame, and made anew only when the screen or the quality level
        // changes its size.
        if (!world || world->Size() != size) world.emplace(size, RenderTarget::Kind::ColorAndDepth);
        DrawWorld(*camera);
        device.CountAs(DrawPass::Screens);
        BindFramebuffer(framebuffer, screen);
        present.Draw(*world, Quality::Get().HasSmoothing());
    } else {
        device.CountAs(DrawPass::Screens);
        BindFramebuffer(framebuffer, screen);
        ClearAll(kBlack);
    }
    flats.DrawOverlay(overlay, screen);
    // Asked after the drawing, so that the answer takes in the meshes this frame has drawn.
    builder.LetGoOfUploaded([this](const Mesh& mesh) { return device.HoldsMesh(mesh); });
    return device.Stats();
}

void Renderer::Passes::DrawWorld(const Camera& camera) {
    const Lighting lighting = Lighting::OfScene();
    const Vantage view = Vantage::Of(camera);
    const Visibility visibility(view);
    device.CountAs(DrawPass::Shadows);
    // Must come before the views, which all read this one shadow map, and before the world's
    // target is bound.
    shadows.Update(view, visibility, lighting);

    device.CountAs(DrawPass::World);
    world->Bind();
    ClearAll(kBlack);
    DrawView(view, visibility, lighting, /*withSky=*/true);

    device.CountAs(DrawPass::OverlayViews);
    // In creation order, each over the world and the overlay views before it.
    for (const Camera& other : RenderScene::Get().cameras) {
        if (!other.isOverlay) continue;
        const Vantage overlayView = Vantage::Of(other);
        DrawView(overlayView, Visibility(overlayView), lighting, /*withSky=*/false);
    }
}

void Renderer::Passes::DrawView(const Vantage& view, const Visibility& visibility, const Lighting& lighting,
                                bool withSky) {
    const ViewContents contents = builder.Build(view, visibility, lighting);
    if (!withSky) {
        if (contents.IsEmpty()) return;
        // Only the depth goes: the world's colours stay, but nothing in the world can hide what
        // this view draws.
        ClearDepth();
    }
    surfaces.Begin(view, lighting, shadows.Map());
    surfaces.Draw(contents.meshes.opaque, kSolid);
    // After the solid things, so that only the pixels they leave are painted.
    if (withSky) sky.Draw(view, lighting);
    // Blended layers mix with what is already painted, so they follow the solid things and the
    // sky. Among themselves they go from what lies on surfaces, through glass, to particles, and a
    // later layer tints an earlier one.
    surfaces.Draw(contents.meshes.onSurfaces, kGlass);
    flats.Draw(contents.decals, view, kBlended);
    flats.Draw(contents.lettering, view, kLettering);
    surfaces.Draw(contents.meshes.transparent, kGlass);
    flats.Draw(contents.particles, view, kBlended);
    outlines.Draw(view, visibility);
}

Renderer::Renderer(const std::filesystem::path& shaderFolder) : passes(std::make_unique<Passes>(shaderFolder)) {}

// Defined here because the unique_ptr needs the whole of Passes to destroy it, and the header only
// declares it.
Renderer::~Renderer() = default;

void Renderer::Draw(const Overlay& overlay) {
    stats = passes->DrawFrame(0, overlay);
}

Bitmap Renderer::Capture(const Overlay& overlay) {
    // Needs no depth, since the world is drawn with its own and reaches this target as a flat
    // picture.
    const RenderTarget target(Screen::Size(), RenderTarget::Kind::Color);
    stats = passes->DrawFrame(target.Framebuffer(), overlay);
    return target.ReadPixels();
}

// Nothing is read from the scene: no shadow map, no sky, and a light that turns with the view.
// `stats` is left as the last frame set it.
Bitmap Renderer::Render(const ModelPicture& picture) {
    const Vantage view = picture.FramedView();
    DrawList list;
    for (const ModelPicture::Piece& piece : picture.pieces) {
        const Bounds bounds = piece.mesh->bounds.Transformed(piece.matrix);
        // The distance is to the middle of the piece's box, so large pieces that pass through each
        // other are still ordered as wholes.
        list.Add({.mesh = piece.mesh,
                  .materials = piece.materials,
                  .matrix = piece.matrix,
                  .bounds = bounds,
                  .distance = glm::distance(view.eye, bounds.Centre())});
    }
    list.Sort();

    passes->device.BeginFrame();
    passes->device.CountAs(DrawPass::World);
    // A picture of 256 by 256 is drawn at 768 by 768, and Shrink brings it back to size.
    const RenderTarget target(picture.size * kPictureOversampling, RenderTarget::Kind::ColorAndDepth);
    target.Bind();
    ClearAll(kClear);
    const Lighting lighting = Lighting::Studio(view.rotation);
    passes->surfaces.Begin(view, lighting, nullptr);
    passes->surfaces.Draw(list.opaque, kSolid);
    passes->surfaces.Draw(list.onSurfaces, kGlass);
    passes->surfaces.Draw(list.transparent, kGlass);
    return Shrink(target.ReadPixels(), kPictureOversampling);
}

void Renderer::Finish() {
    glFinish();
}

}  // namespace tallowin
