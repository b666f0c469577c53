"""The store building, inside and out, where it stands in the level."""

from level import exterior, interior, porch
from level.site import Site
from lib import occlusion, scene

SHADOW_CASTERS = {"siding", "roof", "awning", "trim"}

scene.reset()
site = Site("store", chunk_at=lambda x, z: "trim")
exterior.build(site)
porch.build(site)
interior.build(site)
back_wall = interior.movable_wall()
nodes = site.make_nodes(casts_shadow=lambda chunk: chunk in SHADOW_CASTERS)

# Large surfaces have few vertices, so only large shapes may shade them. The back wall moves, and
# so shades nothing.
room, trim = nodes["room"], nodes["trim"]
occlusion.bake([nodes["siding"]], 1.6, 0.5, ground=0, occluders=[nodes["roof"], nodes["awning"]])
occlusion.bake([trim, nodes["roof"]], reach=0.3, strength=0.35)
occlusion.bake([room, nodes["fittings"], back_wall], reach=0.9, strength=0.4, occluders=[room])
scene.export("store")
