"""What tells one person from another."""

from typing import NamedTuple, Optional


class Look(NamedTuple):
    """Colours, of which None leaves the garment off. With `bib` the trousers are overalls."""

    skin: str
    hair: str
    shirt: str
    trousers: str
    boots: str = "leather"
    bib: bool = False
    scarf: Optional[str] = None
    hat: Optional[str] = None
    hat_band: str = "#8A3A2C"
