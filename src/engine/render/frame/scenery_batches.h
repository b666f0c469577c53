// Still scenery that shares a material, merged into one mesh in world space, so that a view draws all that it sees of
// it in one call, and never more than it sees. The merges of the last few sights are kept, so that a view that turns to
// and fro does not merge anew every frame.
#pragma once

#include <functional>
#include <span>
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
    // Into the list: the seen pieces of each group in as few draws as keep each one's lamps and rooms.
    void Flush(DrawList& list, const Lighting& lighting);
    // A merge is only ever drawn, so once the graphics card has its copy, the vertices and triangles kept here are let
    // go of; its sections and bounds stay.
    void LetGoOfUploaded(const std::function<bool(const Mesh&)>& isUploaded);

private:
    struct Piece {
        const MeshRenderer* renderer;
        bool seen;
        float distance;
    };
    // Each piece's serial and revision.
    using MadeOf = std::vector<std::pair<std::uint64_t, std::uint32_t>>;
    struct Merged {
        MadeOf madeOf;
        MeshPtr mesh;
        std::uint64_t lastUsed = 0;
    };
    struct Group {
        const Material* material;
        Layer layer;
        bool indoors;
        std::vector<Piece> pieces;
        std::vector<Merged> merges;
        std::vector<MaterialPtr> materials;
        int idleFlushes = 0;
    };

    // Pieces that one draw call can light as they would be lit alone.
    struct Cluster {
        Bounds bounds;
        std::vector<Piece> pieces;
    };

    static std::vector<Cluster> LitAlike(std::span<const Piece> pieces, bool indoors, const Lighting& lighting);
    static void AddOne(DrawList& list, const Piece& piece, bool indoors);
    static MeshPtr Merge(std::span<const Piece> pieces);
    const MeshPtr& MergeOf(Group& group, std::span<const Piece> pieces, MadeOf madeOf);

    // In the order they were first met, and kept from frame to frame.
    std::vector<Group> groups;
    std::uint64_t flushes = 0;
};

}  // namespace tallowin
