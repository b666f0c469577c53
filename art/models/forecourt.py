"""The gas station across the street: a pump under a canopy, two cisterns, a car wash, the price banner, and the
paths that client cars and tankers drive. Also the client car with its fuel flap, and the tanker."""

from job_vehicles import HALF_WIDTH, PAINT, SILL, WAIST, Vehicle
from level.layout import FACING_EAST, FACING_NORTH, FACING_SOUTH, FACING_WEST
from lib import markers, materials, occlusion, palette, scene, shapes
from lib.mesh import Mesh

# The street's eastbound lane, and how far out of sight the roads begin and end.
LANE_Z = -15.6
ROAD_END = 48
PUMP_X, BAY_Z = -6.5, -28.0
WASH_X = 6.5
ISLAND_SOUTH, ISLAND_NORTH = -31.0, -30.0
CISTERN_Z = -33.3
CISTERN_XS = (-2.6, 2.6)
TANKER_STOP = (0.0, -30.4)
# Along the client car, behind its rear wheel arch.
FLAP_Z = -1.22
CANOPY_HEIGHT = 4.2


def path(name, points):
    """An empty node whose children, in order, are the path's waypoints."""
    parent = markers.point(name, (0, 0, 0))
    for index, (x, z) in enumerate(points):
        markers.point(f"{name}_{index}", (x, 0, z), parent=parent)


def pump():
    body = Mesh(
        shapes.box((0, 0.05, 0), (1.0, 0.1, 0.6), "charcoal"),
        shapes.box((0, 0.62, 0), (0.9, 1.04, 0.5), "cream", bevel=0.06),
        shapes.box((0, 1.16, 0), (0.93, 0.07, 0.53), "barn_red", bevel=0.02),
        shapes.box((0, 1.47, 0), (0.9, 0.56, 0.5), "cream", bevel=0.06),
        shapes.panel((0, 1.45, 0.252), (0.8, 0.34), "ink"),
        # The lit sign on top, with the forecourt's gold stripe.
        shapes.box((0, 1.9, 0), (1.0, 0.3, 0.6), "barn_red", bevel=0.05),
        shapes.panel((0, 1.9, 0.302), (0.86, 0.06), "gold"),
        # Card reader and keypad below the prices, the holster and its hose on the side.
        shapes.box((-0.22, 0.95, 0.26), (0.24, 0.2, 0.04), "charcoal", bevel=0.01),
        shapes.panel((-0.22, 0.95, 0.282), (0.16, 0.12), "steel"),
        shapes.panel((0.18, 0.95, 0.252), (0.3, 0.16), "screen"),
        shapes.box((0.52, 0.8, 0.1), (0.1, 0.5, 0.16), "charcoal"),
        shapes.cylinder((0.5, 0.25, -0.12), 0.03, 1.05, "charcoal", sides=6),
        shapes.panel((0, 0.45, 0.252), (0.5, 0.22), "barn_red"),
    )
    node = scene.node("pump_0", body, (PUMP_X, 0.15, ISLAND_NORTH - 0.45), FACING_NORTH)
    pistol = Mesh(
        shapes.box((0, 0, 0), (0.06, 0.22, 0.08), "charcoal", bevel=0.01),
        shapes.box((0, -0.08, 0.1), (0.05, 0.05, 0.18), "steel"),
    )
    scene.node("pump_0_pistol", pistol, (0.52, 0.85, 0.22), parent=node)
    markers.point("pump_0_line_point", (0.52, 0.6, 0.2), parent=node)
    markers.point("pump_0_arrow", (0, 2.4, 0), parent=node)
    markers.point("pump_0_low_fuel", (0, 2.05, 0.32), parent=node)
    for slot, x in enumerate((-0.22, 0.22)):
        markers.point(f"pump_0_label_{slot}", (x, 1.55, 0.27), parent=node)
        # How full the fuel's cistern is: a bar that grows from its left end.
        bar = shapes.box((0.15, 0, 0), (0.3, 0.035, 0.012), "gold").made_of(materials.glow("gold", 0.6))
        scene.node(f"pump_0_level_{slot}", bar, (x - 0.15, 1.31, 0.26), parent=node, shadow=False)
    markers.collider("pump_0_collider", (0, 0.9, 0), (1.0, 1.8, 0.6), parent=node, layer="interactable")
    markers.point("pump_0_npc_point", (PUMP_X + 1.1, 0, ISLAND_NORTH + 0.75), FACING_SOUTH)
    path("pump_0_in_path", [(-ROAD_END, LANE_Z), (-14, LANE_Z), (-11.5, -19.5), (-11, -26), (-9, BAY_Z), (PUMP_X, BAY_Z)])
    path("pump_0_out_path", [(PUMP_X, BAY_Z), (-2, BAY_Z), (0.5, -24), (1, -19), (4, LANE_Z), (ROAD_END, LANE_Z)])


def canopy():
    roof = Mesh(
        shapes.box((PUMP_X, CANOPY_HEIGHT, -28.6), (7.4, 0.35, 6.0), "barn_red", bevel=0.05),
        shapes.box((PUMP_X, CANOPY_HEIGHT - 0.22, -28.6), (7.0, 0.1, 5.6), "cream"),
    )
    for x in (PUMP_X - 3.0, PUMP_X + 3.0):
        roof.add(shapes.box((x, CANOPY_HEIGHT / 2, -30.5), (0.3, CANOPY_HEIGHT, 0.3), "steel", bevel=0.04))
        markers.collider(f"canopy_post_{x:+.0f}", (x, CANOPY_HEIGHT / 2, -30.5), (0.3, CANOPY_HEIGHT, 0.3))
    island_z = (ISLAND_SOUTH + ISLAND_NORTH) / 2
    island = shapes.box((PUMP_X, 0.075, island_z), (7.0, 0.15, 1.0), "concrete", bevel=0.03)
    roof.add(island)
    for x in (PUMP_X - 3.0, PUMP_X + 3.0):
        roof.add(shapes.box((x, 0.2, -30.5), (0.5, 0.1, 0.5), "stone", bevel=0.03))
    # Bollards guard the island's ends, banded black and yellow.
    for x in (PUMP_X - 3.35, PUMP_X + 3.35, PUMP_X - 1.0, PUMP_X + 1.0):
        roof.add(shapes.cylinder((x, 0.15, island_z + 0.3), 0.08, 0.75, "yellow", sides=8))
        for band in (0.4, 0.65):
            roof.add(shapes.cylinder((x, 0.15 + band, island_z + 0.3), 0.085, 0.08, "charcoal", sides=8))
    # Downlights under the roof keep the pumps lit at night.
    for x in (PUMP_X - 2.2, PUMP_X, PUMP_X + 2.2):
        for z in (-30.2, -27.0):
            light = shapes.disc((x, CANOPY_HEIGHT - 0.28, z), 0.2, "bulb", 10, turn=(90, 0, 0))
            roof.add(light.made_of(materials.glow()))
    for side in (-1, 1):
        stripe = (PUMP_X, CANOPY_HEIGHT, -28.6 + side * 3.01)
        roof.add(shapes.panel(stripe, (7.2, 0.12), "gold", 90 - 90 * side))
    return roof


# Each fuel's tank wears its own colour band, as on the pump's labels.
CISTERN_BANDS = ("gold", "green")


def cistern(index, x):
    tank = Mesh(
        shapes.cylinder((-1.45, 1.05, 0), 0.82, 2.9, "white", sides=14, turn=(0, 0, -90)),
        shapes.cylinder((-1.6, 1.05, 0), 0.7, 0.15, "white", top_radius=0.82, sides=14, turn=(0, 0, -90)),
        shapes.cylinder((1.45, 1.05, 0), 0.82, 0.15, "white", top_radius=0.7, sides=14, turn=(0, 0, -90)),
        shapes.cylinder((-0.4, 1.04, 0), 0.84, 0.8, CISTERN_BANDS[index % len(CISTERN_BANDS)], sides=14,
                        turn=(0, 0, -90)),
        # The filler hatch on top and the pipe the tanker's hose is coupled to.
        shapes.cylinder((0.6, 1.8, 0), 0.22, 0.18, "steel", sides=10),
        shapes.box((1.7, 0.9, 0), (0.3, 0.3, 0.3), "brass", bevel=0.03),
        shapes.cylinder((1.75, 0, 0.45), 0.06, 0.9, "steel", sides=6),
    )
    for along in (-1.0, 1.0):
        tank.add(shapes.box((along, 0.2, 0), (0.3, 0.4, 1.4), "charcoal", bevel=0.03))
        tank.add(shapes.box((along, 0.5, 0), (0.12, 0.5, 1.2), "stone"))
    # A ladder up the front to the hatch.
    for side in (-0.2, 0.2):
        tank.add(shapes.box((0.6 + side, 1.0, 0.9), (0.04, 2.0, 0.04), "steel"))
    for rung in range(5):
        tank.add(shapes.box((0.6, 0.25 + 0.35 * rung, 0.9), (0.4, 0.03, 0.03), "steel"))
    node = scene.node(f"cistern_{index}", tank, (x, 0, CISTERN_Z))
    markers.point(f"cistern_{index}_display", (0, 2.45, 0.3), parent=node)
    markers.collider(f"cistern_{index}_collider", (0, 1.05, 0), (3.4, 2.1, 1.8), parent=node, layer="interactable")
    markers.collider(f"cistern_{index}_solid", (0, 1.0, 0), (3.3, 2.0, 1.7), parent=node)
    stop_x, stop_z = TANKER_STOP
    path(f"cistern_{index}_in_path", [(-ROAD_END, LANE_Z), (-3.5, LANE_Z), (-1.2, -19), (stop_x, -24), (stop_x, stop_z)])
    path(f"cistern_{index}_out_path", [(stop_x, stop_z), (stop_x + 0.6, -33.8 + 3), (3.6, -28.5), (3.4, -20), (6, LANE_Z), (ROAD_END, LANE_Z)])


def brush(x, z):
    """A standing roller of blue and white bristles on a steel spindle, beside the car's way through."""
    roller = Mesh(shapes.cylinder((x, 0.1, z), 0.05, 2.75, "steel", sides=6))
    for ring in range(8):
        colour = "blue" if ring % 2 == 0 else "white"
        roller.add(shapes.cylinder((x, 0.3 + 0.28 * ring, z), 0.3, 0.28, colour, sides=10))
    return roller


def roof_brush(x):
    """A roller across the bay, over the roof of a car, on a spindle from side to side."""
    roller = Mesh(shapes.cylinder((x, 2.45, -29.95), 0.05, 3.9, "steel", sides=6, turn=(90, 0, 0)))
    for ring in range(10):
        colour = "blue" if ring % 2 == 0 else "white"
        at = (x, 2.45, -29.6 + 0.32 * ring)
        roller.add(shapes.cylinder(at, 0.28, 0.32, colour, sides=10, turn=(90, 0, 0)))
    return roller


def car_wash():
    frame = Mesh()
    for z in (-30.1, -25.9):
        for x in (WASH_X - 2.4, WASH_X + 2.4):
            frame.add(shapes.box((x, 1.5, z), (0.25, 3.0, 0.25), "steel", bevel=0.03))
            frame.add(shapes.box((x, 0.1, z), (0.45, 0.2, 0.45), "stone", bevel=0.03))
            markers.collider(f"wash_post_{x:+.0f}_{z:+.0f}", (x, 1.5, z), (0.25, 3.0, 0.25))
        frame.add(shapes.box((WASH_X, 3.0, z), (5.2, 0.3, 0.3), "blue", bevel=0.05))
        # By the way in, clear of the gun on the far post and of the player who washes by hand.
        frame.add(brush(WASH_X - 1.85, z + 0.45 if z < -28 else z - 0.45))
    frame.add(roof_brush(WASH_X + 1.0))
    # The roof, its fascia with the sign, and the bay's floor with its drain.
    frame.add(shapes.box((WASH_X, 3.25, -28), (5.2, 0.2, 4.5), "blue", bevel=0.04))
    for side in (-1, 1):
        frame.add(shapes.panel((WASH_X + side * 2.62, 3.25, -28), (4.4, 0.14), "gold", side * 90))
    frame.add(shapes.box((WASH_X - 2.45, 3.75, -28), (0.2, 0.8, 3.2), "cream", bevel=0.04))
    frame.add(shapes.box((WASH_X, 0.012, -28), (4.6, 0.024, 3.6), "stone"))
    frame.add(shapes.box((WASH_X, 0.026, -28), (4.0, 0.01, 0.25), "charcoal"))
    node = scene.node("washing_station_0", frame)
    gun = Mesh(
        shapes.box((0, 0, 0), (0.08, 0.25, 0.1), "yellow", bevel=0.01),
        shapes.cylinder((0, 0.05, 0.04), 0.025, 0.3, "charcoal", turn=(90, 0, 0)),
    )
    # On the inner face of a post, where the player standing beside the car reaches it.
    scene.node("washing_station_0_gun", gun, (WASH_X + 2.4, 1.2, -29.9), FACING_NORTH, parent=node)
    markers.collider("washing_station_0_collider", (WASH_X + 2.4, 1.2, -29.95), (0.6, 1.2, 0.5), parent=node,
                     layer="interactable")
    markers.point("washing_station_0_arrow", (WASH_X + 2.4, 2.1, -30.1), parent=node)
    markers.point("washing_station_0_low_supply", (WASH_X, 2.6, -30.3), FACING_NORTH, parent=node)
    markers.point("washing_station_0_price", (WASH_X, 3.0, -25.74), FACING_NORTH, parent=node)
    markers.sign_text("washing_station_0_sign", (WASH_X - 2.56, 3.75, -28), "SIGN_CAR_WASH", (2.9, 0.55), "blue",
                      turn=FACING_WEST, parent=node)
    markers.point("washing_station_0_centre", (WASH_X, 1.0, BAY_Z))
    markers.point("washing_station_0_npc_point", (WASH_X + 3.4, 0, -30.7), FACING_NORTH)
    markers.point("washing_station_0_help_point", (WASH_X + 3.0, 0, -30.7), FACING_NORTH)
    path("washing_station_0_in_path", [(-ROAD_END, LANE_Z), (-1, LANE_Z), (1.8, -19.5), (2.2, -26), (3.6, BAY_Z), (WASH_X, BAY_Z)])
    path("washing_station_0_out_path", [(WASH_X, BAY_Z), (11, BAY_Z), (12, -24), (11.6, -19), (13.5, LANE_Z), (ROAD_END, LANE_Z)])


def price_banner():
    board = Mesh(
        shapes.box((0, 0.2, 0), (0.9, 0.4, 0.7), "stone", bevel=0.05),
        shapes.box((0, 2.2, 0), (0.3, 4.4, 0.3), "steel", bevel=0.03),
        shapes.box((0, 3.6, 0), (2.6, 2.0, 0.25), "barn_red", bevel=0.06),
        shapes.box((0, 4.68, 0), (2.8, 0.16, 0.4), "cream", bevel=0.04),
        shapes.panel((0, 4.3, 0.13), (2.3, 0.4), "cream"),
        shapes.panel((0, 2.5, 0.127), (2.4, 0.06), "gold"),
    )
    for row in range(2):
        board.add(shapes.panel((0, 3.65 - 0.75 * row, 0.13), (2.3, 0.6), "ink"))
    node = scene.node("price_banner", board, (-11.6, 0, -23.0), FACING_NORTH)
    markers.sign_text("price_banner_title", (0, 4.3, 0.14), "SIGN_FUEL_PRICES", (2.1, 0.32), "ink", parent=node)
    for row in range(2):
        markers.point(f"price_banner_name_{row}", (0.55, 3.65 - 0.75 * row, 0.15), parent=node)
        markers.point(f"price_banner_price_{row}", (-0.5, 3.65 - 0.75 * row, 0.15), parent=node)
    markers.collider("price_banner_collider", (0, 2.6, 0), (2.6, 5.2, 0.3), parent=node)


def forecourt():
    scene.reset()
    scene.node("forecourt", canopy())
    pump()
    for index, x in enumerate(CISTERN_XS):
        cistern(index, x)
    car_wash()
    price_banner()
    markers.point("client_car_spawn", (-ROAD_END, 0, LANE_Z), FACING_EAST)
    occlusion.bake(scene.mesh_nodes(), reach=0.5, strength=0.4, rays=24, ground=0)
    scene.export("gas_station")


def add_wheels(vehicle):
    """Each wheel a node of its own about its axle, which the game turns as the vehicle drives."""
    for index, (centre, mesh) in enumerate(vehicle.wheels):
        scene.node(f"wheel_{index}", mesh, centre)


def hatchback():
    """The forecourt's own client: longer than the workshop's small car, with a hatch and roof rails."""
    car = Vehicle(length=3.5, axle=1.1, loose_wheels=True)
    car.cabin(-1.55, 0.8, 1.6, [(-0.3, 0.66), (-1.38, -0.42)], back_rake=0.12)
    for x in (-0.55, 0.55):
        car.trim.add(shapes.box((x, 1.66, -0.4), (0.05, 0.05, 1.7), "charcoal"))
        for z in (-1.15, 0.35):
            car.trim.add(shapes.box((x, 1.62, z), (0.06, 0.06, 0.06), "charcoal"))
    return car


def client_car():
    car = hatchback()
    flap = shapes.box((0, 0, 0), (0.03, 0.2, 0.2), "white", bevel=0.008)
    scene.reset()
    # The dark recess and the cap of the tank behind the flap, seen once it opens.
    car.trim.add(shapes.panel((HALF_WIDTH + 0.004, 0.92, FLAP_Z), (0.17, 0.17), "black", 90))
    car.trim.add(shapes.cylinder((HALF_WIDTH, 0.92, FLAP_Z), 0.05, 0.012, "steel", sides=8, turn=(0, 0, -90)))
    paint_mesh = car.paintwork.made_of(PAINT)
    body = scene.node("body", Mesh(paint_mesh, car.trim))
    # On the right side above the rear wheel arch. The flap turns about its lower edge, and so opens outwards
    # and down.
    hinge = markers.point("fuel_flap", (HALF_WIDTH + 0.01, 0.82, FLAP_Z))
    scene.node("fuel_flap_lid", flap.made_of(PAINT), (0, 0.1, 0), parent=hinge)
    pistol = Mesh(
        shapes.box((0.08, 0, 0), (0.18, 0.06, 0.08), "charcoal", bevel=0.01),
        shapes.box((0.2, -0.07, 0), (0.05, 0.18, 0.06), "charcoal"),
    )
    scene.node("fuel_pistol", pistol, (HALF_WIDTH, 0.92, FLAP_Z))
    markers.point("fuel_pistol_end", (HALF_WIDTH + 0.25, 0.82, FLAP_Z))
    # Over the player's shoulder, clear of the pump, looking down at the flap.
    markers.point("fuel_camera", (HALF_WIDTH + 1.1, 1.75, FLAP_Z + 0.75), (30, -123, 0))
    # High enough that the flap shows below its tip.
    markers.point("fuel_arrow", (HALF_WIDTH + 0.1, 1.5, FLAP_Z))
    markers.collider("fuel_flap_collider", (HALF_WIDTH + 0.1, 0.92, FLAP_Z), (0.3, 0.34, 0.4), layer="interactable")
    markers.point("get_in_out_point", (HALF_WIDTH + 0.55, 0, 0.4))
    markers.point("obstacle_probe", (0, 1.0, 3.0))
    top = max(point.y for point in paint_mesh.points)
    markers.collider("collider", (0, top / 2 + 0.05, 0), (1.64, top - 0.1, car.length))
    add_wheels(car)
    occlusion.bake([body], reach=0.2, strength=0.3, rays=16)
    scene.export("client_car")


def tanker():
    lorry = Vehicle(length=6.4, axle=2.3, loose_wheels=True)
    lorry.cabin(1.6, 3.0, 2.3, [(1.8, 2.6)], back_rake=0.02)
    tank = Mesh(
        shapes.box((0, 1.75, -0.8), (1.8, 1.5, 4.4), "steel", bevel=0.4),
        shapes.box((0, 1.0, -0.8), (1.5, 0.25, 4.6), "charcoal"),
        shapes.panel((HALF_WIDTH + 0.19, 1.7, -0.8), (3.2, 0.5), "barn_red", 90),
        shapes.panel((-HALF_WIDTH - 0.19, 1.7, -0.8), (3.2, 0.5), "barn_red", -90),
    )
    lorry.trim.add(tank)
    scene.reset()
    body = scene.node("body", Mesh(lorry.paintwork.made_of(PAINT), lorry.trim))
    markers.point("obstacle_probe", (0, 1.0, 4.7))
    markers.collider("collider", (0, 1.35, 0), (1.9, 2.5, 6.6))
    add_wheels(lorry)
    occlusion.bake([body], reach=0.2, strength=0.3, rays=16)
    scene.export("tanker")


def hand_tools():
    """The pistol and the washing gun as the player holds them, pointing along +Z."""
    scene.reset()
    pistol = Mesh(
        shapes.box((0, 0, 0), (0.07, 0.2, 0.09), "charcoal", bevel=0.015),
        shapes.box((0, 0.07, 0.12), (0.05, 0.05, 0.2), "steel"),
        shapes.box((0, -0.02, 0.05), (0.03, 0.08, 0.05), "barn_red"),
    )
    scene.node("fuel_pistol", pistol)
    markers.point("hose_end", (0, -0.1, -0.02))
    scene.export("fuel_pistol")

    scene.reset()
    gun = Mesh(
        shapes.box((0, 0, 0), (0.08, 0.22, 0.1), "yellow", bevel=0.015),
        shapes.box((0, 0.08, 0.16), (0.04, 0.04, 0.28), "steel"),
        shapes.box((0, 0.08, 0.31), (0.07, 0.07, 0.03), "blue"),
    )
    scene.node("washing_gun", gun)
    markers.point("nozzle", (0, 0.08, 0.34))
    scene.export("washing_gun")


forecourt()
client_car()
tanker()
hand_tools()
