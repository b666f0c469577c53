"""The beacon that blinks while somebody has come for a vehicle. The game colours its `bulb`."""

from lib import scene, shapes

FOOT_HEIGHT = 0.05
DOME = [(0, 0.1), (0.12, 0.1), (0.18, 0.075), (0.21, 0)]

scene.reset()
foot = shapes.cylinder((0, 0, 0), 0.125, FOOT_HEIGHT, "charcoal", sides=12)
scene.node("foot", foot, shadow=False)
scene.node("bulb", shapes.lathe((0, FOOT_HEIGHT, 0), DOME, "white", sides=12), shadow=False)
scene.export("help_lamp")
