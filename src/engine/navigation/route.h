// The chain of polygons from a moving position to a goal, and the corners of the shortest line through it. All its
// points are at height 0.
#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_path.h"

namespace tallowin {

class Route {
public:
    explicit Route(const NavMesh& mesh);

    // Each end may lie up to `reach` off the mesh. After an invalid plan nothing else may be asked.
    PathStatus Plan(Vec3 from, Vec3 to, float reach);
    // Slides along the mesh's edge rather than leaving it.
    void MoveTowards(Vec3 point);

    NavMesh::Spot Position() const;
    Vec3 End() const;
    // Those still ahead, the end included; none on arrival.
    const std::vector<Vec3>& Corners() const { return corners; }
    float Length() const;

private:
    // Up to as many as there is room for, giving how many; the list of all of them; the first of them.
    int FindCorners(std::span<Vec3> found);
    void FindCorners();
    std::optional<Vec3> NextCorner();
    // On corners just found.
    void CutCorners();

    const NavMesh& mesh;
    dtPathCorridor corridor;
    std::vector<Vec3> corners;
    int movesSinceCut = 0;
};

}  // namespace tallowin
