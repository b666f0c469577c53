"""The level's outdoors: the street, the yard, the plots and the countryside round them."""

from level import countryside, fences, plots, street, yard
from level.ground import Ground
from level.site import Site
from lib import occlusion, scene


def chunk_at(x, z):
    """Near scenery is drawn in nine pieces, so that most of it is out of any one view."""
    column = "west" if x < -12.5 else "east" if x > 12.5 else "middle"
    row = "south" if z < -15 else "north" if z > 12 else "front"
    return f"scenery_{row}_{column}"


def is_scenery(chunk):
    return chunk.startswith("scenery")


scene.reset()
site = Site("lot", chunk_at)
ground = Ground()
countryside.build(site, ground)
yard.lay_gravel(ground)
plots.build(site, ground)
yard.build(site, ground)
street.build(site, ground)
fences.build(site)
ground.build(site)

nodes = site.make_nodes(casts_shadow=is_scenery)
scenery = [node for chunk, node in nodes.items() if is_scenery(chunk)]
occlusion.bake(scenery, reach=0.5, strength=0.4, rays=16, ground=0)
scene.export("lot")
