// Still scenery that shares a material, merged into one mesh in world space, so that a view that sees all of it draws
// it in one call. A view that misses a piece draws the pieces one by one as before, so no more is ever drawn.
#pragma once

#include <vector>

#include "engine/render/frame/draw_list.h"
#include "engine/render/frame/lighting.h"
#include "engine/render/frame/vantage.h"

namespace tallowin {

class SceneryBatches {
public:
    // Whether the renderer may be merged with others.
    static bool Takes(const MeshRenderer& renderer);

    // Of a renderer that it takes. The draws wait until Flush.
    void Add(const MeshRenderer& renderer, bool seen, bool indoors, float distance);
    // Into the list: a group that the view saw whole as one draw, and the seen pieces of any other one by one.
    void Flush(DrawList& list, const Lighting& lighting);

private:
    struct Piece {
        const MeshRenderer* renderer;
        bool seen;
        float distance;
    };
    struct Group {
        const Material* material;
        Layer layer;
        bool indoors;
        std::vector<Piece> pieces;
        // What the merged mesh was made of: each piece's serial and revision.
        std::vector<std::pair<std::uint64_t, std::uint32_t>> madeOf;
        MeshPtr merged;
        std::vector<MaterialPtr> materials;
        int idleFlushes = 0;
    };

    static void AddOne(DrawList& list, const Piece& piece, bool indoors);
    static MeshPtr Merge(const Group& group);

    // In the order they were first met, and kept from frame to frame.
    std::vector<Group> groups;
};

}  // namespace tallowin
