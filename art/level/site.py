"""Collects a model's scenery into a few large meshes, and numbers its markers."""

from collections import Counter, defaultdict

from mathutils import Vector

from lib import markers, materials, scene, space
from lib.mesh import Mesh

LAMP_GLOW = materials.glow("bulb")
LOWEST_OBSTACLE = 0.7


def bounds(mesh):
    low = Vector([min(point[axis] for point in mesh.points) for axis in range(3)])
    high = Vector([max(point[axis] for point in mesh.points) for axis in range(3)])
    return low, high


class Site:
    """`chunk_at(x, z)` names the mesh for whatever is added without a chunk of its own."""

    def __init__(self, name, chunk_at):
        self.name = name
        self.chunk_at = chunk_at
        self.chunks = defaultdict(Mesh)
        # (x, z, radius) of all that stands on the ground, which darkens round it.
        self.footprints = []
        self._counts = Counter()

    def add(self, mesh, chunk=None):
        if chunk is None:
            low, high = bounds(mesh)
            chunk = self.chunk_at((low.x + high.x) / 2, (low.z + high.z) / 2)
        self.chunks[chunk].add(mesh)

    def stand(self, prop, x, z, yaw=0, girth=None):
        """Stands a solid prop on the ground. With `girth`, only a post of that width collides."""
        low, high = bounds(prop)
        if girth:
            low.xz, high.xz = (-girth / 2,) * 2, (girth / 2,) * 2
        # Lower than this, walkers would climb the prop instead of going round it.
        low.y, high.y = 0, max(high.y, LOWEST_OBSTACLE)
        centre = space.placement((x, 0, z), yaw) @ ((low + high) / 2)
        size = high - low
        self.collider(centre, size, yaw)
        self.footprints.append((centre.x, centre.z, min(size.x, size.z) / 2))
        self.add(prop.copy().place((x, 0, z), yaw))

    def collider(self, centre, size, turn=0, layer="default"):
        markers.collider(self._next_name(f"{layer}_collider"), centre, size, turn, layer=layer)

    def block(self, area, bottom, top, layer="default"):
        """A collider over an `Area`."""
        width, depth = area.size
        self.collider(area.centre((bottom + top) / 2), (width, top - bottom, depth), layer=layer)

    def lamp(self, at, reach, **options):
        markers.lamp(self._next_name("lamp"), at, reach, **options)

    def text(self, key, at, size, yaw, colour="cream"):
        markers.sign_text(self._next_name(key.lower()), at, key, size, colour, yaw)

    def make_nodes(self, casts_shadow):
        """Returns the mesh nodes by chunk; `casts_shadow(chunk)` chooses the shadow casters."""
        return {
            chunk: scene.node(
                f"{self.name}_{chunk}", mesh, shadow=None if casts_shadow(chunk) else False
            )
            for chunk, mesh in sorted(self.chunks.items())
        }

    def _next_name(self, kind):
        self._counts[kind] += 1
        return f"{self.name}_{kind}_{self._counts[kind]}"
