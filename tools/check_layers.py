#!/usr/bin/env python3
"""Fails when a source includes what its layer may not see. The build runs it on src/."""
import re
import sys
from pathlib import Path

# Lowest first. A layer includes itself and those before it.
LAYERS = ["engine/core", "engine/ui", "cards", "app", "services", "stats", "table", "games", "launch"]
INCLUDE = re.compile(r'^\s*#\s*include\s+[<"]([^>"]+)', re.MULTILINE)
QT_QUICK = re.compile(r"Qt?(Quick|Qml|SG)")
QT = re.compile(r"Qt?[A-Z]")


def layer_of(path):
    return next((layer for layer in LAYERS if path.startswith(layer + "/")), None)


def family_of(path):
    parts = path.split("/")
    return parts[1] if parts[0] == "games" and len(parts) > 2 else None


def complaint(source, header):
    own, other = layer_of(source), layer_of(header)
    if QT_QUICK.match(header) and own != "engine/ui":
        return "only engine/ui sees Qt Quick"
    if QT.match(header) and own not in ("engine/ui", "services", None):
        return f"{own} does not see Qt"
    if not own or not other:
        return None
    if LAYERS.index(other) > LAYERS.index(own):
        return f"{other} lies above {own}"
    if other == "engine/ui" and (own == "cards" or is_rules_engine(source)):
        return "rules know no views"
    if family_of(source) and family_of(header) not in (None, family_of(source), "shared"):
        return "one game family does not include another"
    return None


def is_rules_engine(source):
    return source.startswith("table/rules/") or (
        source.startswith("games/") and Path(source).stem.endswith("_server"))


def main():
    root = Path(sys.argv[1])
    problems = [
        f"{file}: includes {header}, but {reason}"
        for file in sorted(root.rglob("*")) if file.suffix in (".cpp", ".h")
        for header in INCLUDE.findall(file.read_text(encoding="utf-8"))
        if (reason := complaint(str(file.relative_to(root)), header))
    ]
    sys.exit("\n".join(problems) or 0)


if __name__ == "__main__":
    main()
