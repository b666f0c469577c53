"""The pickup, small car and van that clients bring for repair. The game tints their paintwork."""

from math import cos, pi, sin

from garage import tools
from lib import markers, materials, occlusion, palette, scene, shapes, space
from lib.mesh import Mesh

PAINT = materials.Material("paint")
WINDOW = "#5F8CA8"
HALF_WIDTH = 0.78
WHEEL = 0.37
SILL = 0.32
WAIST = 1.02
# The collider reaches this far down, so that nobody walks under a raised vehicle.
LIFT_TRAVEL = 1.3


class Vehicle:
    """The body up to the waist, with wheels, lights and bumpers; a cabin goes on top."""

    def __init__(self, length, axle, loose_wheels=False):
        """With `loose_wheels` the tyres are kept apart in `wheels`, as (centre, mesh about it), to turn."""
        self.length = length
        self.paintwork = Mesh()
        self.trim = Mesh()
        self.loose_wheels = loose_wheels
        self.wheels = []
        end = length / 2
        self.panelwork((-HALF_WIDTH, SILL, -end), (HALF_WIDTH, WAIST, end), 0.13)
        for side in (-1, 1):
            for z in (-axle, axle):
                self._wheel(side, z)
            board = (side * 0.7, SILL, -axle + 0.45), (side * 0.92, SILL + 0.07, axle - 0.45)
            self.trim.add(shapes.box_between(*board, "charcoal"))
        self._ends(end)

    def panelwork(self, low, high, bevel):
        self.paintwork.add(shapes.box_between(low, high, "white", bevel=bevel))

    def _wheel(self, side, z):
        centre = (side * 0.8, WHEEL * 0.97, z)
        if self.loose_wheels:
            self.wheels.append((centre, spoked_tyre().place(turn=side * 90)))
        else:
            self.trim.add(tools.tyre(WHEEL, 12).place(centre, side * 90))
        angles = [pi * step / 6 for step in range(7)]
        arch = [(0.54 * cos(angle), 0.54 * sin(angle)) for angle in angles]
        arch += [(0.43 * cos(angle), 0.43 * sin(angle)) for angle in angles[::-1]]
        self.paintwork.add(shapes.prism((side * 0.8, SILL, z), arch, 0.3, "white", 90))
        well = [(x, y, 0) for x, y in arch[:7]]
        self.trim.add(shapes.polygon(well, "black").place((side * 0.79, SILL, z), side * 90))

    def _ends(self, end):
        for sign in (-1, 1):
            bumper = shapes.box((0, 0.4, end + 0.02), (1.72, 0.17, 0.2), "steel", 0.05)
            bumper.add(shapes.panel((0, 0.4, end + 0.13), (0.4, 0.12), "yellow"))
            self.trim.add(bumper.place(turn=90 - 90 * sign))
        self.trim.add(shapes.box((0, 0.69, end), (0.62, 0.3, 0.05), "charcoal", omit=("-z",)))
        for y in (0.6, 0.69, 0.78):
            self.trim.add(shapes.panel((0, y, end + 0.035), (0.56, 0.035), "steel"))
        for x in (-0.52, 0.52):
            at = (x, 0.76, end - 0.06)
            self.trim.add(shapes.cylinder(at, 0.17, 0.11, "steel", turn=(90, 0, 0)))
            self.trim.add(shapes.disc((x, 0.76, end + 0.06), 0.135, "#FFF2C0", 10))
            self.trim.add(shapes.box((x, 0.76, -end), (0.2, 0.14, 0.06), "red", omit=("+z",)))

    def cabin(self, back, front, top, windows, back_rake=0.08):
        """`windows` are the (from, to) of each side window along Z, before the cabin tapers."""
        half = HALF_WIDTH - 0.06
        bottom = WAIST - 0.1

        def taper(point):
            rise = (point.y - bottom) / (top - bottom)
            along = (point.z - back) / (front - back)
            lean = back_rake * (1 - along) - 0.32 * along
            return point.x * (1 - 0.1 * rise), point.y, point.z + lean * rise

        shell = shapes.box_between((-half, bottom, back), (half, top, front), "white", bevel=0.07)
        self.paintwork.add(shell.warp(taper))
        y, height = (WAIST + top) / 2 - 0.02, top - WAIST - 0.18
        glass = Mesh(
            shapes.panel((0, y, front + 0.012), (2 * half - 0.22, height), WINDOW),
            shapes.panel((0, y, back - 0.012), (2 * half - 0.4, height), WINDOW, 180),
        )
        for side in (-1, 1):
            for start, end in windows:
                centre = (side * (half + 0.012), y, (start + end) / 2)
                glass.add(shapes.panel(centre, (end - start, height), WINDOW, side * 90))
            mirror = (side * (half + 0.12), WAIST + 0.1, front - 0.12)
            self.trim.add(shapes.box(mirror, (0.24, 0.15, 0.06), "steel"))
            handle = (side * HALF_WIDTH, 0.84, windows[0][0] + 0.12)
            self.trim.add(shapes.box(handle, (0.06, 0.04, 0.18), "steel"))
        glass.paint(lambda point, _: "#B4DCEA" if point.y > y else WINDOW)
        self.trim.add(glass.warp(taper))
        roof = (-half - 0.02, top - 0.04, back - 0.02), (half + 0.02, top + 0.07, front + 0.06)
        self.trim.add(shapes.box_between(*roof, "cream", bevel=0.045).warp(taper))

    def export(self, name):
        def shaded(point, _):
            return palette.shade("#FFFFFF", 0.55 + 0.42 * space.smoothstep(SILL, WAIST, point.y))

        scene.reset()
        mesh = Mesh(self.paintwork.paint(shaded).made_of(PAINT), self.trim)
        occlusion.bake([scene.node("body", mesh)], reach=0.2, strength=0.3, rays=16)
        top = max(point.y for point in mesh.points)
        size = (1.85, top + LIFT_TRAVEL, self.length + 0.2)
        markers.collider("collider", (0, (top - LIFT_TRAVEL) / 2, 0), size)
        scene.export(name)


def spoked_tyre():
    """A tyre whose rim has five spokes, so that it is seen to turn."""
    tyre = tools.tyre(WHEEL, 12)
    for spoke in range(5):
        bar = shapes.box((0.12, 0, 0.115), (0.16, 0.035, 0.03), "charcoal")
        tyre.add(bar.place(turn=(0, 0, 72 * spoke)))
    return tyre


def pickup():
    truck = Vehicle(length=3.7, axle=1.15)
    truck.cabin(-0.35, 0.9, 1.72, [(-0.2, 0.76)])
    for x in (-0.66, 0.66):
        truck.panelwork((x - 0.07, 0.9, -1.8), (x + 0.07, 1.24, -0.3), 0)
    truck.panelwork((-0.59, 0.9, -1.79), (0.59, 1.22, -1.68), 0)
    truck.trim.add(shapes.grid((0, WAIST + 0.01, -1.02), (1.2, 1.34), "wood"))
    truck.trim.add(shapes.box((0.1, 1.24, -1.0), (0.8, 0.42, 0.55), "straw", 0.06, turn=15))
    return truck


def small_car(loose_wheels=False):
    car = Vehicle(length=3.1, axle=0.95, loose_wheels=loose_wheels)
    car.cabin(-1.3, 0.7, 1.6, [(-0.25, 0.56), (-1.12, -0.35)], back_rake=0.35)
    return car


def van():
    vehicle = Vehicle(length=3.7, axle=1.15)
    vehicle.cabin(-1.78, 1.3, 1.92, [(0.3, 1.15)], back_rake=0.04)
    for x in (-0.5, 0.5):
        vehicle.trim.add(shapes.box((x, 2.1, -0.45), (0.05, 0.05, 2.2), "iron"))
    for z in (-1.3, -0.45, 0.4):
        vehicle.trim.add(shapes.box((0, 2.03, z), (1.15, 0.1, 0.08), "wood"))
    return vehicle


if __name__ == "__main__":
    pickup().export("job_pickup")
    small_car().export("job_car")
    van().export("job_van")
