"""Finds places on a curved mesh, so that eyes, straps and labels lie on it exactly."""

from mathutils import Vector
from mathutils.bvhtree import BVHTree

FAR = 10


class Surface:
    def __init__(self, mesh):
        self._tree = BVHTree.FromPolygons(mesh.points, [face.corners for face in mesh.faces])

    def towards(self, inside, direction, lift=0.0):
        """The outermost point of the mesh in `direction` from `inside`, and `lift` beyond."""
        direction = Vector(direction).normalized()
        hit = self._tree.ray_cast(Vector(inside) + direction * FAR, -direction)[0]
        if hit is None:
            raise ValueError(f"no surface from {tuple(inside)} towards {tuple(direction)}")
        return hit + direction * lift

    def front(self, x, y, lift=0.0):
        return self.towards((x, y, 0), (0, 0, 1), lift)

    def stick(self, decal, lift):
        """Presses a flat mesh onto the front of the surface, to hover by `lift`."""
        for face in decal.faces:
            face.smooth = True
        return decal.warp(lambda point: self.front(point.x, point.y, lift))
