"""The townsfolk: each row of LOOKS becomes a rigged person_NAME.glb."""

from lib import occlusion, scene
from lib.mesh import Mesh
from people import body, clips, head, skeleton
from people.look import Look

# Beyond this a face is a few pixels, and a coarser body is drawn.
FAR_FROM = 15
COARSE_SHARE = 0.4

FAIR, OLIVE, TAN, BROWN, DARK = "#F8CCAC", "#E6B888", "#DCA070", "#B47A50", "#8A5838"

LOOKS = {
    "farmer": Look("#F4BE96", "#6A3C20", "red", "denim", bib=True, scarf="yellow", hat="straw"),
    "0": Look(
        FAIR,
        "#E8C060",
        "#4C9CE0",
        FAIR,
        boots="barn_red",
        skirt="#4C9CE0",
        belt="white",
        hair_style="long",
        lashes=True,
    ),
    "1": Look(
        DARK, "#241A16", "white", "charcoal", jacket="orange", boots="white", hair_style="curly"
    ),
    "2": Look(
        FAIR,
        "#DAD8D8",
        "cream",
        "#C8B4A8",
        jacket="#9A70C0",
        skirt="#5E4488",
        hair_style="bun",
        glasses="wine",
    ),
    "3": Look(
        TAN,
        "#E4E0D8",
        "#BCD8F5",
        "#8A7A5C",
        jacket="wood_dark",
        hair_style="bald",
        moustache=True,
        stout=True,
    ),
    "4": Look(
        FAIR,
        "#C8582A",
        "white",
        "#E870A0",
        boots="gold",
        bib=True,
        hair_style="pigtails",
        lashes=True,
    ),
    "5": Look(
        BROWN,
        "#2A1E1A",
        "#30A8A0",
        BROWN,
        skirt="white",
        belt="barn_red",
        hat="cream",
        hat_band="#30A8A0",
        hair_style="long",
        lashes=True,
    ),
    "6": Look(
        TAN,
        "#7A4424",
        "#8AB83C",
        "#4A4038",
        belt="leather",
        hat="denim",
        hat_band="gold",
        hat_style="woolly",
        beard=True,
        moustache=True,
        stout=True,
    ),
    "7": Look(
        OLIVE,
        "#1E1C24",
        "cream",
        "label",
        jacket="#C03040",
        boots="black",
        scarf="blue",
        hair_style="ponytail",
        lashes=True,
    ),
    "cashier": Look(
        BROWN, "#3A2418", "white", "charcoal", apron="green", hair_style="bun", lashes=True
    ),
    "mechanic": Look(
        OLIVE,
        "#3A2A1E",
        "steel",
        "#2C4470",
        boots="black",
        bib=True,
        hat="orange",
        hat_band="#2C4470",
        hat_style="cap",
        moustache=True,
    ),
}

for name, look in LOOKS.items():
    scene.reset()
    bones = skeleton.build()
    figure = bones.skin("body", Mesh(body.build(look), head.build(look)))
    # Limbs move, so only the tight creases are darkened.
    occlusion.bake(reach=0.1, strength=0.35, rays=64)
    scene.coarse_copy(figure, COARSE_SHARE, FAR_FROM)
    skeleton.add_points(bones)
    clips.record(bones)
    scene.export(f"person_{name}")
