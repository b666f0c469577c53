"""The game's data files, for models whose sizes must agree with them."""

import json
from pathlib import Path

DATA_FOLDER = Path(__file__).resolve().parents[2] / "assets" / "data"


def read(name):
    return json.loads((DATA_FOLDER / f"{name}.json").read_text(encoding="utf-8"))
