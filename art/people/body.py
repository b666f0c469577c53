"""A person from the neck down, dressed and bound to the skeleton."""

from lib import palette, shapes
from lib.mesh import Mesh
from lib.space import smoothstep
from lib.surface import Surface

from . import skeleton

WAIST = 1.0
BIB_TOP = 1.17
BIB_HALF_WIDTH = 0.11
STRAP_X = 0.095
SKIRT_HEM, APRON_HEM, JACKET_HEM = 0.47, 0.56, 0.74
JACKET_GAP = 0.06
OPEN = (False, False)


def _joint(upper, lower, height, spread):
    """Weights that hand over from one bone to the next around `height`."""

    def weights(point):
        share = smoothstep(height - spread, height + spread, point.y)
        return {upper: share, lower: 1 - share}

    return weights


def _torso_colour(look, centre):
    on_bib = centre.y < BIB_TOP and abs(centre.x) < BIB_HALF_WIDTH
    if look.jacket and centre.y > skeleton.HIP.y and not _in_jacket_gap(centre):
        return look.jacket
    if look.apron and on_bib and centre.z > 0:
        return look.apron
    return look.trousers if centre.y < WAIST or (look.bib and on_bib) else look.shirt


def _in_jacket_gap(centre):
    return centre.z > 0 and abs(centre.x) < JACKET_GAP


def _belly(point):
    swell = smoothstep(0.7, 0.92, point.y) * smoothstep(1.3, 1.02, point.y)
    return (
        point.x * (1 + 0.12 * swell),
        point.y,
        point.z * (1 + (0.5 if point.z > 0 else 0.1) * swell),
    )


def torso(look):
    rows = [
        (0, 0.71, 0, 0.07, 0.06),
        (0, 0.79, 0, 0.19, 0.125),
        (0, 0.9, 0, 0.19, 0.145),
        (0, WAIST, 0, 0.183, 0.148),
        (0, BIB_TOP, 0, 0.188, 0.134),
        (0, 1.265, 0, 0.175, 0.1),
        (0, 1.315, 0, 0.07, 0.06),
    ]
    trunk = shapes.loft(rows, lambda _, at: _torso_colour(look, at), sides=12, caps=(True, False))
    if look.skirt:
        trunk.drop_faces(lambda centre, _: centre.y < WAIST)
    if look.stout:
        trunk.warp(_belly)
    mesh = Mesh(trunk, shapes.cylinder((0, 1.29, 0), 0.058, 0.07, look.skin, sides=8, caps=OPEN))
    cloth = Surface(trunk)
    if look.bib or look.apron:
        mesh.add(_bib_trim(look.apron or look.trousers, cloth))
    if look.jacket:
        mesh.add(_lapels(look, cloth))
    if look.belt:
        mesh.add(_belt(look))
    if look.scarf:
        mesh.add(_scarf(look, cloth))
    return mesh.weigh(_joint("chest", "hips", skeleton.CHEST.y, 0.1))


def _bib_trim(colour, cloth):
    pivot = (STRAP_X, BIB_TOP - 0.025, 0)
    over_shoulder = ((0, 0, 1), (0, 1.3, 1), (0, 3.6, 1), (0, 3.6, -1), (0, 1.3, -1), (0, 0, -1))
    path = [(*cloth.towards(pivot, way, 0.005), 0.028, 0.011) for way in over_shoulder]
    strap = Mesh(
        shapes.loft(path, colour, sides=4, caps=OPEN),
        shapes.ball(cloth.front(STRAP_X, pivot[1] + 0.005, 0.01), 0.017, "gold", 6, 3),
    )
    corners = ((-0.048, 1.125), (-0.048, 1.06), (0, 1.04), (0.048, 1.06), (0.048, 1.125))
    pocket = shapes.polygon([(x, y, 0) for x, y in corners], palette.shade(colour, 1.4))
    return Mesh(strap, strap.copy().scale((-1, 1, 1)), cloth.stick(pocket, 0.004))


def _lapels(look, cloth):
    corners = ((0.046, 1.08), (0.112, 1.22), (0.046, 1.275))
    lapel = shapes.polygon([(x, y, 0) for x, y in corners], palette.shade(look.jacket, 0.62))
    return Mesh(cloth.stick(lapel, 0.016), lapel.copy().scale((-1, 1, 1)))


def _belt(look):
    rows = [(0, WAIST - 0.028, 0, 0.198, 0.162), (0, WAIST + 0.028, 0, 0.187, 0.15)]
    belt = shapes.loft(rows, look.belt, sides=12, caps=OPEN)
    belt.add(shapes.panel((0, WAIST, 0.16), (0.055, 0.05), "gold"))
    return belt.warp(_belly) if look.stout else belt


def _hanging(colour, hem, flare):
    """Cloth from the waist down to `hem`, each half of which swings with the thigh under it."""
    rows = [
        (0, hem, 0.005, 0.21 + flare, 0.16 + flare),
        (0, 0.84, 0, 0.208, 0.162),
        (0, WAIST, 0, 0.185, 0.15),
    ]

    def weights(point):
        if point.y > skeleton.HIP.y:
            return _joint("chest", "hips", skeleton.CHEST.y, 0.1)(point)
        right = smoothstep(-0.08, 0.08, point.x)
        return {"hips": 0.15, "thigh_right": 0.85 * right, "thigh_left": 0.85 * (1 - right)}

    return shapes.loft(rows, colour, sides=12, caps=OPEN).weigh(weights)


def tails(look):
    """Whatever hangs below the waist."""
    if look.skirt:
        return _hanging(look.skirt, SKIRT_HEM, 0.07)
    if look.apron:
        apron = _hanging(look.apron, APRON_HEM, 0.005).drop_faces(lambda at, _: at.z < 0.04)
        return apron.add(apron.copy().scale((0.99, 1, 0.99)).flip())
    if look.jacket:
        coat = _hanging(look.jacket, JACKET_HEM, 0.005)
        coat.drop_faces(lambda centre, _: _in_jacket_gap(centre))
        return coat.warp(_belly) if look.stout else coat
    return Mesh()


def _scarf(look, cloth):
    roll = [(0, 0.082), (0.024, 0.092), (0.05, 0.066)]
    tip = [
        cloth.front(0, 1.215, 0.012),
        (0.062, 1.305, 0.07),
        (0, 1.3, 0.106),
        (-0.062, 1.305, 0.07),
    ]
    return Mesh(
        shapes.lathe((0, 1.288, 0.004), roll, look.scarf, sides=8, caps=OPEN),
        shapes.polygon(tip[:3], look.scarf),
        shapes.polygon([tip[0], *tip[2:]], look.scarf),
    )


def leg(look, side):
    rows = [
        (0.098, 0.25, 0, 0.066, 0.068),
        (0.098, 0.4, 0.01, 0.075, 0.08),
        (0.098, 0.5, 0.012, 0.08, 0.085),
        (0.096, 0.72, 0.002, 0.095, 0.108),
        (0.082, 0.88, 0, 0.096, 0.112),
    ]
    if look.skirt:
        rows = [(x, y, z, width * 0.8, depth * 0.8) for x, y, z, width, depth in rows[:-1]]
    trousers = shapes.loft(rows, look.trousers, sides=10, caps=OPEN)

    def weights(point):
        if point.y > skeleton.HIP.y:
            return {"hips": 0.7, f"thigh_{side}": 0.3}
        return _joint(f"thigh_{side}", f"shin_{side}", skeleton.KNEE.y, 0.09)(point)

    return Mesh(trousers.weigh(weights), _boot(look, side))


def _boot(look, side):
    sole_top = 0.025

    def colour(_, centre):
        return palette.shade(look.boots, 0.45 if centre.y < sole_top else 1.15)

    # Level rings of (height, how far forward, half width, half length).
    rings = [
        (0, 0.04, 0.074, 0.128),
        (sole_top, 0.04, 0.076, 0.13),
        (0.08, 0.036, 0.07, 0.118),
        (0.125, 0, 0.064, 0.07),
        (0.29, 0, 0.062, 0.064) if look.skirt else (0.29, 0, 0.082, 0.085),
    ]
    by_height = {round(height, 3): ring for height, *ring in rings}

    def shape(point):
        forward, half_width, half_length = by_height[round(point.y, 3)]
        return skeleton.ANKLE.x + point.x * half_width, point.y, forward + point.z * half_length

    boot = shapes.lathe((0, 0, 0), [(ring[0], 1) for ring in rings], colour, sides=10).warp(shape)
    return boot.weigh(_joint(f"shin_{side}", f"foot_{side}", 0.125, 0.05))


def arm(look, side):
    cuff_top = 1.035

    def sleeve_colour(_, centre):
        return palette.shade(look.jacket or look.shirt, 0.72 if centre.y < cuff_top else 1)

    sleeve_rows = [
        (0.253, 0.985, -0.008, 0.062, 0.064),
        (0.247, cuff_top, -0.009, 0.064, 0.066),
        (0.228, 1.14, -0.004, 0.061, 0.066),
        (0.208, 1.2, 0, 0.062, 0.069),
        (0.175, 1.232, 0, 0.058, 0.07),
        (0.1, 1.24, 0, 0.05, 0.06),
    ]
    forearm_rows = [
        (*skeleton.WRIST, 0.032, 0.034),
        (0.264, 0.92, 0, 0.044, 0.046),
        (*skeleton.ELBOW, 0.045, 0.047),
    ]
    if look.jacket:
        cuff_top = 0.87
        sleeve_rows[:1] = [
            (0.274, 0.825, 0.008, 0.047, 0.05),
            (0.268, cuff_top, 0.004, 0.05, 0.053),
        ]
    limb = Mesh(
        shapes.loft(sleeve_rows, sleeve_colour, sides=10, caps=(True, False)),
        shapes.loft(forearm_rows, look.skin, sides=6, caps=OPEN),
    )
    hand = Mesh(
        shapes.ball((0.277, 0.768, 0.012), (0.037, 0.064, 0.05), look.skin, sides=6, bands=5),
        shapes.ball(
            (0.264, 0.785, 0.058), (0.018, 0.034, 0.018), look.skin, 5, 3, turn=(-35, 0, 0)
        ),
    )

    def weights(point):
        if point.y < skeleton.SHOULDER.y - 0.1:
            return _joint(f"arm_{side}", f"forearm_{side}", skeleton.ELBOW.y - 0.02, 0.07)(point)
        share = smoothstep(0.11, 0.19, point.x)
        return {f"arm_{side}": share, "chest": 1 - share}

    return limb.weigh(weights).add(hand.weigh(f"wrist_{side}"))


def build(look):
    body = torso(look).add(tails(look))
    for side, sign in skeleton.SIDES.items():
        body.add(Mesh(leg(look, side), arm(look, side)).scale((sign, 1, 1)))
    return body
