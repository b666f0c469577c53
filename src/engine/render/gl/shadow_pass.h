// The sun's shadows. One map covers all static scenery and is kept; each frame the patches that moving things are
// about to cover are put aside, and put back at the start of the next.
//
// The map lies flat on the ground and stores heights, with everything projected onto it along the sunbeams. Level
// ground therefore has square texels and one depth, and cannot shadow itself.
#pragma once

#include <optional>

#include "engine/render/frame/lighting.h"
#include "engine/render/frame/visibility.h"
#include "engine/render/gl/mesh_drawer.h"
#include "engine/render/gl/render_target.h"

namespace tallowin {

struct ShadowMap {
    static constexpr int kSize = 2048;

    RenderTarget depth{IVec2{kSize}, RenderTarget::Kind::ShadowDepth};
    // To texture coordinates and depth, each from 0 to 1.
    Mat4 worldToMap{1};
    float texelSize = 0;  // Metres.
};

class ShadowPass {
public:
    explicit ShadowPass(MeshDrawer& meshes) : meshes(meshes) {}

    void Update(const Vantage& view, const Visibility& visibility, const Lighting& lighting);
    // Null while there are no shadows.
    const ShadowMap* Map() const { return active ? &*map : nullptr; }

private:
    // Each static caster's serial and revision.
    using Roll = std::vector<std::pair<std::uint64_t, std::uint32_t>>;

    struct Patch {
        IVec2 onMap;
        IVec2 aside;
        IVec2 size;
    };

    void DrawKept(std::span<const MeshRenderer* const> casters, Vec3 toSun);
    // Those at the end of the list go without a shadow once there is no room to put their patches aside.
    void DrawMoving(std::span<const MeshRenderer* const> casters);
    void DrawCasters(std::span<const MeshRenderer* const> casters);

    MeshDrawer& meshes;
    std::optional<ShadowMap> map;
    std::optional<RenderTarget> aside;
    Roll keptRoll;
    Vec3 keptToSun;
    std::vector<Patch> patches;
    bool active = false;
};

}  // namespace tallowin
