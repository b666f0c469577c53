// What a frame cost, over all its passes, and where it went.
#pragma once

#include <array>
#include <string_view>

namespace tallowin {

// The passes of a frame, in the order they are drawn.
enum class DrawPass { Shadows, World, OverlayViews, Screens, kCount };
// What a draw call drew.
enum class DrawKind {
    Figures,   // Bent by bones: people, horses and what they hold.
    StandIns,  // Plain boxes for far things.
    Scenery,   // Still scenery merged into one mesh.
    Pieces,    // Still scenery drawn piece by piece, where a view sees only some of it.
    Meshes,    // Every other mesh, one call for all copies of it.
    Flats,     // Decals, lettering, contact shadows, particles and outline strokes.
    Backdrop,  // The sky and the stretching of the world onto the screen.
    Widgets,   // The screens over the world.
    kCount
};

struct DrawTally {
    int drawCalls = 0;
    int triangles = 0;
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    // Copies held on the graphics card.
    int residentMeshes = 0;
    int residentTextures = 0;
    // By pass, then by kind; together they add up to the totals.
    std::array<std::array<DrawTally, static_cast<int>(DrawKind::kCount)>, static_cast<int>(DrawPass::kCount)> spent{};

    DrawTally& Spent(DrawPass pass, DrawKind kind) { return spent[static_cast<int>(pass)][static_cast<int>(kind)]; }
    const DrawTally& Spent(DrawPass pass, DrawKind kind) const {
        return spent[static_cast<int>(pass)][static_cast<int>(kind)];
    }
};

constexpr std::string_view NameOf(DrawPass pass) {
    constexpr std::array<std::string_view, static_cast<int>(DrawPass::kCount)> kNames{"shadows", "world",
                                                                                      "overlay_views", "screens"};
    return kNames[static_cast<int>(pass)];
}

constexpr std::string_view NameOf(DrawKind kind) {
    constexpr std::array<std::string_view, static_cast<int>(DrawKind::kCount)> kNames{
        "figures", "stand_ins", "scenery", "pieces", "meshes", "flats", "backdrop", "widgets"};
    return kNames[static_cast<int>(kind)];
}

}  // namespace tallowin
