"""Where everything in the level lies. The street runs along X, on the store's -Z side."""

from typing import NamedTuple


class Area(NamedTuple):
    """A rectangle on the ground. West is -X and south, the street side, is -Z."""

    west: float
    east: float
    south: float
    north: float

    @property
    def size(self):
        return self.east - self.west, self.north - self.south

    def centre(self, y=0):
        return (self.west + self.east) / 2, y, (self.south + self.north) / 2

    def grown(self, margin):
        west, east, south, north = self
        return Area(west - margin, east + margin, south - margin, north + margin)

    def corners(self):
        west, east, south, north = self
        return [(west, south), (east, south), (east, north), (west, north)]

    def span(self, bottom, top):
        """Two opposite corners of the box over this area."""
        return (self.west, bottom, self.south), (self.east, top, self.north)

    def random_spot(self, random):
        return random.uniform(self.west, self.east), 0, random.uniform(self.south, self.north)

    def distance(self, x, z):
        """Zero inside."""
        across = max(self.west - x, 0, x - self.east)
        along = max(self.south - z, 0, z - self.north)
        return (across**2 + along**2) ** 0.5


FACING_NORTH, FACING_EAST, FACING_SOUTH, FACING_WEST = 0, 90, 180, -90

# The street
ROAD_LEVEL = -0.12
ROAD = Area(-54, 54, -19, -12)
PAVEMENT = Area(-54, 54, -12, -9.5)
FAR_PAVEMENT = Area(-15, 15, -21.5, -19)

# The building: the shop, a wing along its left side that holds the gym, a lean-to on its right
WALL = 0.25
CEILING = 3.2
SHOP = Area(-6, 6, 0, 21)
GYM = Area(-10.75, -6.25, 0, 5.5)
BARN = Area(-6.25, 6.25, -0.25, 21.5)
WING = Area(-11, -6.25, -0.25, 21.5)
WAREHOUSE = Area(6.25, 10.75, 1.2, 8)
PORCH = Area(-6.25, 6.25, -2.6, -0.25)
FIRST_BACK_WALL = 9
SECTION_DEPTH = 2

# The yard and the plots
DELIVERY_BAY = Area(6.8, 10.8, -4.5, -1)
PARKING = Area(-28.5, -17.5, -8.3, -1.3)
STABLE_PLOT = Area(-29, -15, 2, 18)
WORKSHOP_PLOT = Area(14, 33, 2, 13)
GAS_STATION_PLOT = Area(-13, 13, -34.5, -21.5)
FRONT_PATH = Area(-1.5, 1.5, PAVEMENT.north, PORCH.south)
STABLE_DRIVE = Area(-17.3, -12.8, PAVEMENT.north, 3)
DELIVERY_DRIVE = Area(6.4, 11.2, PAVEMENT.north, WAREHOUSE.south)
WORKSHOP_DRIVE = Area(20, 27, PAVEMENT.north, 2)

# What the player can reach: the lot with the street, and the forecourt's bulge across it
LOT = Area(-32, 36, -22, 25)
FORECOURT = Area(-15, 15, -36.5, LOT.south)
# The boundary and the buildings collide up to here, so nothing thrown can land on top of them.
OUT_OF_REACH = 8
LEVEL_GROUND = Area(-56, 56, -50, 42)
