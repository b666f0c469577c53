"""A plain mesh builder in game space. Blender sees a mesh only when `scene.node` is given it."""

from dataclasses import dataclass, replace

from mathutils import Matrix, Vector, geometry

from . import materials, palette, space


@dataclass
class Face:
    """Corners run clockwise as seen from the front, and each has its own colour."""

    corners: tuple
    colours: tuple = ()
    smooth: bool = False
    material: materials.Material = materials.MATTE
    uvs: tuple = ()

    def flipped(self):
        return replace(
            self, corners=self.corners[::-1], colours=self.colours[::-1], uvs=self.uvs[::-1]
        )


class Mesh:
    """Points and coloured faces. Methods change the mesh and return it, so that calls chain."""

    def __init__(self, *parts):
        self.points = []
        self.weights = []
        self.faces = []
        self.add(*parts)

    def add(self, *parts):
        """Joins copies of other meshes to this one."""
        for part in parts:
            first = len(self.points)
            self.points += [point.copy() for point in part.points]
            self.weights += part.weights
            for face in part.faces:
                corners = tuple(first + corner for corner in face.corners)
                self.faces.append(replace(face, corners=corners))
        return self

    def add_point(self, point):
        """Returns the new point's index."""
        self.points.append(Vector(point))
        self.weights.append({})
        return len(self.points) - 1

    def add_face(self, corners, smooth=False):
        self.faces.append(Face(tuple(corners), smooth=smooth))

    def copy(self):
        return Mesh(self)

    def transform(self, matrix):
        self.points = [matrix @ point for point in self.points]
        return self.flip() if matrix.is_negative else self

    def place(self, at=space.ORIGIN, turn=space.NO_TURN):
        """Turns about the origin, then moves by `at`."""
        return self.transform(space.placement(at, turn))

    def scale(self, factor):
        """Scales about the origin by one number or by (x, y, z); (-1, 1, 1) mirrors."""
        factors = (factor,) * 3 if isinstance(factor, (int, float)) else factor
        return self.transform(Matrix.Diagonal((*factors, 1)))

    def warp(self, move):
        """Replaces every point with `move(point)`."""
        self.points = [Vector(move(point)) for point in self.points]
        return self

    def flip(self):
        """Turns the faces inside out."""
        self.faces = [face.flipped() for face in self.faces]
        return self

    def drop_faces(self, is_hidden):
        """Removes the faces for which `is_hidden(centre, normal)` holds."""
        self.faces = [
            face for face in self.faces if not is_hidden(self.centre(face), self.normal(face))
        ]
        return self

    def paint(self, colour):
        """Paints with one colour, or with `colour(point, face_centre)` at each corner.

        Choosing by the point gives gradients; choosing by the centre gives crisp bands.
        """
        for face in self.faces:
            if callable(colour):
                centre = self.centre(face)
                chosen = [colour(self.points[corner], centre) for corner in face.corners]
                face.colours = tuple(palette.linear(each) for each in chosen)
            else:
                face.colours = (palette.linear(colour),) * len(face.corners)
        return self

    def made_of(self, material):
        for face in self.faces:
            face.material = material
        return self

    def weigh(self, bones):
        """Binds to one bone by name, or to `bones(point)`, a dictionary of weights by name."""
        self.weights = [bones(point) if callable(bones) else {bones: 1} for point in self.points]
        return self

    def centre(self, face):
        return sum((self.points[corner] for corner in face.corners), Vector()) / len(face.corners)

    def normal(self, face):
        return geometry.normal([self.points[corner] for corner in face.corners])

    def triangle_count(self):
        return sum(len(face.corners) - 2 for face in self.faces)
