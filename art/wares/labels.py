"""Label designs. Each is `design(canvas, product)`, on a ground of the product's main colour.

A brand keeps one backdrop and one plaque over its whole range, as real ones do.
"""

from .canvas import lightness, ring_of

LEAST_CONTRAST = 0.35


def rays(canvas, _product):
    tips = ring_of(*canvas.centre, canvas.width + canvas.height, 24, phase=0.5)
    for first, second in zip(tips[::2], tips[1::2]):
        canvas.polygon([canvas.centre, first, second], "white", 0.2)


def pinstripes(canvas, product):
    for step in range(1, 10, 2):
        canvas.stripe(step / 11, (step + 1) / 11, product.accent_colour, 0.22)


def hills(canvas, product):
    for share, alpha in ((0.15, 0.5), (0.85, 1.0)):
        top = canvas.height * 0.68
        radius = canvas.width
        canvas.disc(canvas.width * share, top + radius, radius, product.accent_colour, alpha)


def dots(canvas, product):
    for row in range(7):
        for column in range(1 + row % 2, 8, 2):
            x, y = canvas.width * column / 8, canvas.height * (row + 0.5) / 7
            canvas.disc(x, y, canvas.shorter * 0.04, product.accent_colour, 0.5)


def belt(canvas, product):
    canvas.band(0.52, 0.68, product.accent_colour)
    for top in (0.46, 0.71):
        canvas.band(top, top + 0.03, product.accent_colour)


def roundel(canvas, x, y, radius, colour):
    canvas.disc(x, y, radius, colour)


def rosette(canvas, x, y, radius, colour):
    canvas.disc(x, y, radius * 0.9, colour)
    for petal in ring_of(x, y, radius * 0.82, 14):
        canvas.disc(*petal, radius * 0.2, colour)


def tablet(canvas, x, y, radius, colour):
    canvas.card(x, y, radius * 1.86, radius * 1.86, radius * 0.4, colour)


def nut(canvas, x, y, radius, colour):
    canvas.polygon(ring_of(x, y, radius * 1.1, 6), colour)


BRANDS = {
    "Oatmere": (rays, roundel),
    "Kettlewick": (belt, roundel),
    "Crumbledown": (dots, rosette),
    "Bramblenook": (belt, rosette),
    "Pipwhistle": (rays, roundel),
    "Furrowby": (hills, roundel),
    "Roostwake": (rays, rosette),
    "Cloverlull": (hills, roundel),
    "Hickorum": (pinstripes, tablet),
    "Canterby": (belt, tablet),
    "Waggleton": (dots, roundel),
    "Frostlewick": (rays, tablet),
    "Gaskettle": (belt, nut),
    "Voltwhin": (rays, nut),
    "Stirrupine": (pinstripes, tablet),
    "Treadlow": (belt, roundel),
    "Puttervale": (belt, roundel),
}


def lettering_on(ground, wanted):
    """The wanted colour if it can be read on the ground, or else ink or cream."""
    if abs(lightness(ground) - lightness(wanted)) > LEAST_CONTRAST:
        return wanted
    return "ink" if lightness(ground) > 0.6 else "cream"


def badge(canvas, product, x, y, size):
    """The product's picture on its brand's plaque."""
    _, plaque = BRANDS[product.brand]
    plaque(canvas, x, y, size / 2, product.accent_colour)
    plaque(canvas, x, y, size * 0.455, "cream")
    canvas.emoji(x, y, size * 0.76, product.emoji)


def brand_name(canvas, product, x, y, width, height, ground):
    canvas.word(x, y, width, height, product.brand, lettering_on(ground, product.main_colour))


def upright(top=0.0, bottom=1.0, breadth=0.9):
    """The brand's ribbon over a large badge, between two shares of the height."""

    def design(canvas, product):
        backdrop, _ = BRANDS[product.brand]
        backdrop(canvas, product)
        ribbon = min(0.2 * (bottom - top), 0.24 * canvas.width / canvas.height)
        canvas.band(top, top + ribbon, product.accent_colour)
        middle, height = canvas.width / 2, canvas.height
        name_box = (canvas.width * breadth * 0.8, ribbon * height * 0.72)
        name_y = (top + ribbon / 2) * height
        brand_name(canvas, product, middle, name_y, *name_box, product.accent_colour)
        size = min(canvas.width * breadth, (bottom - top - ribbon) * height * 0.96)
        badge(canvas, product, middle, (top + ribbon + bottom) / 2 * height, size)

    return design


def banner(canvas, product):
    """For a side far wider than it is tall: the badge beside the brand's name."""
    backdrop, _ = BRANDS[product.brand]
    backdrop(canvas, product)
    size = min(canvas.height * 1.02, canvas.width * 0.52)
    start, middle = canvas.width * 0.05 + size, canvas.height / 2
    x, width = (start + canvas.width * 0.96) / 2, canvas.width * 0.94 - start
    canvas.card(x, middle, width, width * 0.3, width * 0.08, product.accent_colour)
    brand_name(canvas, product, x, middle, width * 0.88, width * 0.22, product.accent_colour)
    badge(canvas, product, start - size / 2, middle, size)


def in_a_row(canvas, product):
    """For the low front of a flat pack, where one picture would be lost."""
    width, height = canvas.width, canvas.height
    canvas.card(*canvas.centre, width * 0.82, height * 0.88, height * 0.3, "cream")
    for share in (0.25, 0.5, 0.75):
        canvas.emoji(width * share, height / 2, min(height * 0.84, width * 0.23), product.emoji)


def emblem(canvas, product):
    badge(canvas, product, *canvas.centre, canvas.shorter * 0.86)


def trimmed_emblem(canvas, product):
    canvas.band(-1, 0.14, product.accent_colour)
    emblem(canvas, product)


def lid(colour):
    """A round lid with the picture on it, for when it is seen from above in its box."""

    def design(canvas, product):
        canvas.fill(colour)
        canvas.disc(*canvas.centre, canvas.shorter * 0.44, "ink", 0.2)
        canvas.disc(*canvas.centre, canvas.shorter * 0.4, product.main_colour)
        canvas.disc(*canvas.centre, canvas.shorter * 0.34, "cream")
        canvas.emoji(*canvas.centre, canvas.shorter * 0.56, product.emoji)

    return design
