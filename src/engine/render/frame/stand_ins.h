// Plain boxes for small things far away. Only the faces that the eye can make out are drawn, and the boxes of a view
// are laid out in the world in a few meshes, so thousands of them take a handful of draw calls. A box is a dozen
// vertices: drawn as a copy of a shared mesh, each would cost more to start than to draw.
#pragma once

#include <array>
#include <map>

#include "engine/render/frame/draw_list.h"

namespace tallowin {

class StandIns {
public:
    StandIns();

    // Starts on the boxes of a view. Materials may have changed since the last one.
    void Begin();
    // `distance` is what the thing is sorted by.
    void Add(const MeshRenderer& renderer, Vec3 eye, float distance, bool indoors);
    // Each mesh is good until the next Flush.
    void Flush(DrawList& list);

private:
    struct Box {
        Mat4 matrix;  // Turns a corner of a unit box into the box.
        Vec3 color;
        float distance;
    };
    // The boxes that show as many faces, are mirrored alike and lie on the same side of a room's walls are lit alike.
    struct Group {
        std::vector<Box> boxes;
        Bounds bounds;
        MeshPtr mesh;
    };

    static constexpr int kGroupsByFaces = 4;

    Vec3 MeanColorOf(const MeshRenderer& renderer);
    static MeshPtr Lay(const Mesh& corner, std::vector<Box>& boxes, bool mirrored);

    // A unit box's +X face; that and +Y; those and +Z.
    std::array<MeshPtr, 3> corners;
    std::array<MaterialPtr, 1> plain{std::make_shared<Material>()};
    std::map<std::pair<const Mesh*, const Material*>, Vec3> meanColors;
    // By faces, then mirrored, then indoors. They stay where they are, since draws point into them.
    std::array<Group, std::size_t{3} * kGroupsByFaces> groups;
};

}  // namespace tallowin
