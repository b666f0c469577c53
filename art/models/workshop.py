"""The workshop, where it stands in the level, with the points that its people and camera use."""

from garage import building, hall
from level.layout import FACING_SOUTH
from level.site import Site
from lib import markers, occlusion, scene

MECHANIC_X, MECHANIC_Z = 21.8, 5.2


def chunk_at(x, z):
    return "fittings" if building.INSIDE.grown(-0.01).distance(x, z) == 0 else "shell"


def add_points():
    x, z = MECHANIC_X, MECHANIC_Z
    markers.point("mechanic_point", (x, 0, z), FACING_SOUTH)
    markers.collider("mechanic_trigger", (x, 1.1, z), (1.3, 2.2, 1.3), trigger=True)
    markers.point("mechanic_return_point", (x + 1.7, 0.6, z - 0.2), FACING_SOUTH)
    for index in range(len(hall.LIFT_XS)):
        markers.point(f"waiting_point_{index}", (25.5 + 1.6 * index, 0, 1.4), FACING_SOUTH)
    markers.point("offer_point", (19.5, 0, 0.4), 235)
    markers.point("reveal_camera", (building.MIDDLE, 2.4, -8.8), (-2, 0, 0))


scene.reset()
site = Site("workshop", chunk_at)
building.build(site)
hall.build(site)
building.roll_door()
building.banners()
add_points()
site.chunks["shell"].add(site.chunks.pop("roof"))
nodes = site.make_nodes(casts_shadow=lambda chunk: chunk == "shell")

# Large surfaces have few vertices, so only large shapes may shade them.
occlusion.bake([nodes["shell"]], reach=0.3, strength=0.25, rays=16, ground=0)
occlusion.bake([nodes["hall"], nodes["fittings"]], 0.9, 0.4, rays=16, occluders=[nodes["hall"]])
scene.export("workshop")
