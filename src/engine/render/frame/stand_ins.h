// Plain boxes for small things far away. Only the faces that the eye can make out are drawn, and every kind of thing
// shares the same few meshes, so thousands of them take a handful of draw calls.
#pragma once

#include <array>
#include <map>

#include "engine/render/frame/draw_list.h"

namespace tallowin {

class StandIns {
public:
    StandIns();

    // Materials may have changed since the last frame.
    void ForgetColors() { meanColors.clear(); }
    MeshDraw For(const MeshRenderer& renderer, Vec3 eye);

private:
    Vec3 MeanColorOf(const MeshRenderer& renderer);

    // A unit box's +X face; that and +Y; those and +Z.
    std::array<MeshPtr, 3> corners;
    std::array<MaterialPtr, 1> plain{std::make_shared<Material>()};
    std::map<std::pair<const Mesh*, const Material*>, Vec3> meanColors;
};

}  // namespace tallowin
