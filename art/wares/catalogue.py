"""What the game's product catalogue says about how each product looks."""

import json
from pathlib import Path
from typing import NamedTuple

CATALOGUE = Path(__file__).resolve().parents[2] / "assets" / "data" / "products.json"


class Product(NamedTuple):
    model: str
    picture: str
    shape: str
    size: list
    brand: str
    main_colour: str
    accent_colour: str
    emoji: str


def load():
    entries = json.loads(CATALOGUE.read_text(encoding="utf-8"))["products"]
    return [Product(*(entry[field] for field in Product._fields)) for entry in entries]
