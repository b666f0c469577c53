// Finds where a mesh turns away from the eye and strokes those edges at an even width on the screen. Unlike a swollen
// copy of the mesh, the stroke cannot come apart at hard edges.
#pragma once

#include <array>
#include <vector>

#include "engine/render/frame/draw_list.h"
#include "engine/render/frame/flat_list.h"
#include "engine/render/frame/vantage.h"

namespace tallowin {

class Silhouette {
public:
    explicit Silhouette(const Mesh& mesh);

    // The stroke reaches `width` reference pixels to either side of each edge.
    void Stroke(FlatList& flats, const MeshDraw& draw, const Vantage& view, float width, Color color) const;

private:
    // Vertices at one position count as one, whatever their normals.
    struct Edge {
        std::uint32_t from;
        std::uint32_t to;
        // The triangles that run along it from `from` to `to`, and the other way.
        std::array<std::vector<std::uint32_t>, 2> triangles;
    };

    std::vector<Edge> edges;
};

}  // namespace tallowin
