"""What tells one person from another."""

from typing import NamedTuple, Optional


class Look(NamedTuple):
    """Colours, of which None leaves the garment off, and styles from `hair` and `hats`.

    With `bib` the trousers are overalls, and under a `skirt` they are stockings.
    """

    skin: str
    hair: str
    shirt: str
    trousers: str
    boots: str = "leather"
    bib: bool = False
    scarf: Optional[str] = None
    hat: Optional[str] = None
    hat_band: str = "#8A3A2C"
    hat_style: str = "brimmed"
    hair_style: str = "short"
    skirt: Optional[str] = None
    jacket: Optional[str] = None
    apron: Optional[str] = None
    belt: Optional[str] = None
    glasses: Optional[str] = None
    moustache: bool = False
    beard: bool = False
    lashes: bool = False
    stout: bool = False
