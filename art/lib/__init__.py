"""The art library: builds game models inside headless Blender, in game coordinates.

Everything is in metres with Y up, +Z forward and +X right. Rotations are Euler degrees
(pitch, yaw, roll), applied Z, then X, then Y; a positive yaw turns right.

    from lib import markers, occlusion, scene, shapes
    from lib.mesh import Mesh

    scene.reset()
    crate = Mesh()
    crate.add(shapes.box((0, 0.3, 0), (0.6, 0.6, 0.6), "wood", bevel=0.02))
    crate.add(shapes.cylinder((0, 0.6, 0), 0.1, 0.2, "barn_red"))
    node = scene.node("crate", crate)
    markers.collider("crate_collider", (0, 0.3, 0), (0.6, 0.6, 0.6))
    occlusion.bake([node], ground=0)
    scene.export("crate")
"""
