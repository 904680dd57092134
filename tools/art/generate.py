#!/usr/bin/env python3
"""Draws every picture of the app: generate.py OUTDIR writes OUTDIR/<resource path>.svg."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # a build leaves nothing in the source tree

import avatars
import badges
import brand
import cards
import chips
import effects
import icons
import slot
import suits
import tables
import tiles

_SETS = (avatars, badges, brand, cards, chips, effects, icons, slot, suits, tables, tiles)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: generate.py OUTDIR")
    for picture_set in _SETS:
        for name, markup in picture_set.pictures():
            file = Path(sys.argv[1], f"{name}.svg")
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(markup, encoding="utf-8")


if __name__ == "__main__":
    main()
